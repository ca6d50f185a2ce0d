// Putting on a suit (action 78): the character looks among its carried items for a suit of the
// ordered type and rank and wears it, taking off the one it wears; a crouching character stands
// up first. "V_QUITAR_TRAJE" takes the worn suit off. Wearing is the behaviour's business
// (`ComporUsuario::PonTraje`).
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"
#include "base/EnlaceLista.h"

class AUPonerseTraje : public AccionUsuario {
public:
    static constexpr int32_t ID = 78;

    enum EstadoPonerseTraje : int32_t { TRAJE_QUIETO = 0, TRAJE_LEVANTANDOSE = 1 };

    // The capability bit of each carried suit: by type, and for uniforms by rank.
    static constexpr int32_t CAPACIDAD_TRAJE_NIEVE = 47;
    static constexpr int32_t CAPACIDAD_TRAJE_BUZO = 32;
    static constexpr int32_t CAPACIDAD_TRAJE_PRESO = 49;
    static constexpr int32_t CAPACIDAD_VESTIDO_MIRELDA = 40;
    static constexpr int32_t CAPACIDAD_VESTIDO = 39;
    static constexpr int32_t CAPACIDAD_UNIFORME_SOLDADO = 15;
    static constexpr int32_t CAPACIDAD_UNIFORME_CABO = 17;
    static constexpr int32_t CAPACIDAD_UNIFORME_OFICIAL = 18;
    static constexpr int32_t CAPACIDAD_UNIFORME_JAPONES = 63;
    static constexpr int32_t CAPACIDAD_TRAJE_NIEVE_ALIADO = 59;
    // The ally a dress belongs to (word 7 of the suit's data).
    static constexpr int32_t PALABRA_DUENA_VESTIDO = 7;
    static constexpr int32_t IDENTIDAD_MIRELDA = 7;

    ~AUPonerseTraje() override;
    int32_t Configura(const NodoDatos* nodo) override;
    int32_t Engancha(Bicho* bicho, ComporUsuario* compor) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    // No event concerns it.
    bool ProcesaMensaje(int32_t, void*) override { return false; }
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void ComienzaPorMensaje(int32_t codigo, void* datos) override { ProcesaMensaje(codigo, datos); }
    // Replaced by an order while standing up: the character stands at once and wears the suit.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != TRAJE_QUIETO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    // The capability bits of the carried suits, and the worn suit's type and rank.
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetTraje() const;
    // The capability bit of a suit item; -1 for none.
    static int32_t GetCapacidadTraje(const Bicho* traje);

private:
    void PonTrajeDe(int32_t tipo, int32_t rango);
    // Off with the worn suit, on with the found one.
    void CambiaTraje();
    void LimpiaCampos();

    int32_t estado = TRAJE_QUIETO;
    EnlaceLista traje;  // the suit to put on
};
