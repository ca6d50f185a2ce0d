// What the parts below the world read of the running world (`g_Mundo`): its scenario and geometry
// lists, one scenario's geometry, the animation directory, the scenario of a floor polygon, the
// colour filter of its lighting and a bicho by name. Without a world each answers null, -1 or 0.
// Declared here, below every part that asks; the world defines them (Mundo/AccesosMundoBajo.cpp),
// the entities' queries the polygon's scene index (Bichos/ConsultasBicho.cpp).
#pragma once

#include <cstdint>

class Bicho;
class GEDirectorioAnims;
class GeometriaEscenario;
class ListaEscenarios;
class ListaGeometriasEscenario;
class PoligonoMapa;

ListaEscenarios* GetEscenariosMundoEnCurso();
ListaGeometriasEscenario* GetGeometriasMundoEnCurso();
GeometriaEscenario* GetGeometriaEscenarioMundoEnCurso(int32_t escenario);
int32_t GetNumEscenariosGeometriaMundoEnCurso();
int32_t GetEscenarioDePoligonoMundoEnCurso(const PoligonoMapa* poligono);
// The index of the polygon's scene in the world's list; -1 without polygon, world or scene.
int32_t GetIndiceEscenarioPoligono(const PoligonoMapa* poligono);
GEDirectorioAnims* GetDirectorioAnimsMundoEnCurso();
// The lighting's colour filter table (as many bytes as the lighting keeps), or null.
const uint8_t* GetColorizeMundoEnCurso();
// The bicho of that name (case ignored), or null.
Bicho* BuscaBichoMundoEnCurso(const char* nombre);
