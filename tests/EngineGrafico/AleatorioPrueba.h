// A fixed-seed generator for the tests (splitmix64), so every run draws the same cases.
#pragma once

#include <cstdint>

class AleatorioPrueba {
public:
    explicit AleatorioPrueba(uint64_t semilla) : estado(semilla) {}
    uint64_t Siguiente()
    {
        uint64_t z = (estado += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // In [0, n).
    uint32_t Menor(uint32_t n) { return n == 0 ? 0 : static_cast<uint32_t>(Siguiente() % n); }
    int32_t Entre(int32_t a, int32_t b) { return a + static_cast<int32_t>(Menor(static_cast<uint32_t>(b - a + 1))); }
    uint16_t Pixel() { return static_cast<uint16_t>(Siguiente()); }

private:
    uint64_t estado;
};
