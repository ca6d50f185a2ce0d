// The walking action of a player character (action 1): it carries out the three walking orders,
// go to a point (`V_VETE_A_PUNTO`), stop going (`V_DEJA_DE_IR`) and move by the game pad
// (`V_AVANZA_SEGUN_PAD`). It asks the character's behaviour to walk; the behaviour adds what the
// character's state dictates (speed, whether it may run, mobility class, path options) and starts
// a command of the movement manager, which plans the path and drives the motor.
//
// While the walk runs, a further walking order is taken by the action itself: a new target
// replaces the command in progress. A target the character cannot reach is refused with the
// refusal reply; a walk the movement manager reports failed ends without a message.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

struct Orden;

class AUGoTo : public AccionUsuario {
public:
    static constexpr int32_t ID = 1;

    // What the action is doing.
    enum EstadoGoTo : int32_t {
        GOTO_QUIETO = 0,
        GOTO_ANDANDO = 1,  // walking to a point
        GOTO_PARANDO = 2,  // stopping: the walk winds down
        GOTO_PAD = 3,  // moving by the pad
    };

    int32_t Configura(const NodoDatos* nodo) override;
    int32_t Engancha(Bicho* personaje, ComporUsuario* comporUsuario) override;
    void Paso() override;
    // Types 20, 21 and 22 (and a null record) are taken; any other type is not.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    // Cancels the movement command and clears the character's in-action byte.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != GOTO_QUIETO; }
    bool IsCancelable() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    // The base fields, then the state (4 bytes) and the pad mark (1 byte). A loaded state outside
    // 0-3 fails the load.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    bool IsTicPad() const { return ticPad != 0; }

private:
    void VeAPunto(const Orden& orden);
    void DejaDeIr();
    void AvanzaSegunPad(const Orden& orden);

    int32_t estado = GOTO_QUIETO;
    uint8_t ticPad = 0;  // a pad order arrived since the last tick
};
