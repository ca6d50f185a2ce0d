// The animation codes of a character that carries or drags something (gait 5), by the carry kind
// `LlevaCuerpo` keeps: the moving layer, the idle base, and the turn codes of turns up to and over
// 110 degrees.
#pragma once

#include <cstdint>

struct CodigosCarga {
    int32_t marcha;  // layer 3 while moving
    int32_t reposo;  // layer 4 while idle
    int32_t giro;  // layer 2, a turn
    int32_t giro110;  // layer 2, a turn of more than 110 degrees
};

constexpr int32_t NUM_TIPOS_CARGA = 6;

inline constexpr CodigosCarga TablaCodigosCarga[NUM_TIPOS_CARGA] = {
    {16, 25, 12, 13}, {17, 26, 14, 15}, {18, 27, 16, 17}, {16, 25, 5, 6}, {19, 28, 18, 19}, {45, 10, 20, 21},
};

// The row of a carry kind; a kind out of the table reads the first row.
inline const CodigosCarga& GetCodigosCarga(int32_t tipo)
{
    return TablaCodigosCarga[tipo >= 0 && tipo < NUM_TIPOS_CARGA ? tipo : 0];
}
