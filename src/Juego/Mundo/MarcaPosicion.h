// A position mark: a point on a floor polygon that an enemy soldier leaves in the world (where
// it looked, where it heard something) and deletes again by its id.
#pragma once

#include <cstdint>

class PoligonoMapa;

struct MarcaPosicion {
    int32_t id = 0;
    int32_t tipo = 0;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    PoligonoMapa* poligono = nullptr;
    int32_t valor1 = 0;
    int32_t valor2 = 0;
};
