// The walk variations of a pedestrian (a soldier with a torch, a detector, a prisoner...): for
// each, the animator's layer codes of its walk, run, idle and turns; 0 where it has none.
#pragma once

#include <cstdint>

#include "base/CompararTextos.h"

enum VariacionAndar : int32_t {
    VARIACION_ANDAR_NORMAL = 0,
    VARIACION_ANDAR_LINTERNA = 1,
    VARIACION_ANDAR_DETECTOR = 2,
    VARIACION_ANDAR_AMENAZANTE = 3,
    VARIACION_ANDAR_CON_CAJA_PUERTO = 4,
    VARIACION_ANDAR_MARCIAL = 5,
    VARIACION_ANDAR_PRESO = 6,
    NUM_VARIACIONES_ANDAR = 7,
};

enum ColumnaVariacionAndar : int32_t {
    COL_ANDAR = 0,
    COL_CORRER = 1,
    COL_QUIETO = 2,
    COL_GIRO_45 = 3,  // a turn above 45 degrees
    COL_GIRO_110 = 4,  // a turn above 110 degrees
    COL_GIRO_SITIO_45 = 5,
    COL_GIRO_SITIO_90 = 6,
    NUM_COLUMNAS_VARIACION = 7,
};

inline constexpr int32_t TablaVariacionesAndar[NUM_VARIACIONES_ANDAR][NUM_COLUMNAS_VARIACION] = {
    {1, 22, 1, 5, 6, 1, 2},   {3, 23, 2, 5, 6, 0, 0},    {4, 24, 3, 7, 8, 0, 0},   {5, 25, 4, 9, 10, 0, 0},
    {61, 22, 34, 0, 0, 0, 0}, {64, 22, 1, 22, 23, 0, 0}, {65, 22, 35, 5, 6, 0, 0},
};

// The names a script selects a variation by, in row order.
inline constexpr const char* NOMBRES_VARIACION_ANDAR[NUM_VARIACIONES_ANDAR] = {
    "VARIACION_ANDAR_NORMAL",     "VARIACION_ANDAR_LINTERNA",        "VARIACION_ANDAR_DETECTOR",
    "VARIACION_ANDAR_AMENAZANTE", "VARIACION_ANDAR_CON_CAJA_PUERTO", "VARIACION_ANDAR_MARCIAL",
    "VARIACION_ANDAR_PRESO",
};

// The row of the first name equal to this one regardless of case; row 0 when none is.
inline int32_t BuscaVariacionAndar(const char* nombre)
{
    for (int32_t i = 0; nombre != nullptr && i < NUM_VARIACIONES_ANDAR; ++i)
        if (IgualesSinMayusculas(nombre, NOMBRES_VARIACION_ANDAR[i])) return i;
    return VARIACION_ANDAR_NORMAL;
}
