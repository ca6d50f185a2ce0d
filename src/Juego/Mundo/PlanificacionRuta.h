// The planner of a way to show the player: whether a character goes straight from where it stands
// to a point, or by the steps of a planned route (through transfers, ladders, doors...). The route
// search plans it as a squad member heading for its next objective would walk, with every kind of
// passage allowed.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class FlagsMovimiento;
class PoligonoMapa;
class ResultadoRuta;

// The passages the shown way may use: transfers, ladders, bars, ledges, fences (special ones too),
// interior doors, the crouch-only alternative and jumps down cliffs, into water too.
constexpr uint32_t CAPACIDADES_RUTA_MOSTRADA = 0x77F;

// 0 when `resultado` holds the steps of a planned route from the character's position and floor
// polygon to the destination; 1 when the character goes straight there, when no route was found
// (the way is then shown straight) and when an input or the route search is missing. `flags` is
// the character's movement record (may be null).
int32_t PlanificaRutaBicho(Bicho* bicho, const Vector3D& posicion, PoligonoMapa* poligono, const Vector3D& destino,
                           PoligonoMapa* poligonoDestino, ResultadoRuta* resultado, const FlagsMovimiento* flags);
