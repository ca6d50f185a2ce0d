// Where a rail vehicle stands on the manoeuvre graph: an edge, a parameter along the edge's curve
// and the sense it faces (set: towards increasing parameter). The rail motor keeps one for the
// step it runs; the vehicle keeps its own copy, written whenever a step on the rails is committed.
#pragma once

#include <cstdint>

struct AristaManiobras;

struct PosicionRail {
    AristaManiobras* arista = nullptr;
    float parametro = 0.0f;
    uint8_t sentido = 0;
};
