// Polygon fills of the software rasteriser, on a canvas: convex polygons of at most 32 corners,
// in float pixels relative to the canvas's top-left corner (y down), filled through the span
// fillers of GETablasRelleno.h. A pixel (x, y) belongs to a polygon when the point (x + 1, y + 1)
// lies in it (start edge in, end edge out). Corners go counter-clockwise on the screen; the other
// order draws nothing. Also the texture set-ups that the textured rasterisers call once per
// primitive before their first span.
#pragma once

#include "EngineGrafico/GEEstadoRelleno.h"
#include "EngineGrafico/GESuperficie.h"

#include <cstdint>

class GELienzo;
class GEMascaraOclusion;

struct PuntoPantalla {
    float x = 0, y = 0;
};

class GERaster {
public:
    static constexpr int32_t MAX_ESQUINAS = 32;
    // Corners farther than this from the canvas origin are refused: they would only make the
    // edge walk long and its integers overflow.
    static constexpr float MAX_COORDENADA = 262144.0f;

    // Fills the polygon with a 16-bit colour in mode 1..5 (pairs of pixels as 32-bit words).
    // The opacity is accepted and not used.
    static void PintaPoligono(const GELienzo& lienzo, int32_t cuenta, const PuntoPantalla* puntos, uint32_t color,
                              uint32_t modo, int32_t opacidad = 32);
    // The same polygon only where an occlusion mask allows: `origen` is the canvas position of
    // the mask's pixel (0, 0). soloCubiertos 0 draws the pixels the mask leaves visible; non-zero
    // only those it covers (silhouettes of hidden things).
    static void PintaPoligonoMascara(const GELienzo& lienzo, int32_t cuenta, const PuntoPantalla* puntos,
                                     const PuntoPantalla& origen, uint32_t color, GEMascaraOclusion& mascara,
                                     uint8_t soloCubiertos, uint32_t modo);
    // As above with the mask sampled at a scale (canvas pixels per mask pixel).
    static void PintaPoligonoMascaraEscalado(const GELienzo& lienzo, int32_t cuenta, const PuntoPantalla* puntos,
                                             const PuntoPantalla& origen, float escala, uint32_t color,
                                             GEMascaraOclusion& mascara, uint8_t soloCubiertos, uint32_t modo);
    // The common entry: through an active mask (scaled unless the scale is exactly 1), else
    // plainly unless only covered pixels are wanted, in which case nothing is drawn.
    static void PintaPoligonoGeneral(const GELienzo& lienzo, int32_t cuenta, const PuntoPantalla* puntos,
                                     const PuntoPantalla& origen, float escala, uint32_t color,
                                     GEMascaraOclusion* mascara, uint8_t soloCubiertos, uint32_t modo);

    // Linear texture layout, once per primitive after the texture width and height (in
    // mascaraU, mascaraV), du, dv, dudy and dvdy are stored: turns width and height into the
    // coordinate masks (so they must be stored again before the next call), doubles the steps
    // for the paired fillers and, for a filter level n > 0, sets the tap offsets to the steps
    // shifted right by n - 1.
    static void PreparaTextura(int32_t nivelFiltro);
    // Banded layout, same calling point: the packed masks, steps and tap offsets; mascaraU and
    // mascaraV (width and height) are left as they are.
    static void PreparaTexturaBandas(int32_t nivelFiltro);

    // Edge walking, shared with the other rasterisers: the edge from (xa, ya) to (xb, yb) on its
    // first sampled row, and its step to the next row.
    static void IniciaBorde(BordePoligono& borde, float xa, float ya, float xb, float yb);
    static void PasaBorde(BordePoligono& borde);
};

// Packed banded coordinates: fraction bits 2-15 in bits 0-13; u's integer part (mod 256) in bits
// 18-25; v's integer bits 0-2 in bits 15-17 and bits 3-7 in bits 26-30. Then (u + v) >> 15 is the
// banded texel offset (r >> 3) * 2048 + c * 8 + (r & 7).
inline uint32_t EmpaquetaU(int32_t u) { return ((uint32_t(u) >> 2) & 0x3FFF) | (((uint32_t(u) >> 16) & 0xFF) << 18); }

inline uint32_t EmpaquetaV(int32_t v)
{
    const uint32_t r = uint32_t(v) >> 16;
    return ((uint32_t(v) >> 2) & 0x3FFF) | ((r & 7) << 15) | (((r >> 3) & 0x1F) << 26);
}

// Packed steps: the gaps between a coordinate's fields are 1-bits, so that one addition carries
// from field to field; the coordinate is then ANDed with its mask.
inline uint32_t EmpaquetaPasoU(int32_t d) { return EmpaquetaU(d) | 0x3C000; }

inline uint32_t EmpaquetaPasoV(int32_t d) { return EmpaquetaV(d) | 0x4000 | (0xFFu << 18); }
