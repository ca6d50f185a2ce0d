// What the parts below the entities read of a `Bicho` they hold only by pointer: its place, its
// heading, its collision volume, its behaviour's type and data, who carries it, its physical state;
// and the handing of an event to it. Each takes a bicho that is not null. Declared here, below
// every part that asks; the entity defines them (Bichos/AccesosBicho.cpp).
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class PoligonoMapa;
class VolumenColision;

const Vector3D& GetPosicionBicho(const Bicho* bicho);
uint32_t GetAnguloBicho(const Bicho* bicho);
VolumenColision* GetVolumenColisionBicho(const Bicho* bicho);
PoligonoMapa* GetPoligonoBicho(const Bicho* bicho);
int32_t GetEscenarioBicho(const Bicho* bicho);
int32_t GetTipoComporBicho(const Bicho* bicho);
void* GetDatosTipoBicho(const Bicho* bicho);
Bicho* GetPortadorBicho(const Bicho* bicho);
int32_t GetEstadoFisicoBicho(const Bicho* bicho);
void RecibeEventoBicho(Bicho* bicho, int32_t codigo, void* parametro);
// Whether the bicho plays on the player's side now.
bool IsAliadoBicho(const Bicho* bicho);
// Whether the bicho's animation set holds the animation of that name.
bool TieneAnimacionBicho(Bicho* bicho, const char* nombre);
