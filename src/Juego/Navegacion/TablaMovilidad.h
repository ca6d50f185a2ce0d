// The mobility classes: what each kind of mover may climb and drop across an edge between two
// floor polygons, and its flags. Classes 0 to 12.
#pragma once

#include <cstdint>

enum ClaseMovilidad : int32_t {
    TMOV_ALIADO = 0,
    TMOV_ALIADO_BUCEANDO = 1,
    TMOV_ALIADO_NADANDO = 2,
    TMOV_ALIADO_AGACHADO = 3,
    TMOV_ALIADO_ANFIBIO = 4,
    TMOV_CADAVER = 5,
    TMOV_RATA = 6,
    TMOV_ALEMAN = 7,
    TMOV_ALEMAN_BUCEANDO = 8,
    TMOV_ALEMAN_NADANDO = 9,
    TMOV_ALEMAN_ANFIBIO = 10,
    TMOV_TIBURON = 11,
    TMOV_ALIADO_SIGUIENTE_OBJETIVO = 12,
    NUM_CLASES_MOVILIDAD = 13,
};

constexpr uint32_t MOVILIDAD_ANFIBIO = 0x1;

struct ParamsMovilidad {
    float subidaMaxima;  // the largest upward step between two polygons
    float bajadaMaxima;  // the largest downward step
    float tercera;  // a third distance
    uint32_t flags;  // bit 0: amphibious; bits 1 and 2 are the path tool's
    const char* nombre;
};

// The row of a class 0..12; null for any other value.
const ParamsMovilidad* GetParamsMovilidad(int32_t clase);
