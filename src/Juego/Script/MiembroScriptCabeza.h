// Two small helpers of the scripted soldiers: the timed icon over a soldier's head, and the record
// of a target's movement that predicts where the target will be 20 ticks later.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"

class Bicho;
class ComporPatrullero;
class MiembroScript;

// The icon over a bicho's head, drawn from the mission's icon rows (the bicho's animator asks the
// mission data for the image of the icon number). Six kinds, each an icon number and a time:
// 0 noticed, 1 going to act, 2 searching, 3 noticed, 4 dazed (for as good as ever), 5 asleep. The
// scripted members and the patrol soldiers carry one each.
class IconoCabeza {
public:
    static constexpr int32_t NUM_TIPOS = 6;
    // The icon number of a kind, and how many ticks it stays; 0 for a kind out of range.
    static int32_t GetIcono(int32_t tipo);
    static int32_t GetDuracion(int32_t tipo);

    void Inicializa();
    void SetBicho(Bicho* b) { bicho = b; }
    // Shows the kind's icon when the bicho has a behaviour, for the kind's time.
    void Muestra(int32_t tipo);
    // Each tick: a dead or downed bicho loses a shown icon; the icon goes when its time is out.
    void Actualiza();
    void Quita();

    int32_t GetTicks() const { return ticks; }
    bool IsVisible() const { return visible; }

private:
    // The patrol soldier saves the icon field by field.
    friend class ComporPatrullero;
    int32_t ticks = 0;
    bool visible = false;
    Bicho* bicho = nullptr;
};

// Where a target is and was a tick ago, as the enemy's perception updates it every tick.
class SeguimientoObjetivo {
public:
    static constexpr float TICKS_PREVISION = 20.0f;
    // The mobility class of the predicted walk.
    static constexpr int32_t CLASE_PREVISION = 7;

    // Once per tick, with the target (the mission's tick).
    void Actualiza(const MiembroScript& objetivoActual);
    // The same with the target's character, its point now and the tick `t` of the caller's count:
    // the previous point is kept only for the same target a tick later.
    void Actualiza(Bicho* b, const PosMundo& actual, int32_t t);
    // The point 20 ticks ahead at the current speed, stopped where the floor walk stops; the
    // current point when the two points are not in one scene or the walk finds no floor.
    PosMundo GetPosPrevista() const;

    const PosMundo& GetPos() const { return pos; }
    const PosMundo& GetPosAnterior() const { return posAnterior; }
    int32_t GetTick() const { return tick; }

private:
    // The patrolling soldier saves its track field by field.
    friend class ComporPatrullero;
    Bicho* objetivo = nullptr;
    PosMundo pos;
    PosMundo posAnterior;
    int32_t tick = 0;
};
