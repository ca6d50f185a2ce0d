#include "EngineGrafico/GEReservaBloques.h"

GEReservaBloques* g_ReservaBloques = nullptr;
EstadisticasReserva g_EstadisticasReserva;
