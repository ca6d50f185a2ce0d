// What the wall-section builder leaves on the map for the route search and the contact queries:
// the free stretches of a polygon edge between the solids that cover it (`TramoPared`), and a
// polygon's contours, one per region, as chords across the solids (`ContornoPoligono`).
#pragma once

#include <cstdint>
#include <vector>

#include "Juego/Geometria/ReferenciaSolido.h"

struct TramoPared {
    float inicio[2] = {0.0f, 0.0f};
    ReferenciaSolido solidoInicio;  // the solid that ends just before the start
    float aristaInicio[4] = {0.0f, 0.0f, 0.0f, 0.0f};  // its outline edge, for a polygon volume
    int32_t indiceInicio = -1;
    float fin[2] = {0.0f, 0.0f};
    ReferenciaSolido solidoFin;  // the solid that starts just after the end
    float aristaFin[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    int32_t indiceFin = -1;
    int32_t region = 0;
};

struct CuerdaContorno {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
};

struct ContornoPoligono {
    int32_t region = 0;
    std::vector<CuerdaContorno> cuerdas;
    int32_t marcaVisita = 0;
};
