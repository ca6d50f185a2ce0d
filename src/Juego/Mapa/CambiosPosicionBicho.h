// What the wall segment creator reads and marks on a bicho it follows: whether it moved since its
// last recorded place, the recorded place and heading, and the pass word that keeps a bicho from
// being taken twice in one update. Each takes a bicho that is not null. Declared here, below the
// entities; the entity defines them (Bichos/AccesosBicho.cpp).
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;

bool HaCambiadoPosicionBicho(const Bicho* bicho);
// Moves the recorded place so that the next check sees a move.
void MarcaPosicionCambiadaBicho(Bicho* bicho);
void SetPosicionAnteriorBicho(Bicho* bicho, const Vector3D& valor);
void SetAnguloAnteriorBicho(Bicho* bicho, uint32_t valor);
int32_t GetPalabraCreadorTramosBicho(const Bicho* bicho);
void SetPalabraCreadorTramosBicho(Bicho* bicho, int32_t valor);
