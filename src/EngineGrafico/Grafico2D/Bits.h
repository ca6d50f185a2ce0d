// Bit functions used when a surface's pixel format is read and elsewhere in the engine.
#pragma once

#include <cstdint>

// Index (0 to 31) of the lowest set bit; 32 when the value is 0.
int32_t PrimerBit(uint32_t valor);
// Number of set bits (0 to 32).
int32_t CuentaBits(uint32_t valor);
