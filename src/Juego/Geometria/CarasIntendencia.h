// How characters, suits and the scene's moves reach the mission logic of the running world: the
// logic itself (for the mission events a bicho raises), the index of a map zone by name and the
// map-zone test of a polygon. Each answers its neutral value while no world or no loaded mission
// logic is there. Declared here, in the lowest folder that asks, and defined by the mission logic.
#pragma once

#include <cstdint>

class Bicho;
class Intendencia;
class PoligonoMapa;

// The mission logic of the running world when it is loaded, else null.
Intendencia* GetIntendenciaEnCurso();
// Raises the mission event in the running mission logic; false when none is loaded.
bool LanzaEventoIntendencia(uint32_t evento);
// Queues the bicho to be told of that mission event; 1 when no mission logic is loaded.
int32_t EncolaEventoBichoIntendencia(uint32_t evento, Bicho* bicho);

// Marks that scenario visited in the running mission's statistics (a squad member entered it);
// nothing while no mission logic is loaded.
void MarcaEscenarioIntendencia(int32_t escenario);

// The index of the map zone of that name in the running mission logic (-1 none).
int32_t BuscaZonaIntendencia(const char* nombre);
// Whether the polygon lies in the map zone of that index of the running mission logic.
bool IsPoligonoEnZonaIntendencia(int32_t zona, const PoligonoMapa* poligono);
