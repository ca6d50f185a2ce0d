// Writes 8-bit palettised pictures in the plain formats the game reads from disk: BMP
// (uncompressed or RLE8), PCX (run-length, palette at the end), IFF "PBM " (plain or ByteRun1) and
// TGA (colour-mapped, plain or run-length, with the version 2 footer).
#pragma once

#include <cstdint>
#include <vector>

namespace demo {

struct ImagenIndexada {
    int32_t ancho = 0, alto = 0;
    std::vector<uint8_t> indices;  // ancho x alto, rows top-down
    std::vector<uint8_t> paleta;  // 256 x red, green, blue
};

// Each answers false (and no bytes) when the picture's size and pixels disagree.
bool BytesBMP8(const ImagenIndexada& imagen, bool rle8, std::vector<uint8_t>& salida);
bool BytesPCX8(const ImagenIndexada& imagen, std::vector<uint8_t>& salida);
bool BytesIFF(const ImagenIndexada& imagen, bool comprimido, std::vector<uint8_t>& salida);
bool BytesTGA8(const ImagenIndexada& imagen, bool rle, std::vector<uint8_t>& salida);

}  // namespace demo
