// The jump family's shared pieces (SaltoPeaton.cpp: ledges, railings, fences and jumps off an
// edge; CaidaPeaton.cpp: the falls and the landings).
//
// The step routines fill `destino` for one tick (position, floor polygon, step vector) and the
// vertical speed, and leave applying it to their caller: an arc over a fixed number of ticks,
// two free-fall steps, a vertical step and two ground steps. A step that finds no floor says so
// only through a null `destino` polygon.
#pragma once

#include <cstdint>

#include "Juego/Motores/Peaton/MotorPeaton.h"

struct SaltoPeaton {
    // The arc step: progress u = (n - cuentaAnimacion + 1) / n, or (k + 1) / n for the tick form.
    static void PasoParabola(MotorPeaton& m, int32_t n);
    static void PasoParabolaTick(MotorPeaton& m, int32_t n, int32_t k);
    // Free fall: each tick moves sideways 0.8 of the last tick's move, kept only over walkable
    // floor (and the landing polygon when one is set); the vertical speed then drops by 3.
    static void PasoCaida(MotorPeaton& m);
    // Free fall toward a point: the whole last step, dropped over no floor or over the landing
    // polygon; the vertical speed then 3 lower.
    static void PasoCaidaHaciaPunto(MotorPeaton& m);
    static void PasoVertical(MotorPeaton& m);
    // Along the `destino` step vector on the floor (a blocked step gets no polygon), and the same
    // walked as a falling 3D segment.
    static void PasoSuelo(MotorPeaton& m);
    static void PasoSueloConCaida(MotorPeaton& m);

    // The step committed: the speed from its step vector, the height before it, then placed.
    static void Aplica(MotorPeaton& m);
    // A fall from the present height: `EP_CAYENDO`, or `EP_CAYENDO_HACIA_PUNTO` toward a point.
    static void EmpiezaCaida(MotorPeaton& m, bool haciaPunto);
    // The wounded fall at its falling part (a jumper helpless in the air).
    static void CaeHerido(MotorPeaton& m);
    // The end of a jump on `destino`: the wounded fall, the water, or the landing animation.
    static void EligeAterrizaje(MotorPeaton& m);
    // Landed on the floor at `destino`: a hard or a plain landing, then `EP_ATERRIZANDO`.
    static void Aterriza(MotorPeaton& m, bool duro);
    // A fall over dry floor at height `suelo` that meets it at the next tick, and will not hurt,
    // starts its landing animation now.
    static void AnticipaAterrizaje(MotorPeaton& m, float suelo);
    // A fall stopped by a creature under it (put beside it, or hit) or by anything else.
    static void CaidaBloqueada(MotorPeaton& m);
    // The climb (or hop) onto a ledge starts from the character's place.
    static void EmpiezaEncaramarse(MotorPeaton& m);
    // The end of a ledge climb: on the reference point, on the far floor when it went up.
    static void TerminaEncaramarse(MotorPeaton& m);
    // The railing or fence jump starts.
    static void EmpiezaSaltoBaranda(MotorPeaton& m);
};
