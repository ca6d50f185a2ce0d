// The cursor actions that act on one thing under the pointer: knocking a soldier out with a bottle
// (`AccionCursorAtonta`), gagging a knocked-out soldier (`AccionCursorAmordaza`), dazzling with the
// mirror (`AccionCursorDeslumbraBicho`), drugging a bottle or dog food lying in the world
// (`AccionCursorNarcotizaABicho`), picking up the inflatable boat (`AccionCursorCogeZodiac`),
// feeding a fish school (`AccionCursorUsarComidaPeces`), and sticking to a character's back to
// steal from it (`AccionCursorPegateABicho`).
//
// The first six have the standard shape of a target action (`AccionCursorObjetivoEstandar`).
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"
#include "Juego/Ordenes/AccionCursorObjetivoEstandar.h"

// A living patrolling or scripted enemy soldier, or a scripted ally now on the enemy side.
class AccionCursorAtonta : public AccionCursorObjetivoEstandar {
public:
    static constexpr int32_t INDICE = 82;
    AccionCursorAtonta();
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
};

// A living enemy soldier that has been knocked out.
class AccionCursorAmordaza : public AccionCursorObjetivoEstandar {
public:
    static constexpr int32_t INDICE = 69;
    AccionCursorAmordaza();
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
};

// What can be dazzled, in the character's scenario.
class AccionCursorDeslumbraBicho : public AccionCursorObjetivoEstandar {
public:
    static constexpr int32_t INDICE = 85;
    AccionCursorDeslumbraBicho();
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
};

// A bottle or dog food that can be drugged, while the character's narcotics hold more than their
// last pill.
class AccionCursorNarcotizaABicho : public AccionCursorObjetivoEstandar {
public:
    static constexpr int32_t INDICE = 78;
    AccionCursorNarcotizaABicho();
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
};

// The inflatable boat, when it may be picked up.
class AccionCursorCogeZodiac : public AccionCursorObjetivoEstandar {
public:
    static constexpr int32_t INDICE = 80;
    AccionCursorCogeZodiac();
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
};

// A fish school. The food is thrown when the left button is released or on a double click, not
// when it is pressed.
class AccionCursorUsarComidaPeces : public AccionCursorObjetivoEstandar {
public:
    static constexpr int32_t INDICE = 64;
    AccionCursorUsarComidaPeces();
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    // Only while not initialised: resets and initialises. Answers whether it already was.
    int32_t InicializaFila(const int32_t* parametros);
};

// Sticking to a character's back, and stealing from the one the character is stuck to.
class AccionCursorPegateABicho : public AccionCursor {
public:
    static constexpr int32_t INDICE = 62;

    // A living bicho that can be stuck to, carried and contained by nobody, in the character's
    // scenario, with walkable room 25 units straight behind it.
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    bool IsValidoSobreObjeto(Area*, Bicho*) override { return false; }
    // 174 over the bicho the character is stuck to when a thief may steal from it, else 129 over a
    // valid bicho, 130 elsewhere.
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    // A click on a valid bicho steals (224) or sticks to it (222); a right click always unsticks.
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    // False only for a character stuck to nobody that is walking to a point, without state bit 25.
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t InicializaFila(const int32_t* parametros);

private:
    static bool PuedeRobar(Bicho* bicho, Bicho* seleccionado);
};
