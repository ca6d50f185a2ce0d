// What the flame-thrower jet meets: the first obstacle of the scene within its 140-unit reach,
// the length of its sorting rectangle and the plane that clips its particles at a wall.
#pragma once

#include "EngineGrafico/Efectos/GESistemaParticulas.h"
#include "base/Vectores.h"

#include <cstdint>

class GeometriaEscenario;

struct RecorteLlamarada {
    static constexpr float kAlcance = 140.0f;
    static constexpr float kLargoLibre = 120.0f;
    // Something stops the jet: its distance from the origin becomes the rectangle's length.
    bool obstaculo = false;
    float largo = kLargoLibre;
    // The clipping plane through the wall (or the edge of the reached polygon) when one results.
    bool conPlano = false;
    GEPlanoParticulas plano;
};

// The jet from `origen` along the binary angle: nothing without a geometry, without a polygon
// under the origin, or when the segment to the far point meets nothing.
RecorteLlamarada CalculaRecorteLlamarada(GeometriaEscenario* geometria, const Vector3D& origen, uint32_t angulo);
