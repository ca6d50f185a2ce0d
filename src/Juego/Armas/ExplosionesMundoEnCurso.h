// What the blasts, explosion detectors and effect objects ask of the running world (`g_Mundo`): a
// blast and its graphics, a scenery graphic by name and its state, the destruction steps and
// scripts of a code, the key of a new effect object, a place in its list of effect objects and a
// smoke of a blast. Without a world: null, nothing, -1, key 0, the object deleted, no smoke.
// Declared beside the effects that use them; the world defines them
// (Mundo/AccesosMundoEntidades.cpp).
#pragma once

#include <cstdint>

#include "Juego/Bichos/GraficosEscenarioMundoEnCurso.h"
#include "base/Vectores.h"

class Bicho;
class Explosion;
class ObjetoEfecto;
class PoligonoMapa;

Explosion* CreaExplosionMundo(const Vector3D& centro, PoligonoMapa* poligono, int32_t tipo, Bicho* autor);
void CreaEfectosExplosionMundo(const Vector3D& punto, PoligonoMapa* poligono, int32_t tipo);
void AplicaDestrozoLogicoMundo(int32_t codigo);
void AplicaDestrozoGraficoMundo(int32_t codigo);
void LanzaScriptsDestruccionMundo(int32_t codigo);
int32_t TomaClaveEfectoMundo();
// Hands an effect object to the world's list: false, with the object deleted, when it cannot be
// kept (no world, or its list is being walked).
bool AnadeObjetoEfectoMundo(ObjetoEfecto* objeto);
// `Mundo::CreaHumo` without a velocity: whether the smoke was made and kept.
bool CreaHumoMundo(int32_t escenario, const Vector3D& posicion, int32_t bocanadas, int32_t dispersion, int32_t oscuro,
                   int32_t duracion);
