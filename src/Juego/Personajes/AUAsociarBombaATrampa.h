// Loading a trip-wire trap with an explosive (action 77): the character registers with the trap as
// its loader, walks to a standing point beside it, turns to it, puts a time bomb, remote bomb,
// grenade or mine down and attaches it. One grenade or mine comes off a carried stack. A loading
// cut short during the drop still attaches the explosive. A trap already loaded, or being loaded by
// another character, is refused.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"
#include "base/EnlaceLista.h"

class AUAsociarBombaATrampa : public AccionUsuario {
public:
    static constexpr int32_t ID = 77;

    enum EstadoCargar : int32_t {
        CARGAR_QUIETO = 0,
        CARGAR_ANDANDO = 1,
        CARGAR_GIRANDO = 2,
        CARGAR_CARGANDO = 3,
        CARGAR_FRENANDO = 4,
    };

    // The explosives a trap takes.
    static constexpr int32_t TIPO_BOMBA_TIEMPO = 6;
    static constexpr int32_t TIPO_BOMBA_REMOTA = 7;
    static constexpr int32_t TIPO_GRANADA = 37;
    static constexpr int32_t TIPO_MINA = 39;
    static constexpr int32_t TIPO_MINA_CONTRACARRO = 40;
    static constexpr int32_t EVENTO_ARMA_MINA = 124;

    ~AUAsociarBombaATrampa() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    bool ProcesaMensaje(int32_t codigo, void* datos) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != CARGAR_QUIETO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetExplosivo() const;
    Bicho* GetTrampa() const;
    bool IsCargada() const { return cargada != 0; }
    // Whether this character may load the trap with the explosive: the trap publishes its record,
    // holds no explosive, has no other loader, and an item of the explosive's kind is carried.
    bool IsParValido(Bicho* explosivoPedido, Bicho* trampaPedida) const;

private:
    void Empieza(const Orden& orden);
    void Cargar();
    void Suelta(Bicho* item);
    int32_t AnimacionSoltar() const;
    void Termina() { Finaliza(FIN_PROPIO); }
    void LimpiaCampos();

    int32_t estado = CARGAR_QUIETO;
    Enlace<Bicho> explosivo;
    Enlace<Bicho> trampa;
    uint8_t cargada = 0;
};
