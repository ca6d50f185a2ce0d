#include "EngineGrafico/GEColor565.h"

OpacidadActual g_OpacidadActual;
