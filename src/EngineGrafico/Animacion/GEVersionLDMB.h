// The six versions of the model files and what each one holds. Versions are kept as their
// number (1010 .. 1060); a number that is not in the table behaves as the last version.
#pragma once

#include <cstdint>

struct GEVersionLDMB {
    uint32_t numero;
    bool nombresMateriales;
    bool nombresPiezas;
    bool nombresNodos;
    bool flagsNodos;
    bool poligonosCompactos;
    bool byteSoloTriangulos;
    bool clavesCompactas;
    uint32_t sumaFrames;  // added to the frame count of every animation record
};

inline constexpr GEVersionLDMB kVersionesLDMB[] = {
    {1010, false, false, false, false, false, false, false, 1},
    {1020, false, false, true, false, false, false, false, 1},
    {1030, true, true, true, false, false, false, false, 1},
    {1040, true, true, true, true, false, false, false, 1},
    {1050, true, true, true, true, true, false, true, 0},
    {1060, true, true, true, true, true, true, true, 1},
};

// The entry of a version number; unknown numbers give the last entry.
inline const GEVersionLDMB& BuscaVersionLDMB(uint32_t numero)
{
    for (const GEVersionLDMB& v : kVersionesLDMB) {
        if (v.numero == numero) return v;
    }
    return kVersionesLDMB[5];
}

// The number of the four ASCII digits of a file header ("1010" .. "1060"); 0 for anything else.
inline uint32_t NumeroVersionLDMB(const char digitos[4])
{
    for (const GEVersionLDMB& v : kVersionesLDMB) {
        const uint32_t n = v.numero;
        const char esperado[4] = {char('0' + n / 1000), char('0' + n / 100 % 10), char('0' + n / 10 % 10),
                                  char('0' + n % 10)};
        if (digitos[0] == esperado[0] && digitos[1] == esperado[1] && digitos[2] == esperado[2] &&
            digitos[3] == esperado[3])
            return n;
    }
    return 0;
}
