#include "EngineGrafico/Raster/GEEstadoRelleno.h"

uint8_t FilaMascara[TAM_FILA_MASCARA];
