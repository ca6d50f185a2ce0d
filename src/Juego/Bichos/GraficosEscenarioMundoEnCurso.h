// A scenery graphic element of the running world's scenario by name, and its state (lit or dark,
// whole or destroyed): -1 and nothing without a world. The world defines them
// (Mundo/AccesosMundoEntidades.cpp).
#pragma once

#include <cstdint>

int32_t GetIndiceGraficoEscenarioMundo(int32_t escenario, const char* nombre);
void CambiaGraficoEscenarioMundo(int32_t escenario, int32_t indice, bool estado);
