// What the mission logic asks of the world beyond the entities' queries: the face of the running
// world's (`g_Mundo`) sector changes (null without a world or before they exist), the scene
// geometries of a given world (null before they exist) and the kind of a noise (0 for a null noise).
// Declared beside the mission logic; the world defines them (Mundo/AccesosMundoEntidades.cpp).
#pragma once

#include <cstdint>

class CaraCambiosSectores;
class ListaGeometriasEscenario;
class Mundo;
class Ruido;

CaraCambiosSectores* GetCaraCambiosSectoresMundo();
ListaGeometriasEscenario* GetGeometriasDe(Mundo& mundo);
int32_t GetTipoRuido(const Ruido* ruido);
