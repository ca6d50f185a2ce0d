// What the vision-cone display and the mission logic's sector changes read of the world they are
// given: its scenario records and scene geometries (null before they exist), the scene of a
// floor polygon, and the three cone colours (near, far, focus) of a scene for either side.
// Declared beside their lowest user; the world defines them (Mundo/AccesosMundoEntidades.cpp).
#pragma once

#include <cstdint>

class ListaEscenarios;
class ListaGeometriasEscenario;
class Mundo;
class PoligonoMapa;

ListaEscenarios* GetEscenariosDe(const Mundo& mundo);
ListaGeometriasEscenario* GetGeometriasDe(const Mundo& mundo);
int32_t GetEscenarioDePoligonoDe(const Mundo& mundo, const PoligonoMapa* poligono);
void GetColoresVistaDe(const Mundo& mundo, bool enemigo, int32_t escenario, uint32_t colores[3]);
