// The span state of the software rasteriser: the record that a polygon or triangle rasteriser
// fills for one primitive and every span filler reads. A drawing call owns its record, or a caller
// that draws many faces keeps one for all of them, and hands it down by reference; a span filler
// (`PintorRelleno`) takes nothing else, so that a rasteriser's inner loop only stores a span's
// pointer and count and makes one indirect call.
//
// Fixed point: "16.16" fields are signed 32-bit values with 16 fraction bits.
#pragma once

#include <cstdint>

struct GEEstadoRelleno;
using PintorRelleno = void (*)(GEEstadoRelleno&);

// One edge of a polygon as the rasterisers walk it down the rows: an integer x and a float error
// term whose sign chooses, row by row, between the truncated slope and the slope one further.
struct BordePoligono {
    int32_t x = 0;
    int32_t paso = 0;  // slope truncated toward zero
    int32_t pasoAlt = 0;  // paso + 1 for a slope >= 0, paso - 1 below
    float error = 0.0f;
    float errorResta = 0.0f;  // |slope - paso|, taken after a normal step
    float errorSuma = 0.0f;  // 1 - errorResta, added after an alternative step

    // Texture coordinates and mesh depth of the edge's current row (start edge of textured
    // primitives), with their normal and alternative steps per row.
    int32_t uBorde = 0, vBorde = 0, zBorde = 0;
    int32_t pasoU = 0, pasoV = 0, pasoZ = 0;
    int32_t pasoUAlt = 0, pasoVAlt = 0, pasoZAlt = 0;
};

struct GEEstadoRelleno {
    // The span (its pointer and count side by side: a filler leaves both past the span in one
    // store).
    uint16_t* destino = nullptr;
    int32_t cuenta = 0;
    uint16_t* fin = nullptr;  // scratch of the fillers
    uint8_t* destino8 = nullptr;  // 8-bit drawers only
    uint32_t color = 0;  // flat colour in both halves; textured fillers leave the last texel colour

    // Depth: 16-bit entries parallel to the destination, or 32-bit entries of the mesh targets.
    uint16_t* profundidad = nullptr;
    uint32_t* profundidad32 = nullptr;
    int32_t z = 0;  // depth of the current pixel; masked groups: 16.16 position in the coverage row
    int32_t dz = 0;  // its step per pixel (65536 = one coverage byte per pixel)
    int32_t dz2 = 0;  // 2 * dz for the paired depth fillers
    int32_t z2 = 0;  // scratch

    const uint8_t* filaMascara = nullptr;  // coverage row of the span, or null

    // Texture, linear layout (16.16 coordinates in texels).
    int32_t u = 0, v = 0;
    int32_t du = 0, dv = 0;
    int32_t dudy = 0, dvdy = 0;
    int32_t du2 = 0, dv2 = 0;
    int32_t mascaraU = 0, mascaraV = 0;  // width and height in; masks out of PreparaTextura
    const uint8_t* texeles = nullptr;  // top-left texel; row pitch 256
    const uint16_t* paleta = nullptr;  // 256 screen colours, one shade level
    float dudxF = 0, dvdxF = 0, dudyF = 0, dvdyF = 0;
    float dzdxF = 0, dzdyF = 0;
    int32_t dzdy = 0;
    int32_t filtroDu = 0, filtroDv = 0, filtroDuy = 0, filtroDvy = 0;  // tap offsets of the 5-tap filter

    // Texture, banded layout: packed coordinates, steps, masks and filter taps (see GERaster.h).
    uint32_t uEmp = 0, vEmp = 0;
    uint32_t duEmp = 0, dvEmp = 0, du2Emp = 0, dv2Emp = 0;
    uint32_t mascaraColEmp = 0, mascaraFilaEmp = 0;
    uint32_t filtroUEmp = 0, filtroVEmp = 0, filtroUNegEmp = 0, filtroVNegEmp = 0;
    uint32_t filtroUyEmp = 0, filtroVyEmp = 0, filtroUyNegEmp = 0, filtroVyNegEmp = 0;

    // Edge walkers of the polygon rasterisers.
    BordePoligono inicio, final;
};

// The coverage row: one byte per pixel of a run (0 visible, 1 soft border, 2 covered), filled by
// an occlusion mask before the run is drawn. Shared by the polygon fills and image drawing.
constexpr int32_t TAM_FILA_MASCARA = 4096;
extern uint8_t FilaMascara[TAM_FILA_MASCARA];
