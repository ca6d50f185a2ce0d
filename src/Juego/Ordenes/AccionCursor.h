// A cursor action is what a click on the world means at a given moment: walking, shooting the
// pistol, throwing the knife, laying a trap. Each kind is a class derived from `AccionCursor`,
// made once at start-up into a table of 93 entries (`GetAccionCursor`) and kept for the whole
// run; the in-game interface holds the current action of each of its panels by table index. The
// current action chooses the cursor shown over the world (a cursor number), which bichos and
// objects it accepts, and which order a mouse button gives; it hands that order to the panel
// that sends it for the selected characters (`EnviaOrden`).
//
// The mouse records an action receives are the viewers' own: the pick under the pointer
// (`PuntoCursor`: screen and world point, view transform, floor polygon, bicho, solid, dummy,
// wall edge and its height, scene) and the mouse message (`EventoRatonMundo`: the mouse manager's
// event code, position and modifier keys, 1 Shift, 2 Ctrl, 4 Alt, with the pick). Events 514
// (left press), 520 (left double click: an order given on it carries `correr` 1) and 518 (right
// release) are the ones actions act on.
#pragma once

#include <cstdint>

#include "Juego/Vistas/PuntoCursor.h"

class Area;
class Bicho;
class FlujoGrabaCarga;
struct Orden;

class AccionCursor {
public:
    AccionCursor() = default;
    // Clears `inicializada` through the base `Reinicia` when it is set.
    virtual ~AccionCursor();
    AccionCursor(const AccionCursor&) = delete;
    AccionCursor& operator=(const AccionCursor&) = delete;

    // Clears `inicializada`.
    virtual void Reinicia();
    // Whether the action takes the bicho, or the solid, under the pointer as its target.
    virtual bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado);
    virtual bool IsValidoSobreObjeto(Area* solido, Bicho* seleccionado);
    // The cursor number for the point under the pointer; asked every update and after every move.
    virtual int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado);
    // A mouse-button message on the world.
    virtual void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado);
    // The pointer moved over the world.
    virtual void MueveRaton(const EventoRatonMundo& evento, Bicho* seleccionado);
    // Whether the player's own characters are targets too (a click on one goes to the action
    // instead of selecting it).
    virtual bool IsValidoSobreAliados();
    virtual bool IsValidoEnChusma();
    // Asked right after a right click: true ends the use of the held tool or item.
    virtual bool IsCancelablePorClicDerecho(Bicho* seleccionado);
    virtual void Detiene();
    // Saves (1) or loads (0) the byte `inicializada`; 0, or 1 when the stream fails.
    virtual int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    // Sets `inicializada`; 0.
    int32_t Inicializa();
    bool IsInicializada() const { return inicializada != 0; }

    // Hands the order to the active panel of the in-game interface, which sends it for its
    // selected characters; `valor` goes with it unchanged. Nothing for an order of type 0 or
    // while no panel is active. The record stays the caller's.
    static void EnviaOrden(Orden& orden, int32_t valor);

protected:
    uint8_t inicializada = 0;
};

// The active panel of the in-game interface as the cursor actions see it: the one that sends
// their orders for the characters it has selected (setting the order's player first).
class PanelOrdenes {
public:
    virtual ~PanelOrdenes() = default;
    virtual void EnviaOrden(Orden& orden, int32_t valor) = 0;
};

// The active panel; null while there is none.
PanelOrdenes* GetPanelOrdenes();
void PonPanelOrdenes(PanelOrdenes* panel);
