#include "EngineGrafico/Grafico2D/Bits.h"

#include <bit>

int32_t PrimerBit(uint32_t valor) { return valor == 0 ? 32 : std::countr_zero(valor); }

int32_t CuentaBits(uint32_t valor) { return std::popcount(valor); }
