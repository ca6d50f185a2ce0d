// Writes the three bitmap font kinds: ".FNM" (one colour with an edge), ".FNC" (colour glyphs as
// run-length sprites over the font's palette) and ".BFT" (one-bit double-byte glyphs).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace demo {

struct GlifoDemo {
    uint8_t caracter = 0;
    int32_t ancho = 0, alto = 0;
    int32_t offsetVertical = 0;  // the glyph's top above the text line
    bool presente = true;
    // ancho x alto: FNM 0 transparent, 1 edge, 2 body; FNC palette indices, 0 transparent.
    std::vector<uint8_t> pixeles;
};

struct FuenteDemo {
    std::vector<GlifoDemo> glifos;  // in the order of the character set, at most 255
    int32_t espaciado = 2;
    uint32_t altoLinea = 0;  // 0: computed by the reader
    std::vector<uint8_t> paleta;  // FNC only: 3 bytes a colour
};

struct GlifoDoble {
    uint16_t codigo = 0;  // lead byte high, trail byte low
    uint8_t ancho = 0, alto = 0;
    std::vector<uint8_t> tinta;  // ancho x alto, 1 ink
};

bool ConstruyeFNM(const FuenteDemo& fuente, std::vector<uint8_t>& salida, std::string* error = nullptr);
bool ConstruyeFNC(const FuenteDemo& fuente, std::vector<uint8_t>& salida, std::string* error = nullptr);
// `tamano` is the line height: 32 for full-size glyphs.
bool ConstruyeBFT(const std::vector<GlifoDoble>& glifos, uint16_t tamano, std::vector<uint8_t>& salida,
                  std::string* error = nullptr);

}  // namespace demo
