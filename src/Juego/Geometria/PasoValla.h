// A way over a fence, kept as an auxiliary entry of the floor polygon where the crossing starts:
// start point, landing point and polygon, the stamp of the polygons when it was made, the descent
// steps and the fence bicho. The world computes them after a mission load.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class PoligonoMapa;

struct PasoValla {
    Vector3D inicio;
    Vector3D llegada;
    PoligonoMapa* poligonoLlegada = nullptr;
    // Cleared with the polygon stamps when they restart.
    int32_t marca = 0;
    int32_t pasos = 0;
    Bicho* valla = nullptr;
};
