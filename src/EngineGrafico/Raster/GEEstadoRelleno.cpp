#include "EngineGrafico/Raster/GEEstadoRelleno.h"

GEEstadoRelleno g_EstadoRelleno;

uint8_t FilaMascara[TAM_FILA_MASCARA];
