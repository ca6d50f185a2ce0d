// The readers of a world position from a data node: a point and the floor polygon under it in a
// scenario of the running world.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"

class NodoDatos;

// The node (its child "POS" unless `directo`) holds "ESC", a scenario name, and "XYZ", a list of
// exactly three numbers. Without a node the position becomes the origin with no polygon: 1 when
// `obligatoria`, else 0. A missing "ESC", a bad "XYZ" or an unknown scenario gives 1 and leaves
// the position as it was; a point over no floor is filled (polygon null) and gives 1.
int32_t LeePosicionMundo(const NodoDatos* nodo, PosMundo& posicion, bool directo, bool obligatoria);
// The node is the three-number list itself, in the given scenario. Without a node the position
// is the origin: 1 only when `obligatoria`. Exactly three numbers fill the point and its polygon:
// 0 when a polygon lies under it, else 1. Any other node gives 1 and changes nothing.
int32_t LeePosicionEnEscenario(const NodoDatos* nodo, PosMundo& posicion, int32_t escenario, bool obligatoria);
// The floor polygon under a point of a scenario of the running world; null when none.
PoligonoMapa* GetPoligonoBajoPuntoEscenario(int32_t escenario, float x, float y, float z);
