// Camera-view files of versions 0 to 3 for the demo data set, test fixtures and fuzzing seeds:
// the coding of background picture rows, overlay (water) rows and plain masks, and the writer of
// the file. The writer writes exactly what the description holds (mask blocks are given coded,
// plain or delta), so a fixture may describe a malformed file on purpose.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace demo {

// Run kinds of a background picture row.
enum TipoRunFondo : uint8_t { RUN_IMAGEN = 1, RUN_IMAGEN_AGUA = 2, RUN_TRANSPARENTE = 129, RUN_AGUA = 130 };

// One row of a background picture from one colour index and one run kind per pixel (runs of at
// most 65535 pixels).
std::vector<uint8_t> CodificaFilaFondo(const uint8_t* indices, const uint8_t* tipos, uint32_t ancho);
// A version-0 picture: 16-byte head, 768 bytes of palette, row offsets, then the rows.
std::vector<uint8_t> ImagenFondoV0(uint32_t ancho, const std::vector<uint8_t>& paletaRGB,
                                   const std::vector<std::vector<uint8_t>>& filas);
// One row of an overlay picture from a water kind per pixel (0 dry, 1 and 2 water): two-byte runs
// of kind and count.
std::vector<uint8_t> CodificaFilaAgua(const uint8_t* tipos, uint32_t ancho);
// An overlay picture: u32 width, u32 rows, a u32 length per row, then the rows.
std::vector<uint8_t> ImagenSuperpuesta(uint32_t ancho, const std::vector<std::vector<uint8_t>>& filas);
// A plain mask from one coverage code (0, 1, 2) per pixel: a u32 offset per row (from the runs),
// then one-byte runs cycling through the codes 0, 1, 2, 1.
std::vector<uint8_t> MascaraPlana(const uint8_t* codigos, int32_t ancho, int32_t alto);

struct MascaraCamara {
    uint32_t ocluidor = 0, guardado = 0;
    int32_t x = 0, y = 0, ancho = 0, alto = 0;
    std::array<uint8_t, 16> cabeza{};
    std::vector<uint8_t> datos;  // after the head: a plain mask (versions 0-1) or a delta mask (2-3)
};

struct OcluidorCamara {
    uint32_t guardado = 0, guardadoFinal = 0, guardadoForma = 0;
    int32_t posicion[3] = {0, 0, 0};
    std::vector<std::array<float, 2>> plano;  // footprint vertices; none: a point reference
    float ecuacion[4] = {0.0f, 0.0f, 1.0f, 0.0f};
    float punto[2] = {0.0f, 0.0f};
};

struct VistaCamaraFichero {
    float x = 0, y = 0, rotacion = 0, inclinacion = 90;
    uint32_t guardado = 0, guardados[2] = {0, 0};
    std::vector<MascaraCamara> mascaras;
    std::vector<uint8_t> imagen;  // version 0 (ImagenFondoV0); empty: offset and size 0
    std::vector<uint8_t> superpuesta;  // versions 1-3; empty: offset 0
    std::vector<uint8_t> alternativa;  // version 3; empty: offset 0
};

struct FicheroVistasCamara {
    uint32_t version = 0;
    std::string nombre;  // at most 24 characters
    uint8_t ordenado = 1;  // written in versions 2-3
    uint32_t guardados[6] = {0, 0, 0, 0, 0, 0};
    std::vector<OcluidorCamara> ocluidores;
    std::vector<VistaCamaraFichero> vistas;
};

std::vector<uint8_t> EscribeVistasCamara(const FicheroVistasCamara& fichero);

}  // namespace demo
