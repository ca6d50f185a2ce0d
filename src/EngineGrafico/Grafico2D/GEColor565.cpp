#include "EngineGrafico/Grafico2D/GEColor565.h"

OpacidadActual g_OpacidadActual;
