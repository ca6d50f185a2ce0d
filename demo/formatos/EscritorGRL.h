// Writes graphic libraries (".GRL"): named run-length sprites of 8-bit palette indices and named
// palettes. The library is only read by the game; the writer serves the demo data set and tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace demo {

// Kinds of pixel of a sprite, as its runs store them.
enum TipoPixelRLE : uint8_t { PIXEL_TRANSPARENTE = 0, PIXEL_TRANSLUCIDO = 1, PIXEL_OPACO = 2 };

struct ImagenGRL {
    std::string nombre;  // at most 32 characters
    int32_t paleta = 0;  // index into the palettes
    bool sinPaleta = false;  // flag 0x10: no palette link
    int32_t ancho = 0, alto = 0;
    int32_t hotX = 0, hotY = 0;
    std::vector<uint8_t> indices;  // ancho x alto
    std::vector<uint8_t> tipos;  // per pixel TipoPixelRLE; empty: index 0 transparent, others opaque
};

struct PaletaGRL {
    std::string nombre;  // at most 32 characters
    std::vector<uint8_t> rgb;  // 3 bytes a colour
};

// An image of the size with every pixel of one index.
ImagenGRL ImagenLisa(const std::string& nombre, int32_t ancho, int32_t alto, uint8_t indice);
// Sets the pixels of [x0, x1) x [y0, y1) that fall inside the image to the index.
void PintaRect(ImagenGRL& imagen, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t indice);

// The sprite block of one image: run data size n, one row offset per row, then the runs (every
// row starts with a transparent run and cycles transparent, translucent, opaque, translucent).
bool CodificaSpriteRLE(const ImagenGRL& imagen, std::vector<uint8_t>& bloque, std::string* error = nullptr);

bool ConstruyeGRL(const std::vector<ImagenGRL>& imagenes, const std::vector<PaletaGRL>& paletas,
                  std::vector<uint8_t>& salida, std::string* error = nullptr);
bool EscribeGRL(const std::filesystem::path& ruta, const std::vector<ImagenGRL>& imagenes,
                const std::vector<PaletaGRL>& paletas, std::string* error = nullptr);

}  // namespace demo
