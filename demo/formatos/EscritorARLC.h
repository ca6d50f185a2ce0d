// Writes picture sets (".arlc"): a 16-bit RGB565 background and named elements, each a run of
// 16-bit run-length frames ("rlc ") placed over the background. The main menu's animated
// background is one. The writer serves the demo data set and tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace demo {

// A 16-bit picture whose pixels are opaque or transparent.
struct Imagen16 {
    int32_t ancho = 0, alto = 0;
    std::vector<uint16_t> pixeles;  // ancho x alto, rows top-down, RGB565
    std::vector<uint8_t> opacos;  // per pixel 1 opaque, 0 transparent; empty: every pixel opaque
};

struct ElementoARLC {
    std::string nombre;  // at most 32 characters
    float x = 0.0f, y = 0.0f;  // over the background
    std::vector<Imagen16> frames;
};

// The "rlc " chunk of one picture: each row's runs of at most 255 pixels take the kinds
// transparent and opaque in turn from the row's start (a count of 0 passes to the other kind), an
// opaque run followed by its pixels, low byte first; a row offset table before the runs. False
// when the picture's size and pixels disagree.
bool CodificaRLC16(const Imagen16& imagen, std::vector<uint8_t>& chunk, std::string* error = nullptr);

// The whole file: "rlcA", the background's size and the element count, the background's pixels,
// then each element ("rlcS", its name in 32 bytes, frame count, x, y, its frames).
bool ConstruyeARLC(const Imagen16& fondo, const std::vector<ElementoARLC>& elementos, std::vector<uint8_t>& salida,
                   std::string* error = nullptr);

}  // namespace demo
