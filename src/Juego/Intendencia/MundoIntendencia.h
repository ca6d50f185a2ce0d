// What the mission logic asks of the running world (`g_Mundo`) beyond the entities' queries: the
// face of its sector changes (null without a world or before they exist) and the kind of a noise
// (0 for a null noise).
// Declared beside the mission logic; the world defines them (Mundo/AccesosMundoEntidades.cpp).
#pragma once

#include <cstdint>

class CaraCambiosSectores;
class Ruido;

CaraCambiosSectores* GetCaraCambiosSectoresMundo();
int32_t GetTipoRuido(const Ruido* ruido);
