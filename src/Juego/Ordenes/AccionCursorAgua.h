// The cursor actions of a character in the water: diving toward a point (`AccionCursorBuceaAPunto`)
// and swimming (`AccionCursorNadar`), a click swimming on or climbing out onto the shore; and the
// contextual forms the panel uses while the character swims (`AccionCursorNadaAPunto`: boats,
// ladders, doors and facades from the water too) or dives (`AccionCursorBucea`: doors, windows,
// mines, loose objects and bodies under water).
//
// Climbing out of the water, a click asks to come out crouched and a double click standing: the
// wish travels in the order's `correr`, and the swimming action sets the posture when it applies
// the order, so that every machine of a network game sees the same character.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorBuceaAPunto : public AccionCursor {
public:
    static constexpr int32_t INDICE = 20;

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    // The transfer cursor over an automatic pedestrian passage of the diver's scene, else the arrow.
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    // A right click or right double click stops diving; a click dives to a water point.
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t InicializaFila(const int32_t* parametros);
};

class AccionCursorNadar : public AccionCursor {
public:
    static constexpr int32_t INDICE = 16;

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    bool IsValidoSobreObjeto(Area* solido, Bicho* seleccionado) override;
    // The swimming cursor over water, else none.
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    // A right click stops swimming; a click swims to a water point or climbs out onto walkable
    // floor, the nearest walkable point standing in for floor that is neither.
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t InicializaFila(const int32_t* parametros);
};

class AccionCursorNadaAPunto : public AccionCursor {
public:
    static constexpr int32_t INDICE = 81;

    // A boat of the kinds a swimmer boards (1, 9, 18) with no enemy aboard, on water or shore; a
    // closed door (not cut with the blowtorch) of the water the character may use; a ladder.
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    // A facade the character may climb.
    bool IsValidoSobreObjeto(Area* solido, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    // A right click stops swimming; a click boards, climbs, goes through, climbs the facade out
    // of the water, swims on, or climbs out (crouched on a click, standing on a double click).
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho*) override { return false; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t InicializaFila(const int32_t* parametros);
};

class AccionCursorBucea : public AccionCursor {
public:
    static constexpr int32_t INDICE = 4;

    // What the diver may take, a sea mine a boatman may disarm, a bicho it knows, a door.
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    bool IsValidoSobreObjeto(Area*, Bicho*) override { return false; }
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    // A right click stops; a click dives to a point of the diver's scene, goes through a door or
    // window under water, acts on, disarms or takes what is under the pointer.
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho*) override { return true; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t InicializaFila(const int32_t* parametros);
};
