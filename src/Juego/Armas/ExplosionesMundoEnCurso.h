// What the blasts and effect objects ask of the running world (`g_Mundo`): a blast and its
// graphics, and the key of a new effect object. Without a world: null, nothing, key 0.
// Declared beside the effects that use them; the world defines them
// (Mundo/AccesosMundoEntidades.cpp).
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class Explosion;
class PoligonoMapa;

Explosion* CreaExplosionMundo(const Vector3D& centro, PoligonoMapa* poligono, int32_t tipo, Bicho* autor);
void CreaEfectosExplosionMundo(const Vector3D& punto, PoligonoMapa* poligono, int32_t tipo);
int32_t TomaClaveEfectoMundo();
