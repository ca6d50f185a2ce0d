// Freeing a crowd of prisoners (action 79): the character walks to the crowd, turns to it, tells
// it that it is free (event 205) and plays "LIBERAR". What the crowd then does is its own
// behaviour's business.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class AULiberarChusma : public AccionUsuario {
public:
    static constexpr int32_t ID = 79;

    enum EstadoLiberar : int32_t {
        LIBERAR_QUIETO = 0,
        LIBERAR_ANDANDO = 1,
        LIBERAR_ENCARANDO = 2,
        LIBERANDO = 3,
    };

    // A crowd that may be freed carries this entity state bit.
    static constexpr uint32_t ESTADO_LIBERABLE = 0x100;
    static constexpr int32_t EVENTO_LIBERADA = 205;
    static constexpr int32_t APROXIMACION_CHUSMA = 2;
    // Set in the capability set on every delivery.
    static constexpr int32_t CAPACIDAD_LIBERAR = 352;

    ~AULiberarChusma() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    // The null order, 21 and 273.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != LIBERAR_QUIETO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetObjetivo() const { return objetivo; }
    static bool IsLiberable(const Bicho* chusma);

private:
    void Empieza(const Orden& orden);
    void Termina() { Finaliza(FIN_PROPIO); }
    void LimpiaCampos();

    int32_t estado = LIBERAR_QUIETO;
    Bicho* objetivo = nullptr;
};
