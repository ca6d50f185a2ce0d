// What the senses' two source files share: a word they read of a bicho, an event they send and
// the squared distance. Only those two files include it.
#pragma once

#include <cstdint>

#include "Juego/Bichos/BitsBicho.h"
#include "base/Vectores.h"

namespace sentidos {

// The general flags' word of a bicho.
constexpr PalabraEstadoBicho PALABRA_FLAGS = PALABRA_ENTIDAD;
// Sent to a dropped object whose stimulus the senses let go.
constexpr int32_t EVENTO_SUELTA = 115;

inline float Distancia2(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace sentidos
