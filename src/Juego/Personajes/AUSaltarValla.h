// The fence action of a player character (action 17): walk to a fence or railing and vault over
// it; a crouched character stands up first. The pedestrian motor does the vault; the landing
// makes a noise the enemies may hear. It cannot be cut while vaulting.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class AUSaltarValla : public AccionUsuario {
public:
    static constexpr int32_t ID = 17;

    enum EstadoValla : int32_t {
        VALLA_INACTIVA = 0,
        VALLA_ANDANDO = 1,  // walking to the fence
        VALLA_SALTANDO = 2,
        VALLA_LEVANTANDOSE = 3,  // standing up before the vault
        VALLA_PARANDO = 5,  // stopping the walk
    };

    // The state and the fence cleared, then the base's.
    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    // Orders 21 and 83 are taken; any other is not.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    // Unless vaulting the walk stops.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != VALLA_INACTIVA; }
    bool IsCancelable() override { return estado != VALLA_SALTANDO; }
    int32_t GetIdAccion() override { return ID; }
    // Offers the fence use (bit 0x100 of the third uses word); no base delivery.
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base block; when configured 4 bytes state and the fence by name.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetValla() const { return valla; }

private:
    void Salta();

    int32_t estado = VALLA_INACTIVA;
    Bicho* valla = nullptr;
};
