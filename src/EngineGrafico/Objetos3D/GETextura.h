// One material slot: an 8-bit texture inside a shared texel page, its palette and its name.
// Texel (x, y) of the plain layout is at texels + y * 256 + x: every texture has a row pitch of 256.
#pragma once

#include <cstddef>
#include <cstdint>

class GEPaleta;

// Whether two names are equal over at most `maximo` characters, ignoring the case of ASCII letters
// (names of materials, nodes, pieces and animations are compared this way, whatever the locale).
inline bool NombresIgualesSinCaso(const char* a, const char* b, size_t maximo)
{
    for (size_t i = 0; i < maximo; ++i) {
        char ca = a[i], cb = b[i];
        if (ca >= 'a' && ca <= 'z') ca = static_cast<char>(ca - 32);
        if (cb >= 'a' && cb <= 'z') cb = static_cast<char>(cb - 32);
        if (ca != cb) return false;
        if (ca == 0) return true;
    }
    return true;
}

struct GETextura {
    static constexpr int32_t kPaso = 256;  // row pitch of every texture
    static constexpr uint32_t kEntrelazada = 1;  // flags: the texels are in the banded page layout

    uint32_t flags = 0;
    uint32_t suma = 0;  // sum of the texel bytes and of the 768 palette bytes
    char nombre[32] = {};
    uint8_t* texels = nullptr;
    GEPaleta* paleta = nullptr;
    int32_t ancho = 0, alto = 0;  // powers of two, 1..256
    float maxU = 0.0f, maxV = 0.0f;  // 16 * (size - 1): 4.12 texture coordinates to 16.16 texels
    // Materials projected along the view axis (flag 0x10 of the background model): the height
    // the projection starts from and the texels per unit along u and v.
    float z0Planar = 0.0f;
    float escalaPlanar[2] = {0.0f, 0.0f};

    // Sets texels, palette, size and scales; clears flags and checksum. Always 0.
    int32_t Inicializa(int32_t anchoTexels, int32_t altoTexels, uint8_t* pixeles, GEPaleta* paletaTextura);
    // Recomputes `suma` from the rows (pitch 256) and the palette's RGB bytes.
    void CalculaSuma();
};
