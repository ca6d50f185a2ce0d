// One constant per animation, named after it: its index in ListaAnimaciones.inc. Modules that play
// or test animations use these instead of looking names up.
#pragma once

#include <cstdint>

enum IndiceAnimacion : int32_t {
#define ANIMACION(nombre) ANIM_##nombre,
#include "Juego/Animadores/ListaAnimaciones.inc"
#undef ANIMACION
};
