// Bit sets kept as arrays of 32-bit words: bit n is bit (n mod 32) of word n / 32. The zone sets
// of floor polygons and scenarios are four words (128 bits).
#pragma once

#include <cstdint>

constexpr int32_t PALABRAS_CONJUNTO_ZONAS = 4;

// Clears the 128 bits of a four-word set.
void LimpiaCuatroPalabras(uint32_t* conjunto);
bool IsBitActivo(const uint32_t* palabras, uint32_t bit);
void SetBitActivo(uint32_t* palabras, uint32_t bit);
