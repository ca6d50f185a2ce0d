// What the textured and lit polygon fills on a canvas share: the texture state of a polygon and
// the coordinates of each span's first pixel when the canvas cuts the span on the left.
#pragma once

#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Raster/GERasterMarco.h"
#include "EngineGrafico/Objetos3D/GETextura.h"

#include <cstdint>

namespace ge_raster {

// Palette row (shade level 0, brought up to date), texels, size and gradients of a polygon's
// texture, from corners 0, 1 and n - 1. False for a texture the fillers cannot address.
inline bool PreparaTexturaPoligono(GEEstadoRelleno& e, int32_t n, const PuntoPantalla* p,
                                   const RegistroTexturaPoligono* uv, const GETextura& t)
{
    if (t.texels == nullptr || t.paleta == nullptr || !TamTexturaValido(t.ancho) || !TamTexturaValido(t.alto))
        return false;
    const uint16_t* fila = t.paleta->ActualizaNivel(0);
    if (fila == nullptr || t.paleta->GetNumColores() < 256) return false;
    e.paleta = fila;
    e.texeles = t.texels;
    e.mascaraU = t.ancho;
    e.mascaraV = t.alto;
    const PuntoPantalla &p0 = p[0], &p1 = p[1], &pl = p[n - 1];
    const float e1x = p1.x - p0.x, e1y = p1.y - p0.y, e2x = pl.x - p0.x, e2y = pl.y - p0.y;
    const float inv = 1.0f / (e2x * e1y - e2y * e1x);
    GradientesUV(e, uv[0].u, uv[1].u, uv[n - 1].u, uv[0].v, uv[1].v, uv[n - 1].v, e1x, e1y, e2x, e2y, inv);
    return true;
}

// The texture coordinates of a span's first pixel. On a row whose start edge lies at or right
// of the canvas's first drawable column x0 they are the edge's own; on the first row where it
// lies left of x0 they are moved along the row to x0, and on the following rows left of x0 they
// go straight down column x0 by the per-row steps.
class CoordenadasSpan {
public:
    explicit CoordenadasSpan(int32_t x0) : x0(x0) {}
    void Pon(GEEstadoRelleno& e)
    {
        const BordePoligono& b = e.inicio;
        if (b.x >= x0) {
            e.u = b.uBorde;
            e.v = b.vBorde;
            enColumna = false;
            return;
        }
        if (!enColumna) {
            const uint32_t d = uint32_t(x0) - uint32_t(b.x);
            uc = uint32_t(b.uBorde) + d * uint32_t(e.du);
            vc = uint32_t(b.vBorde) + d * uint32_t(e.dv);
            enColumna = true;
        }
        e.u = int32_t(uc);
        e.v = int32_t(vc);
        uc += uint32_t(e.dudy);
        vc += uint32_t(e.dvdy);
    }

private:
    int32_t x0;
    bool enColumna = false;
    uint32_t uc = 0, vc = 0;
};

}  // namespace ge_raster
