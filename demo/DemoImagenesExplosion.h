// The effects library's images of a blast (DemoImagenesExplosion.cpp).
#pragma once

#include "formatos/EscritorGRL.h"

#include <cstddef>
#include <vector>

namespace demo {

// The images, drawn in the palettes given: `fuego` for flashes and debris, `gris` for splashes,
// `marca` for the scorch mark (whose indices are the ground marks' shades).
void AnadeImagenesExplosion(std::vector<ImagenGRL>& imagenes, int32_t fuego, int32_t gris, int32_t marca);
// Names the build checks after reading the library back.
extern const char* const kNombresExplosionDemo[];
extern const size_t kNumNombresExplosionDemo;

}  // namespace demo
