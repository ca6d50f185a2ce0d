// The scenario thumbnails of a mission and their ".ATE" file: a header {version 2, 256, 192,
// record count} and one record per thumbnail {name, scenario name (each a length with its
// terminator, then the zero-terminated text, at most 128 bytes), a 256-colour RGB565 palette,
// 256 x 192 palette indices, top row first}; all little-endian. Also the making of a thumbnail
// from an artist's 8-bit palettised BMP render.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t ANCHO_MINIATURA = 256, ALTO_MINIATURA = 192;

// One scenario's thumbnail. An empty one (a scenario without a record) has no names and size 0.
struct MiniaturaEscenario {
    std::string nombre;  // the camera-view file name cut at its first ".", or "EXTERIOR"
    std::string nombreEscenario;
    int32_t ancho = 0, alto = 0;
    uint16_t paleta[256] = {};
    std::vector<uint8_t> pixeles;  // ancho x alto palette indices, top row first

    bool IsVacia() const { return ancho == 0 || pixeles.empty(); }
};

enum ErrorFicheroAtajos : int32_t {
    ATAJOS_BIEN = 0,
    ATAJOS_CABECERA_CORTA = 1,  // fewer than 16 bytes
    ATAJOS_REGISTRO_CORTO = 2,  // a record runs past the end of the file
    ATAJOS_NOMBRE_MALO = 3,  // a name length of 0 or over 128, or a name not ended by its zero
};

// Reads the thumbnails for the scenarios named in world order: one thumbnail per scenario, empty
// until a record matches. Records are read in file order while scenarios remain unfilled; a record
// whose scenario name (case ignored) is not the next unfilled scenario's is skipped. On an error the
// thumbnails are all left empty.
int32_t LeeFicheroAtajos(const uint8_t* datos, size_t tamano, const std::vector<std::string>& escenarios,
                         std::vector<MiniaturaEscenario>& miniaturas);

// The file's bytes for the thumbnails, one record each (an empty thumbnail is written white, with
// its names empty).
void ConstruyeFicheroAtajos(const std::vector<MiniaturaEscenario>& miniaturas, std::vector<uint8_t>& bytes);

// Fits an 8-bit palettised BMP into a 256 x 192 thumbnail (the palette copied, rows read bottom
// first, pixels outside the source taking the index of the smallest colour value). False, with a
// white thumbnail, when the bytes are no such picture.
bool MiniaturaDeBMP(const uint8_t* datos, size_t tamano, MiniaturaEscenario& miniatura);
// A 256 x 192 thumbnail of index 0, whose colour is white: what a missing render gives.
void MiniaturaBlanca(MiniaturaEscenario& miniatura);
