// Background block files ("FCDE") for the demo data set, test fixtures and fuzzing seeds: the
// cell encoder (RGB pictures into 56-byte YUV cells, the inverse of the game's cell decoder), the
// cutting of a picture into 64 x 64 blocks, and the writer of the file. The writer writes exactly
// what the description holds, so a fixture may describe a malformed file on purpose.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace demo {

// A picture of 8-bit RGB triples, row-major.
struct ImagenRGB {
    uint32_t ancho = 0, alto = 0;
    std::vector<uint8_t> rgb;

    const uint8_t* Pixel(uint32_t x, uint32_t y) const { return &rgb[(std::size_t(y) * ancho + x) * 3]; }
};

using TablaYUV = std::array<uint8_t, 320>;

// The table the demo uses: set 0 spans all luminance in 16 steps, sets 1 to 8 narrow windows of
// 45 in steps of 3, sets 9 to 15 windows of 105 in steps of 7; 32 chroma levels 8 apart.
TablaYUV TablaYUVDemo();

// Picks, from a YUV table, the closest codes for colours.
class CodificadorCeldas {
public:
    explicit CodificadorCeldas(const TablaYUV& tabla);
    // One cell from 64 RGB triples (row-major 8 x 8).
    void Codifica(const uint8_t rgb[64 * 3], uint8_t celda[56]) const;

private:
    std::array<uint8_t, 256> cercanoCb{}, cercanoCr{};
    std::array<std::array<uint8_t, 256>, 16> cercanoY{};
    std::array<int32_t, 16> minimo{}, maximo{};
};

// The 3592 bytes of block (bx, by) of a picture: every cell with a pixel inside the picture is
// present and encoded (pixels beyond the edge repeat it); cells wholly outside are absent.
std::vector<uint8_t> CodificaBloque(const ImagenRGB& imagen, uint32_t bx, uint32_t by, const CodificadorCeldas& cod);

struct CambioFCDE {
    uint32_t clave = 0, columna = 0, fila = 0, bloque = 0;
};

struct EntradaFCDE {
    uint32_t nivel = 0;  // zoom level code
    uint32_t ancho = 0, alto = 0;
    uint32_t guardado = 0;
    std::vector<uint16_t> rejilla;  // rows x columns block numbers, 0xFFFF none
    std::vector<CambioFCDE> cambios;  // written in version 2 only
    std::vector<std::vector<uint8_t>> bloques;  // written as they are (normally 3592 bytes each)
};

struct FicheroFCDE {
    uint32_t version = 0x20000;
    uint32_t tercera = 1;
    std::array<uint8_t, 32> cabecera{};  // the header record before the view-table offset
    TablaYUV yuv{};
    // Per camera view, its entries (every view the same count). With 5 views the writer stores
    // view 4 first, as the reader expects.
    std::vector<std::vector<EntradaFCDE>> vistas;
};

// An entry of a picture at a level: grid in block order, blocks encoded.
EntradaFCDE EntradaDeImagen(const ImagenRGB& imagen, uint32_t nivel, const CodificadorCeldas& cod);

std::vector<uint8_t> EscribeFCDE(const FicheroFCDE& fichero);

// The scale of a level code (1.0, 0.7, 0.5, 0.35, 0.25, 0.17).
float EscalaNivelFCDE(uint32_t nivel);

}  // namespace demo
