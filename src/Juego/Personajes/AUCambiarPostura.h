// The posture action of a player character (action 33): crouch (`V_AGACHATE`), stand up
// (`V_LEVANTATE`) and the toggle of both (`V_AGACHA_LEVANTA`). It changes the character's logical
// posture between upright and crouched, through the movement manager, which plays the
// transition, or at once when the character's physical state has no transition.
//
// The change survives a teleport; any new order may end it, and then the posture asked for is
// set at once. A second posture order during a transition is taken and ignored.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

struct Orden;

class AUCambiarPostura : public AccionUsuario {
public:
    static constexpr int32_t ID = 33;
    // The availability bit the action publishes in `accionesPosibles5`.
    static constexpr uint32_t BIT_POSTURA = 0x200000u;

    enum EstadoPostura : int32_t {
        POSTURA_QUIETA = 0,
        POSTURA_CAMBIANDO = 1,  // the movement manager plays the change
    };

    int32_t Configura(const NodoDatos* nodo) override;
    void Paso() override;
    // Types 23, 24 and 25 are taken; any other type is not.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    // A change still in progress is cancelled and its posture set at once.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != POSTURA_QUIETA; }
    bool IsCancelable() override { return true; }
    bool IsCancelableCorriendo() override { return true; }
    bool IsIninterrumpible() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    // The base fields, then the state and the target posture (4 bytes each); a state outside 0-1
    // or a posture outside 0-11 fails the load.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    int32_t GetObjetivo() const { return objetivo; }

private:
    // The logical posture becomes `estadoLogico`: through the movement manager when the
    // physical state has a transition, else at once.
    void CambiaA(int32_t estadoLogico);
    void Agachate();
    void Levantate();
    int32_t EstadoLogicoActual() const;

    int32_t estado = POSTURA_QUIETA;
    int32_t objetivo = 0;  // the logical posture asked for last
};
