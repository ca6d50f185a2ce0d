// What the parts below the entities read of a `Bicho` they hold only by pointer: its name, its
// place, its heading, its collision volume, its behaviour's type and data, who carries it, its
// physical state; the handing of an event to it, the opening of a door and the tracked references
// to it. Each takes a bicho that is not null. Declared here, below every part that asks; the
// entity defines them (Bichos/AccesosBicho.cpp, Bichos/ReferenciaObjetivo.cpp). The hot paths
// read the place through the entity's base (`CuerpoBicho`) instead, inline.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class EnlaceLista;
class PoligonoMapa;
class VolumenColision;

const char* GetNombreBicho(const Bicho* bicho);
const Vector3D& GetPosicionBicho(const Bicho* bicho);
uint32_t GetAnguloBicho(const Bicho* bicho);
VolumenColision* GetVolumenColisionBicho(const Bicho* bicho);
PoligonoMapa* GetPoligonoBicho(const Bicho* bicho);
int32_t GetEscenarioBicho(const Bicho* bicho);
int32_t GetTipoComporBicho(const Bicho* bicho);
void* GetDatosTipoBicho(const Bicho* bicho);
Bicho* GetPortadorBicho(const Bicho* bicho);
int32_t GetEstadoFisicoBicho(const Bicho* bicho);
// What the bicho moves on now: the facade a climber climbs; null otherwise.
void* GetObjetoNavegacionBicho(const Bicho* bicho);
void RecibeEventoBicho(Bicho* bicho, int32_t codigo, void* parametro);
// Whether the bicho plays on the player's side now.
bool IsAliadoBicho(const Bicho* bicho);
// Whether the bicho's animation set holds the animation of that name.
bool TieneAnimacionBicho(Bicho* bicho, const char* nombre);
// A door (behaviour kind 2 with its published record): opened when it is not open, or closed,
// with the other side of its opening. Nothing for a bicho of another kind.
void AbrePuertaBicho(Bicho* bicho);
void CierraPuertaBicho(Bicho* bicho);

// The bicho a tracked reference points at, or null (a dummy or nothing).
Bicho* BichoDeEnlace(const EnlaceLista& enlace);
// Points a tracked reference at the bicho (may be null: the reference is emptied).
void EnlazaABicho(EnlaceLista& enlace, Bicho* bicho);
