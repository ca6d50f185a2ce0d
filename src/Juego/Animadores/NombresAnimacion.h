// Every animation any creature or object can play has one fixed name and one fixed index (its
// position in ListaAnimaciones.inc, 0 to 864). Data files name animations in text, the game asks for them
// by index; the table's order never changes, since indices are stored and passed around.
//
// Beside it, the companion table: the animation an entity carried by (or riding on) another plays
// while its carrier plays a given one.
#pragma once

#include <cstdint>

constexpr int32_t NUM_ANIMACIONES = 0
#define ANIMACION(nombre) +1
#include "Juego/Animadores/ListaAnimaciones.inc"
#undef ANIMACION
    ;
// Stored indices and the end pair below count on this size.
static_assert(NUM_ANIMACIONES == 865);
constexpr int32_t NUM_PARES_PORTADO = 32;
// The first member of the end pair of the companion list (one past the table's end plus one).
constexpr int32_t FIN_PARES_PORTADO = 866;

extern const char* const TablaNombresAnimacion[NUM_ANIMACIONES];

struct ParAnimacionPortado {
    int32_t portador;
    int32_t portado;
};
// The 32 pairs (carrier's animation, companion) followed by the end pair (866, 866).
extern const ParAnimacionPortado ParesAnimacionPortado[NUM_PARES_PORTADO + 1];
// Per carrier's animation, its companion or -1; filled by `IniciaAnimacionesPortado`.
extern int32_t TablaAnimacionPortado[NUM_ANIMACIONES];

// Index of the name compared without regard to the case of ASCII letters (whole names only; the
// first match from index 0); -1 for an unknown, null or empty name.
int32_t GetIndiceAnimacion(const char* nombre);
// The stored upper-case name; null for an index outside 0 to 864.
const char* GetNombreAnimacion(int32_t indice);
// The companion animation of the carrier's animation; -1 when it has none or is out of range.
int32_t GetAnimacionPortado(int32_t indice);
// Every entry -1, then each pair of the list up to the end pair.
void IniciaAnimacionesPortado();
