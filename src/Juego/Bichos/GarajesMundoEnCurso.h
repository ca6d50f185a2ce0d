// What a garage door asks of the running world (`g_Mundo`): the mission's graphic library of a
// name, and whether a scenario's pictures take the library's second palette (its lighting is not
// the normal one). Without a world: null and false. Declared here, below the world, which defines
// them (Mundo/AccesosMundoGarajes.cpp).
#pragma once

#include <cstdint>

class GELibreriaGrafica;

GELibreriaGrafica* GetLibreriaGraficaMundo(const char* nombre);
bool IsPaletaAlternativaEscenarioMundo(int32_t escenario);
