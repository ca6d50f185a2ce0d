#include "Juego/Comun/ConjuntoBits.h"

void LimpiaCuatroPalabras(uint32_t* conjunto)
{
    for (int32_t i = 0; i < PALABRAS_CONJUNTO_ZONAS; ++i) conjunto[i] = 0;
}

bool IsBitActivo(const uint32_t* palabras, uint32_t bit) { return (palabras[bit / 32] >> (bit % 32)) & 1u; }

void SetBitActivo(uint32_t* palabras, uint32_t bit) { palabras[bit / 32] |= 1u << (bit % 32); }
