// What the parts placed in scenes ask of the running world (`g_Mundo`) when they read a position:
// the scene of a name, the name of the scene that holds a floor polygon or of a scene by number, and the floor polygon under
// or over a point of a scene. Without a world, or for a scene without geometry: -1 or null.
// Declared here, below every part that asks; the world defines them (Mundo/SueloMundo.cpp).
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class PoligonoMapa;

int32_t GetNumEscenarioMundo(const char* nombre);
const char* GetNombreEscenarioDePoligonoMundo(const PoligonoMapa* poligono);
const char* GetNombreEscenarioMundo(int32_t escenario);
bool HayGeometriaMundo(int32_t escenario);
PoligonoMapa* GetPoligonoBajoPuntoMundo(int32_t escenario, const Vector3D& punto);
PoligonoMapa* GetPoligonoEncimaMundo(int32_t escenario, const Vector3D& punto);
