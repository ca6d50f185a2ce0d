// The records that the mesh drawing and the scenario background hand to the face rasterisers.
// A face is a convex polygon of 3 to 32 corners, counter-clockwise on the screen (y down), in
// record form (an array of records) or pointer form (an array of pointers to records). The
// projected corner itself is `RegistroVertice` (GEMallaPose.h): x, y, a float depth (read by the
// rasterisers with a 16-bit depth buffer) and the packed depth word (read by those with 32-bit
// depth entries: depth in bits 0-15, bit 16 a guard, a second value in bits 17-30).
#pragma once

#include "EngineGrafico/Objetos3D/GEMallaPose.h"

#include <cstdint>

// Texture coordinate of a corner: texels x 65536 (16.16 held in a float).
struct RegistroUV {
    float u = 0, v = 0;
};

// The edges and area of a face, computed by the mesh renderer for the rasterisers without depth:
// e2 = corner n - 1 - corner 0, e1 = corner 1 - corner 0, area = e1.y e2.x - e1.x e2.y.
struct AristasCara {
    float e2[2] = {0, 0};
    float e1[2] = {0, 0};
    float area = 0;
};

// A corner of a scenario background polygon with its texture coordinate.
struct RegistroEscenario {
    float x = 0, y = 0, profundidad = 0, u = 0, v = 0;
    uint32_t usuario = 0;  // the caller's; not read
};

// A corner with a flag: the last corner whose flag is 0 is the base of the face's gradients.
struct RegistroMarcado {
    float x = 0, y = 0, profundidad = 0;
    uint32_t usuario[2] = {0, 0};  // the caller's; not read
    uint8_t marca = 0;
};

// A corner of the 8-bit flat polygon, in whole pixels.
struct PuntoEntero {
    int32_t x = 0, y = 0;
};
