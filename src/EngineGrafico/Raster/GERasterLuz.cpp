// Lit polygons: a light's footprint shows the background picture under it as if lit. The
// texture holds weights in 32nds, and every pixel becomes the blend of itself and the background
// pixel at the same place, which the view's renderer copies into a buffer the size of the
// clipped polygon. One weight is fetched per aligned pixel pair.
#include "EngineGrafico/Raster/GERaster.h"

#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Raster/GECopiaFondo.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEMascaraOclusion.h"
#include "EngineGrafico/Raster/GERasterMarco.h"
#include "EngineGrafico/Raster/GERasterTexturaComun.h"
#include "EngineGrafico/Objetos3D/GETextura.h"

#include <cmath>
#include <cstring>

using namespace ge_raster;

namespace {

// The weight under (u, v), wrapped to the texture's size and read in the texture's own layout
// (so that it never reads outside the texture, whatever its place in its page), at most 32.
struct Pesos {
    const uint8_t* texeles;
    uint32_t mascaraU, mascaraV;
    bool bandas;
    uint32_t Peso(uint32_t u, uint32_t v) const
    {
        const uint32_t c = (u >> 16) & mascaraU, r = (v >> 16) & mascaraV;
        const uint32_t w = texeles[bandas ? (r >> 3) * 2048 + c * 8 + (r & 7) : r * 256 + c];
        return w < 32 ? w : 32;
    }
};

inline uint16_t Mezcla(uint16_t pixel, uint16_t fondo, uint32_t w)
{
    return static_cast<uint16_t>(MezclaColor565Con(pixel, fondo, w));
}

// One span of c pixels from `d`, the background from `f`; with a coverage row, pixel i is drawn
// only when its byte (at (z + i dz) >> 16) is 0.
template <bool Mascara>
void SpanLuz(const GEEstadoRelleno& e, const Pesos& pesos, uint16_t* d, const uint16_t* f, int32_t c, int32_t z,
             int32_t dz)
{
    uint32_t u = uint32_t(e.u), v = uint32_t(e.v);
    const uint32_t du = uint32_t(e.du), dv = uint32_t(e.dv);
    int32_t i = 0;  // pixel index within the span, for the coverage bytes
    auto visible = [&](int32_t k) { return !Mascara || FilaMascara[(z + int64_t(k) * dz) >> 16] == 0; };
    auto uno = [&] {
        const uint32_t w = pesos.Peso(u, v);
        if (w != 0 && visible(i)) *d = Mezcla(*d, *f, w);
        u += du;
        v += dv;
        ++d, ++f, ++i;
    };
    if (c <= 0) return;
    if ((reinterpret_cast<uintptr_t>(d) & 3) != 0) {
        uno();
        --c;
    }
    for (; c >= 2; c -= 2) {
        const uint32_t w = pesos.Peso(u, v);
        const bool v0 = visible(i), v1 = visible(i + 1);
        if (w == 32 && v0 && v1) {
            std::memcpy(d, f, 4);
        } else if (w != 0) {
            if (v0) d[0] = w == 32 ? f[0] : Mezcla(d[0], f[0], w);
            if (v1) d[1] = w == 32 ? f[1] : Mezcla(d[1], f[1], w);
        }
        u += 2 * du;
        v += 2 * dv;
        d += 2, f += 2, i += 2;
    }
    if (c == 1) uno();
}

// The common part of the four lit fills; `copia` fills the background buffer (whose pixel (0, 0)
// is the clipped rectangle's top-left pixel) and `fila` draws one row given the span's first
// column, count, and canvas and buffer pointers.
template <class FnCopia, class FnFila>
void PintaLuz(const GELienzo& l, const MarcoPoligono& m, int32_t n, const PuntoPantalla* p,
              const RegistroTexturaPoligono* uv, const GETextura& t, FnCopia copia, FnFila fila)
{
    GEEstadoRelleno e;
    if (uv == nullptr || !PreparaTexturaPoligono(e, n, p, uv, t)) return;
    e.dz = 65536;
    if ((t.flags & GETextura::kEntrelazada) != 0)
        GERaster::PreparaTexturaBandas(e, 0);
    else
        GERaster::PreparaTextura(e, 0);
    GEImagenBitmap fondo;
    if (fondo.Crea(m.recorte.ancho, m.recorte.alto, 16) != 0) return;
    copia(fondo);
    const Pesos pesos{t.texels, uint32_t(t.ancho - 1), uint32_t(t.alto - 1), (t.flags & GETextura::kEntrelazada) != 0};
    CoordenadasSpan coords(m.x0);
    AtributosUV at{e, uv};
    int32_t filaFondo = 0;
    PintaFilas(e, l, m, n, p, at, [&](int32_t y, uint16_t* filaPtr, int32_t x, int32_t c) {
        coords.Pon(e);
        if (filaFondo < m.recorte.alto && c > 0) {
            const uint16_t* f =
                reinterpret_cast<const uint16_t*>(fondo.GetDatos() + fondo.GetTablaFilas()[filaFondo]) + (x - m.x0);
            fila(e, pesos, y, x, c, filaPtr + x, f);
        }
        ++filaFondo;
    });
}

}  // namespace

void GERaster::PintaPoligonoLuz(const GELienzo& l, int32_t cuenta, const PuntoPantalla* puntos,
                                const RegistroTexturaPoligono* uv, const GETextura& textura, GECopiaFondo& render,
                                const PuntoPantalla& fondo)
{
    MarcoPoligono m;
    if (!PreparaMarco(l, cuenta, puntos, false, m) || !std::isfinite(fondo.x) || !std::isfinite(fondo.y)) return;
    PintaLuz(
        l, m, cuenta, puntos, uv, textura,
        [&](GEImagen& img) {
            render.CopiaFondo(img, Trunca(std::floor(fondo.x)) + m.cortadoX, Trunca(std::floor(fondo.y)) + m.cortadoY,
                              m.recorte.ancho, m.recorte.alto, 0);
        },
        [](const GEEstadoRelleno& e, const Pesos& pesos, int32_t, int32_t, int32_t c, uint16_t* d, const uint16_t* f) {
            SpanLuz<false>(e, pesos, d, f, c, 0, 65536);
        });
}

void GERaster::PintaPoligonoLuzMascara(const GELienzo& l, int32_t cuenta, const PuntoPantalla* puntos,
                                       const RegistroTexturaPoligono* uv, const GETextura& textura,
                                       GECopiaFondo& render, const PuntoPantalla& fondo, GEMascaraOclusion& mascara)
{
    MarcoPoligono m;
    if (!PreparaMarco(l, cuenta, puntos, false, m) || !std::isfinite(fondo.x) || !std::isfinite(fondo.y)) return;
    if (RunDemasiadoLargo(m.recorte.ancho, DesplazamientoNivel(mascara))) return;
    PintaLuz(
        l, m, cuenta, puntos, uv, textura,
        [&](GEImagen& img) {
            render.CopiaFondo(img, Trunca(std::floor(fondo.x)) + m.cortadoX, Trunca(std::floor(fondo.y)) + m.cortadoY,
                              m.recorte.ancho, m.recorte.alto, 0);
        },
        [&](const GEEstadoRelleno& e, const Pesos& pesos, int32_t y, int32_t x, int32_t c, uint16_t* d,
            const uint16_t* f) {
            // The mask is placed at the polygon's bounding rectangle.
            if (mascara.RellenaFila(y - m.ymin, x - m.xmin, c, FilaMascara, 0) != 0) return;
            SpanLuz<true>(e, pesos, d, f, c, 0, 65536);
        });
}

namespace {

// The background position and step of the scaled lit fills: k = 65536 / scale background
// sixteenths-of-a-pixel per canvas pixel.
bool PreparaLuzEscalada(const PuntoPantalla& fondo, const PuntoPantalla& origen, float escala, float& k)
{
    if (!std::isfinite(fondo.x) || !std::isfinite(fondo.y) || !std::isfinite(origen.x) || !std::isfinite(origen.y))
        return false;
    if (!(escala > 0.0f) || !std::isfinite(escala)) return false;
    k = 65536.0f / escala;
    return k < 2147483520.0f;
}

void CopiaEscalada(GECopiaFondo& render, GEImagen& img, const MarcoPoligono& m, const PuntoPantalla& fondo,
                   const PuntoPantalla& origen, float k)
{
    const float x = static_cast<float>(Trunca(fondo.x)) +
                    static_cast<float>(Trunca((static_cast<float>(m.x0) - origen.x) * k)) / 65536.0f;
    const float y = static_cast<float>(Trunca(fondo.y)) +
                    static_cast<float>(Trunca((static_cast<float>(std::max(m.ymin, 0)) - origen.y) * k)) / 65536.0f;
    render.CopiaFondoEscalado(img, x, y, m.recorte.ancho, m.recorte.alto, 0, Trunca(k));
}

}  // namespace

void GERaster::PintaPoligonoLuzEscalado(const GELienzo& l, int32_t cuenta, const PuntoPantalla* puntos,
                                        const RegistroTexturaPoligono* uv, const GETextura& textura,
                                        GECopiaFondo& render, const PuntoPantalla& fondo, const PuntoPantalla& origen,
                                        float escala)
{
    MarcoPoligono m;
    float k;
    if (!PreparaMarco(l, cuenta, puntos, true, m) || !PreparaLuzEscalada(fondo, origen, escala, k)) return;
    PintaLuz(
        l, m, cuenta, puntos, uv, textura, [&](GEImagen& img) { CopiaEscalada(render, img, m, fondo, origen, k); },
        [](const GEEstadoRelleno& e, const Pesos& pesos, int32_t, int32_t, int32_t c, uint16_t* d, const uint16_t* f) {
            SpanLuz<false>(e, pesos, d, f, c, 0, 65536);
        });
}

void GERaster::PintaPoligonoLuzMascaraEscalado(const GELienzo& l, int32_t cuenta, const PuntoPantalla* puntos,
                                               const RegistroTexturaPoligono* uv, const GETextura& textura,
                                               GECopiaFondo& render, const PuntoPantalla& fondo,
                                               const PuntoPantalla& origen, float escala, GEMascaraOclusion& mascara)
{
    MarcoPoligono m;
    float k, kMascara;
    int32_t paso;
    if (!PreparaMarco(l, cuenta, puntos, true, m) || !PreparaLuzEscalada(fondo, origen, escala, k)) return;
    if (!PreparaEscala(m, origen, escala, mascara, kMascara, paso)) return;
    int64_t filaMasc = Trunca((static_cast<float>(std::max(m.ymin, 0)) - origen.y) * kMascara * 65536.0f);
    PintaLuz(
        l, m, cuenta, puntos, uv, textura, [&](GEImagen& img) { CopiaEscalada(render, img, m, fondo, origen, k); },
        [&](const GEEstadoRelleno& e, const Pesos& pesos, int32_t y, int32_t x, int32_t c, uint16_t* d,
            const uint16_t* f) {
            const int32_t filaM = static_cast<int32_t>((filaMasc + int64_t(y - std::max(m.ymin, 0)) * paso) >> 16);
            const int32_t run = static_cast<int32_t>(std::ceil(static_cast<float>(c + 1) * kMascara)) + 1;
            const int32_t pos = Trunca((static_cast<float>(x + 1) - origen.x) * kMascara * 65536.0f);
            if (mascara.RellenaFila(filaM, pos >> 16, run, FilaMascara, 0) != 0) return;
            SpanLuz<true>(e, pesos, d, f, c, pos & 0xFFFF, paso);
        });
}
