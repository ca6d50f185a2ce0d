// Small helpers used all over the game: a test of one bit in a set of 32-bit words (bit n is bit
// n mod 32 of word n / 32, counting words from the first), as the bichos' state bits and the
// characters' capabilities are read, and the squared length of a three-component vector, with
// which distances are compared without square roots.
#pragma once

#include <cstdint>

struct ConjuntoFlags {
    // Whether bit n of the set is on. No bound is checked: the caller passes a bit of its set.
    static bool IsFlag(const uint32_t* palabras, uint32_t n) { return (palabras[n >> 5] & (1u << (n & 31u))) != 0; }
    // The same answer as the integer 1 or 0.
    static int32_t IsFlagSimple(const uint32_t* palabras, uint32_t n) { return IsFlag(palabras, n) ? 1 : 0; }
};

// x*x + y*y + z*z of three consecutive floats, summed as (x*x + y*y) + z*z in double precision.
inline double ModuloCuadrado(const float* v)
{
    const double x = v[0], y = v[1], z = v[2];
    return (x * x + y * y) + z * z;
}
