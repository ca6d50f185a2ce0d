// Diving head first off a springboard (action 32): the character walks up to the springboard,
// stands up, turns to the springboard's direction unless it already faces it within 5 degrees, and
// dives into the water below through its motor. The action ends 11 ticks after the motor reports
// the character diving, and also when the motor ends the jump without a dive (no water below).
// From standing up to the end it cannot be cancelled by a new order.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class AUTirarseDeCabeza : public AccionUsuario {
public:
    static constexpr int32_t ID = 32;
    static constexpr uint32_t PUEDE_TIRARSE = 0x1000;  // in accionesPosibles3
    // 5 degrees in binary-angle units.
    static constexpr uint32_t LIMITE_RUMBO = 59652323u;
    static constexpr int32_t TICKS_BAJO_AGUA = 10;

    enum EstadoTrampolin : int32_t {
        TRAMPOLIN_INACTIVA = 0,
        TRAMPOLIN_ANDANDO = 1,
        TRAMPOLIN_LEVANTANDOSE = 2,
        TRAMPOLIN_GIRANDO = 3,
        TRAMPOLIN_SALTANDO = 4,
        TRAMPOLIN_BAJO_AGUA = 5,
        TRAMPOLIN_PARANDO = 6,  // the walk stopped by an order
    };

    ~AUTirarseDeCabeza() override;
    void Aborta() override;
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != TRAMPOLIN_INACTIVA; }
    bool IsCancelable() override { return estado == TRAMPOLIN_INACTIVA || estado == TRAMPOLIN_ANDANDO; }
    int32_t GetIdAccion() override { return ID; }
    // Only the capability: this action never has a result pending.
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetTrampolin() const { return trampolin; }
    int32_t GetCuentaBuceo() const { return cuentaBuceo; }

private:
    void ReiniciaCampos();
    void UsaTrampolin(const Orden& orden);
    uint32_t Direccion() const;
    void Salta();
    void Tirate();

    int32_t estado = TRAMPOLIN_INACTIVA;
    Bicho* trampolin = nullptr;
    int32_t cuentaBuceo = 0;
};
