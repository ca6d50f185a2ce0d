// Which voice set each speaking character uses: a fixed table of the characters' animation sets
// (32 rows, grouped by voice set, each with the name the set is read under from "ESA.MSB") and the
// voice sets of the player characters' identities. Voice sets are numbered 0 to 16; -1 is none.
#pragma once

#include <cstdint>

constexpr int32_t NUM_ENTRADAS_VOZ = 32;
constexpr int32_t NUM_IDENTIDADES_VOZ = 9;

// The voice set of the first row whose animation set has that name (letter case ignored); -1 when
// none has (or for a null name).
int32_t GetVozPorAnimacion(const char* animacion);
// The voice set of an ally identity; -1 for one without a pair (none, the dog, a crowd member).
int32_t GetVozPorIdentidad(int32_t identidad);
// A row's voice-set name and number; rows 0 to `GetNumEntradasVoz` - 1.
const char* GetNombreVoz(int32_t fila);
int32_t GetVozEntrada(int32_t fila);
int32_t GetNumEntradasVoz();
