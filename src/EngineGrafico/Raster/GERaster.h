// Polygon fills of the software rasteriser, on a canvas: convex polygons of at most 32 corners,
// in float pixels relative to the canvas's top-left corner (y down), filled through the span
// fillers of GETablasRelleno.h. A pixel (x, y) belongs to a polygon when the point (x + 1, y + 1)
// lies in it (start edge in, end edge out). Corners go counter-clockwise on the screen; the other
// order draws nothing. Also the texture set-ups that the textured rasterisers call once per
// primitive before their first span.
#pragma once

#include "EngineGrafico/Raster/GEEstadoRelleno.h"
#include "EngineGrafico/Grafico2D/GESuperficie.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

class GECopiaFondo;
struct PuntoEntero;
struct RegistroEscenario;
struct RegistroMarcado;
struct RegistroUV;
struct RegistroVertice;
class GELienzo;
class GEMascaraOclusion;
struct GETextura;

struct PuntoPantalla {
    float x = 0, y = 0;
};

// The texture coordinate of one corner of a textured polygon: texels x 65536 (16.16 held in a
// float); the third value is the caller's and is not read.
struct RegistroTexturaPoligono {
    float u = 0, v = 0, w = 0;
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

    // --- Textured and lit polygons (GERasterTextura.cpp, GERasterLuz.cpp) ---
    // The texture is mapped affinely from the corners' coordinates, with gradients taken from
    // corners 0, 1 and n - 1 (which must not be collinear); a pixel shows the texel under the
    // point (x + 1, y + 1). Textures come in their own layout (banded or linear), through shade
    // level 0 of their palette; a texture without texels, palette or power-of-two size draws
    // nothing. Filter level 0 samples one texel, n > 0 the five-tap filter with taps a step
    // shifted right by n - 1 away.

    // Through an active mask (scaled unless the scale is exactly 1), else plainly unless only
    // covered pixels are wanted, in which case nothing is drawn.
    static void PintaPoligonoTexturado(const GELienzo& lienzo, int32_t cuenta, const PuntoPantalla* puntos,
                                       const RegistroTexturaPoligono* uv, const GETextura& textura,
                                       const PuntoPantalla& origen, float escala, GEMascaraOclusion* mascara,
                                       int32_t nivelFiltro, uint8_t soloCubiertos, uint32_t modo);
    // Textured in mode 1..5, the fillers of the texture's layout writing pixel pairs.
    static void PintaPoligonoTextura(const GELienzo& lienzo, int32_t cuenta, const PuntoPantalla* puntos,
                                     const RegistroTexturaPoligono* uv, const GETextura& textura, int32_t nivelFiltro,
                                     uint32_t modo);
    // Through a mask at scale 1 whose pixel (0, 0) lies at `origen` (the pixels the mask leaves
    // visible, or with soloCubiertos only those it hides), and at a scale. These have linear
    // fillers only: a texture in the banded layout is not drawn through a mask.
    static void PintaPoligonoTexturaMascara(const GELienzo& lienzo, int32_t cuenta, const PuntoPantalla* puntos,
                                            const RegistroTexturaPoligono* uv, const GETextura& textura,
                                            const PuntoPantalla& origen, GEMascaraOclusion& mascara,
                                            int32_t nivelFiltro, uint8_t soloCubiertos, uint32_t modo);
    static void PintaPoligonoTexturaMascaraEscalado(const GELienzo& lienzo, int32_t cuenta, const PuntoPantalla* puntos,
                                                    const RegistroTexturaPoligono* uv, const GETextura& textura,
                                                    const PuntoPantalla& origen, float escala,
                                                    GEMascaraOclusion& mascara, int32_t nivelFiltro,
                                                    uint8_t soloCubiertos, uint32_t modo);

    // Lit fills: the texture holds weights 0..32 (above 32 counts as 32), and each pixel becomes
    // the blend, in 32nds, of itself and the renderer's background picture at the same place
    // (plain colours). `fondo` is the background position of the polygon's reference: at scale 1
    // of the bounding rectangle's top-left corner, at a scale of the canvas point `origen`. One
    // weight serves each aligned pixel pair. The masked forms change only the pixels whose
    // coverage byte is 0; a row the mask reports wholly hidden is left.
    static void PintaPoligonoLuz(const GELienzo& lienzo, int32_t cuenta, const PuntoPantalla* puntos,
                                 const RegistroTexturaPoligono* uv, const GETextura& textura, GECopiaFondo& render,
                                 const PuntoPantalla& fondo);
    static void PintaPoligonoLuzMascara(const GELienzo& lienzo, int32_t cuenta, const PuntoPantalla* puntos,
                                        const RegistroTexturaPoligono* uv, const GETextura& textura,
                                        GECopiaFondo& render, const PuntoPantalla& fondo, GEMascaraOclusion& mascara);
    static void PintaPoligonoLuzEscalado(const GELienzo& lienzo, int32_t cuenta, const PuntoPantalla* puntos,
                                         const RegistroTexturaPoligono* uv, const GETextura& textura,
                                         GECopiaFondo& render, const PuntoPantalla& fondo, const PuntoPantalla& origen,
                                         float escala);
    static void PintaPoligonoLuzMascaraEscalado(const GELienzo& lienzo, int32_t cuenta, const PuntoPantalla* puntos,
                                                const RegistroTexturaPoligono* uv, const GETextura& textura,
                                                GECopiaFondo& render, const PuntoPantalla& fondo,
                                                const PuntoPantalla& origen, float escala, GEMascaraOclusion& mascara);

    // --- Mesh faces (GERasterMalla.cpp; records in GERegistrosRaster.h) ---
    // These and the flat and background faces below draw through the span state `e` of the
    // caller, which keeps one for all the faces of a drawing, so that a face costs no set-up of
    // its own.
    // Faces of a posed model drawn into a mesh render target: a 16-bit colour buffer (`destino`
    // at column 0, row 0; `pitch` pixels per row) and, for the members with depth, a parallel
    // buffer of 32-bit entries. Nothing is clipped: every pixel a face covers must lie inside the
    // buffers (a pixel (c, r) is covered when the point (c + 1, r + 1) lies in the face). The
    // texture is 8-bit texels of the linear layout (row pitch 256), ancho x alto (powers of two up
    // to 256), seen through `sombra`, a row of 256 colours. Filter 0 samples one texel, n > 0
    // the five-tap filter at level n.
    //
    // The members with depth cull faces whose corners 0, 1, n - 1 turn clockwise (an area of
    // -0 included) and answer false for them, for a mode outside 1..5 and for a face they cannot
    // draw (more than 32 corners, corners not finite or too far); otherwise true. The depth word
    // and its second value are interpolated together; a pixel passes when its entry's depth is
    // strictly greater. PintaPoligonoZ stores the whole word, ZPrueba only tests, ZAlto keeps the
    // depth and stores the second value.
    static bool PintaPoligonoZ(GEEstadoRelleno& e, uint32_t n, const RegistroVertice* const* esquinas,
                               const RegistroUV* const* uvs, uint16_t* destino, int32_t pitch, const uint8_t* texeles,
                               int32_t ancho, int32_t alto, const uint16_t* sombra, int32_t filtro, uint32_t modo,
                               uint32_t* entradas);
    static bool PintaPoligonoZCopia(GEEstadoRelleno& e, uint32_t n, const RegistroVertice* esquinas,
                                    const RegistroUV* uvs, uint16_t* destino, int32_t pitch, const uint8_t* texeles,
                                    int32_t ancho, int32_t alto, const uint16_t* sombra, int32_t filtro, uint32_t modo,
                                    uint32_t* entradas);
    static bool PintaPoligonoZPrueba(GEEstadoRelleno& e, uint32_t n, const RegistroVertice* esquinas,
                                     const RegistroUV* uvs, uint16_t* destino, int32_t pitch, const uint8_t* texeles,
                                     int32_t ancho, int32_t alto, const uint16_t* sombra, int32_t filtro, uint32_t modo,
                                     uint32_t* entradas);
    static bool PintaPoligonoZAlto(GEEstadoRelleno& e, uint32_t n, const RegistroVertice* esquinas,
                                   const RegistroUV* uvs, uint16_t* destino, int32_t pitch, const uint8_t* texeles,
                                   int32_t ancho, int32_t alto, const uint16_t* sombra, int32_t filtro, uint32_t modo,
                                   uint32_t* entradas);
    // Triangles written solid with their own span loop: point-sampled (the filter is ignored),
    // or filtered (point-sampled when the filter is 0).
    static bool PintaTrianguloZ(GEEstadoRelleno& e, const RegistroVertice* const* esquinas,
                                const RegistroUV* const* uvs, uint16_t* destino, int32_t pitch, const uint8_t* texeles,
                                int32_t ancho, int32_t alto, const uint16_t* sombra, int32_t filtro,
                                uint32_t* entradas);
    static bool PintaTrianguloZFiltrado(GEEstadoRelleno& e, const RegistroVertice* const* esquinas,
                                        const RegistroUV* const* uvs, uint16_t* destino, int32_t pitch,
                                        const uint8_t* texeles, int32_t ancho, int32_t alto, const uint16_t* sombra,
                                        int32_t filtro, uint32_t* entradas);
    // Colour-only targets: the caller has culled and sorted the faces and gives each one's edges
    // e2, e1 (pairs of floats) and area; every covered pixel is written solid. A face of area 0
    // has no gradients and draws nothing.
    static void PintaPoligonoSinZ(GEEstadoRelleno& e, uint32_t n, const RegistroVertice* const* esquinas,
                                  const RegistroUV* const* uvs, uint16_t* destino, int32_t pitch,
                                  const uint8_t* texeles, int32_t ancho, int32_t alto, const uint16_t* sombra,
                                  const float* e2, const float* e1, float area);
    static void PintaPoligonoSinZFiltrado(GEEstadoRelleno& e, uint32_t n, const RegistroVertice* const* esquinas,
                                          const RegistroUV* const* uvs, uint16_t* destino, int32_t pitch,
                                          const uint8_t* texeles, int32_t ancho, int32_t alto, const uint16_t* sombra,
                                          const float* e2, const float* e1, float area, int32_t filtro);
    static void PintaTrianguloSinZ(GEEstadoRelleno& e, const RegistroVertice* const* esquinas,
                                   const RegistroUV* const* uvs, uint16_t* destino, int32_t pitch,
                                   const uint8_t* texeles, int32_t ancho, int32_t alto, const uint16_t* sombra,
                                   const float* e2, const float* e1, float area);
    static void PintaTrianguloSinZFiltrado(GEEstadoRelleno& e, const RegistroVertice* const* esquinas,
                                           const RegistroUV* const* uvs, uint16_t* destino, int32_t pitch,
                                           const uint8_t* texeles, int32_t ancho, int32_t alto, const uint16_t* sombra,
                                           const float* e2, const float* e1, float area, int32_t filtro);

    // --- Flat and background faces (GERasterPlano.cpp) ---
    // The same scan conversion and culling (false, or nothing drawn, for a culled face, an empty
    // filler entry or a face that cannot be drawn). `prof16` is the 16-bit depth entry of column
    // 0, row 0 (same pitch), or null; with it the float depth of the corners is interpolated.
    //
    // Flat colour over 32-bit entries, `tipo` 0 store, 1 reset to farthest (no pixel), 2 test
    // only, 3 store the second value only; false for a type above 3.
    static bool PintaPoligonoPlanoZ(GEEstadoRelleno& e, uint32_t n, const RegistroVertice* esquinas, uint16_t* destino,
                                    int32_t pitch, uint32_t color, uint32_t modo, uint32_t* entradas, uint32_t tipo);
    // Flat colour at the fixed depth 65500 (second value 0), stored: the shadow of a model.
    static bool PintaPoligonoPlanoZFija(GEEstadoRelleno& e, uint32_t n, const RegistroVertice* const* esquinas,
                                        uint16_t* destino, int32_t pitch, uint32_t color, uint32_t* entradas);
    static bool PintaPoligonoPlanoZFijaCopia(GEEstadoRelleno& e, uint32_t n, const RegistroVertice* esquinas,
                                             uint16_t* destino, int32_t pitch, uint32_t color, uint32_t* entradas);
    // Flat colour in pairs, with the 16-bit depth test when prof16 is given, and then the depth
    // write when escribeZ is not 0.
    static void PintaPoligonoPlano(GEEstadoRelleno& e, uint32_t n, const RegistroVertice* const* esquinas,
                                   uint16_t* destino, int32_t pitch, uint32_t color, uint32_t modo, uint16_t* prof16,
                                   uint8_t escribeZ);
    static void PintaPoligonoPlanoCopia(GEEstadoRelleno& e, uint32_t n, const RegistroVertice* esquinas,
                                        uint16_t* destino, int32_t pitch, uint32_t color, uint32_t modo,
                                        uint16_t* prof16, uint8_t escribeZ);
    // As PintaPoligonoPlanoCopia, with corners b (the last whose flag is 0, else 0), b + 1 and
    // b - 1 in the roles of corners 0, 1 and n - 1 for the culling and the gradients.
    static void PintaPoligonoPlanoMarcado(GEEstadoRelleno& e, uint32_t n, const RegistroMarcado* esquinas,
                                          uint16_t* destino, int32_t pitch, uint32_t color, uint32_t modo,
                                          uint16_t* prof16, uint8_t escribeZ);
    // A textured polygon of the scenario's background model, in the banded or the linear layout,
    // with the 16-bit depth test and write when prof16 is given.
    static void PintaPoligonoEscenario(GEEstadoRelleno& e, uint32_t n, const RegistroVertice* esquinas,
                                       const RegistroUV* uvs, uint16_t* destino, int32_t pitch, const uint8_t* texeles,
                                       int32_t ancho, int32_t alto, const uint16_t* sombra, uint8_t bandas,
                                       int32_t filtro, uint32_t modo, uint16_t* prof16);
    static void PintaPoligonoEscenarioUV(GEEstadoRelleno& e, uint32_t n, const RegistroEscenario* esquinas,
                                         uint16_t* destino, int32_t pitch, const uint8_t* texeles, int32_t ancho,
                                         int32_t alto, const uint16_t* sombra, uint8_t bandas, int32_t filtro,
                                         uint32_t modo, uint16_t* prof16);
    // A flat polygon of whole-pixel corners into an 8-bit buffer (pitch in bytes): rows from the
    // top corner's y to the bottom's - 1, each edge starting at its corner's x.
    static void PintaPoligono8(GEEstadoRelleno& e, uint32_t n, const PuntoEntero* esquinas, uint8_t* destino8,
                               int32_t pitch, uint32_t color);

    // Linear texture layout, once per primitive after the texture width and height (in
    // mascaraU, mascaraV), du, dv, dudy and dvdy are stored: turns width and height into the
    // coordinate masks (so they must be stored again before the next call), doubles the steps
    // for the paired fillers and, for a filter level n > 0, sets the tap offsets to the steps
    // shifted right by n - 1.
    static void PreparaTextura(GEEstadoRelleno& e, int32_t nivelFiltro);
    // Banded layout, same calling point: the packed masks, steps and tap offsets; mascaraU and
    // mascaraV (width and height) are left as they are.
    static void PreparaTexturaBandas(GEEstadoRelleno& e, int32_t nivelFiltro);

    // Edge walking, shared with the other rasterisers: the edge from (xa, ya) to (xb, yb) on its
    // first sampled row, and its step to the next row (inline: every rasteriser's walk takes it
    // twice a row).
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

inline void GERaster::PasaBorde(BordePoligono& b)
{
    // Held within +-2^30: an edge of a polygon that is not convex may walk on past its corner
    // for many rows, and must not overflow while the canvas clips what it draws.
    const bool alternativo = std::signbit(b.error);
    const int64_t x = int64_t(b.x) + (alternativo ? b.pasoAlt : b.paso);
    b.x = static_cast<int32_t>(std::clamp<int64_t>(x, -(int64_t(1) << 30), int64_t(1) << 30));
    if (alternativo)
        b.error += b.errorSuma;
    else
        b.error -= b.errorResta;
}
