#include "EngineGrafico/Grafico2D/GEReservaBloques.h"

GEReservaBloques* g_ReservaBloques = nullptr;
