// The global parameters the cursor actions read ("DATOS_POR_NOMBRE" of the global parameters):
// the squared distance within which a captive may be ordered to a point. A mission is not played
// without them: its load fails naming the first one the parameters lack.
#pragma once

#include <cstdint>

constexpr const char* PARAMETRO_MAX_DISTANCIA_ORDENAR = "MAXDISTANCIAORDENAR_2";

// The name of the first parameter the loaded global parameters lack; null when none is missing or
// when no global parameters are loaded at all.
const char* GetParametroAccionesQueFalta();
// The squared distance of "MAXDISTANCIAORDENAR_2"; 0 when it is missing.
float GetMaxDistanciaOrdenar2();
