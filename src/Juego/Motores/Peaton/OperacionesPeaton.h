// The pedestrian motor's operations in slot order: the motor interface's (its destructor first),
// then the four it adds. Each names who answers it: the base `Motor`, the object itself, or one
// of the movement families. Until a family is built its operations keep the base's answer.
#pragma once

#include <cstdint>

#include "Juego/Motores/Peaton/EstadosPeaton.h"

struct OperacionPeaton {
    const char* nombre;
    FamiliaPeaton familia;
};

constexpr int32_t NUM_OPERACIONES_PEATON = 232;
extern const OperacionPeaton TablaOperacionesPeaton[NUM_OPERACIONES_PEATON];
