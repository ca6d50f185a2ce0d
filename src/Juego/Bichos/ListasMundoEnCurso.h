// The running world's lists (`g_Mundo`) as the entities use them: the role bits, putting a bicho
// in and out of the world and its lists, the side and animation lists, the shown dummies, and the
// master set and the collision list to walk. Without a world nothing changes: operations answer
// false (or null).
// Declared beside the entities that use them; the world defines them
// (Mundo/AccesosMundoEntidades.cpp).
#pragma once

#include <cstdint>

#include "base/CListaProtegida.h"

class Bicho;
class Dummy;

// The nine role lists: the bit of each in a bicho's `bitsListas` and in a bicho's "LISTAS" key.
constexpr uint16_t LISTA_SELE = 1;
constexpr uint16_t LISTA_SELP = 2;
constexpr uint16_t LISTA_VISI = 4;
constexpr uint16_t LISTA_CHOC = 8;
constexpr uint16_t LISTA_OCLU = 16;
constexpr uint16_t LISTA_ESQU = 32;
constexpr uint16_t LISTA_EJEC = 64;
constexpr uint16_t LISTA_FLAS = 128;
constexpr uint16_t LISTA_FLAE = 256;
constexpr uint16_t LISTAS_TODAS = 511;

// The world's own operations (`Mundo::BorraBicho`, `QuitaBichoListas`...); adding a bicho is in
// Juego/Animadores/AltasMundoEnCurso.h, finding one in Juego/Escenarios/GestoresMundoEnCurso.h.
bool BorraBichoMundo(Bicho* bicho);
bool QuitaBichoListasMundo(Bicho* bicho, uint16_t bits);
bool AnadeBichoParpadeoMundo(Bicho* bicho);
bool RegistraDummyMundo(Dummy* dummy);
// A registered dummy enters the world's draw set, or leaves it (`Mundo::MuestraGraficoBicho`,
// `Mundo::OcultaGraficoBicho`); false when the world refuses.
bool MuestraDummyMundo(Dummy* dummy);
bool OcultaDummyMundo(Dummy* dummy);
bool AnadeAliadoMundo(Bicho* bicho);
bool QuitaAliadoMundo(Bicho* bicho);
bool AnadeEnemigoMundo(Bicho* bicho);
bool QuitaEnemigoMundo(Bicho* bicho);

// The animation and side lists: the bicho enters one unless it is there; it leaves it, or the side lists,
// when the world next applies their queued requests.
void AnadeAnimadoMundo(Bicho* bicho);
void AnadeAliadoSiFaltaMundo(Bicho* bicho);
void AnadeEnemigoSiFaltaMundo(Bicho* bicho);
void QuitaAnimadoDiferidoMundo(Bicho* bicho);
void QuitaAliadoDiferidoMundo(Bicho* bicho);
void QuitaEnemigoDiferidoMundo(Bicho* bicho);

// The shown dummies: the dummy is appended; every node holding it is unlinked.
void AnadeDummyActivoMundo(Dummy* dummy);
void QuitaDummyActivoMundo(Dummy* dummy);

// The master set of bichos, to walk with a protected iterator; null without a world.
CListaProtegida<Bicho*>* GetBichosMundoEnCurso();
// The bichos that collide (the world's collision list), walked the same way; null without a world.
CListaProtegida<Bicho*>* GetListaChocMundoEnCurso();
