#include "EngineGrafico/Objetos3D/GEParteClima.h"

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GELienzoBloqueo.h"
#include "EngineGrafico/Grafico2D/GEPixelModo.h"
#include "EngineGrafico/Grafico2D/GEMascaraOclusion.h"
#include "EngineGrafico/Objetos3D/GEReferenciaOrden.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "EngineGrafico/Raster/GEEstadoRelleno.h"

#include <algorithm>
#include <cmath>

namespace {

// The pixels a segment touches, as a rectangle.
GERect RectSegmento(const float e[4])
{
    const int32_t x0 = SueloPantalla(std::min(e[0], e[2])), x1 = SueloPantalla(std::max(e[0], e[2]));
    const int32_t y0 = SueloPantalla(std::min(e[1], e[3])), y1 = SueloPantalla(std::max(e[1], e[3]));
    auto largo = [](int32_t a, int32_t b) { return int32_t(std::min<int64_t>(int64_t(b) - a + 1, INT32_MAX)); };
    return {x0, y0, largo(x0, x1), largo(y0, y1)};
}

// Cuts the segment p0 + t (p1 - p0), t in [0, 1], to the box [0, ancho] x [0, alto]; false when
// nothing is left.
bool RecortaSegmento(double p[4], double ancho, double alto)
{
    double t0 = 0.0, t1 = 1.0;
    const double dx = p[2] - p[0], dy = p[3] - p[1];
    const double q[4][2] = {{-dx, p[0]}, {dx, ancho - p[0]}, {-dy, p[1]}, {dy, alto - p[1]}};
    for (const auto& [d, lim] : q) {
        if (d == 0.0) {
            if (lim < 0.0) return false;
            continue;
        }
        const double t = lim / d;
        if (d < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const double x0 = p[0], y0 = p[1];
    p[0] = x0 + t0 * dx;
    p[1] = y0 + t0 * dy;
    p[2] = x0 + t1 * dx;
    p[3] = y0 + t1 * dy;
    return std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]) && std::isfinite(p[3]);
}

// A pixel of the line over the one below in a drawing mode (1 to 5).
uint32_t PixelLinea(uint32_t modo, uint32_t s, uint32_t d)
{
    switch (modo) {
    case 2: return ge_blit::Opaco<2, false>(s, d);
    case 3:
    case 4: return ge_blit::Opaco<3, false>(s, d);
    case 5: return ge_blit::Opaco<5, false>(s, d);
    default: return s;
    }
}

}  // namespace

int32_t GEParteClima::Crea(const float a[3], const float b[3], bool esSolido, int32_t rojo, int32_t verde, int32_t azul,
                           uint32_t estiloLinea, bool enCapa)
{
    Reinicia();
    for (int i = 0; i < 3; ++i) {
        desde[i] = a[i];
        hasta[i] = b[i];
    }
    solido = esSolido;
    color[0] = rojo;
    color[1] = verde;
    color[2] = azul;
    estilo = estiloLinea;
    capa = enCapa;
    return 0;
}

void GEParteClima::CalculaVista(int32_t vista, const ContextoVista& contexto, const float*, int32_t, const EscalaVista&,
                                int32_t)
{
    if (!IsVistaValida(vista)) return;
    rectVista[vista].ancho = 0;
    if (!IsMostrada() || contexto.transformacion == nullptr) return;
    float* e = enVista[vista];
    const float a[3] = {desde[0] + desplazamiento[0], desde[1] + desplazamiento[1], desde[2] + desplazamiento[2]};
    const float b[3] = {hasta[0] + desplazamiento[0], hasta[1] + desplazamiento[1], hasta[2] + desplazamiento[2]};
    contexto.transformacion->Proyecta(e, a);
    contexto.transformacion->Proyecta(e + 2, b);
    rectVista[vista] = RectSegmento(e);
}

bool GEParteClima::Prepara(GELienzo& lienzo, int32_t vista, const ContextoVista&, const OrigenVista& o, uint32_t, bool)
{
    if (!IsVistaValida(vista)) return false;
    rectDibujo[vista].ancho = 0;
    if (!IsMostrada() || rectVista[vista].ancho <= 0) return false;
    float* c = enLienzo[vista];
    for (int i = 0; i < 4; i += 2) {
        c[i] = (enVista[vista][i] - o.x) * o.zoom;
        c[i + 1] = (enVista[vista][i + 1] - o.y) * o.zoom;
    }
    rectDibujo[vista] = RectSegmento(c);
    return IsRectsSolapados(rectDibujo[vista], {0, 0, lienzo.ancho, lienzo.alto});
}

void GEParteClima::Pinta(GELienzo& lienzo, int32_t vista, const ContextoVista&, const OrigenVista&,
                         GEMascaraOclusion* mascara)
{
    if (!IsVistaValida(vista) || !IsMostrada() || rectDibujo[vista].ancho <= 0) return;
    const GERect& r = rectDibujo[vista];
    const float* c = enLienzo[vista];
    // Pixel centres: the pixel (x, y) holds the points [x, x + 1) x [y, y + 1).
    double p[4] = {std::floor(c[0]) + 0.5, std::floor(c[1]) + 0.5, std::floor(c[2]) + 0.5, std::floor(c[3]) + 0.5};
    const double x0 = p[0], y0 = p[1];
    if (!RecortaSegmento(p, lienzo.ancho, lienzo.alto)) return;
    const bool enmascarado = mascara != nullptr && mascara->IsActiva() &&
                             !RunDemasiadoLargo(1, int32_t(std::clamp<int64_t>(-int64_t(mascara->nivelBase), -32, 32)));
    const uint32_t color = lienzo.GetColor(this->color[0], this->color[1], this->color[2]);
    const uint32_t modo = estilo & 15;
    BloqueoLienzo bloqueo(lienzo.superficie);
    if (!bloqueo) return;
    // One pixel per step along the longer axis; the dotted pattern counts from the line's start,
    // so that cutting the line at the canvas does not move it.
    const double pasos = std::max(std::fabs(p[2] - p[0]), std::fabs(p[3] - p[1]));
    const int64_t primero = int64_t(std::floor(std::max(std::fabs(p[0] - x0), std::fabs(p[1] - y0))));
    const int64_t n = int64_t(pasos) + 1;
    for (int64_t i = 0; i < n; ++i) {
        if (!solido && ((primero + i) & 1)) continue;
        const double t = n > 1 ? double(i) / double(n - 1) : 0.0;
        const int32_t x = int32_t(std::floor(p[0] + (p[2] - p[0]) * t));
        const int32_t y = int32_t(std::floor(p[1] + (p[3] - p[1]) * t));
        if (x < 0 || x >= lienzo.ancho || y < 0 || y >= lienzo.alto) continue;
        uint8_t cobertura = 0;
        if (enmascarado) {
            FilaMascara[0] = 0;
            if (mascara->RellenaFila(y - r.y, x - r.x, 1, FilaMascara, 0) != 0) continue;
            cobertura = FilaMascara[0];
        }
        if (cobertura >= 2) continue;
        uint16_t* d = bloqueo.Pixel(lienzo.x + x, lienzo.y + y);
        uint32_t nuevo = PixelLinea(modo, color, *d);
        // The soft border of a mask lets half of the line through.
        if (cobertura == 1) nuevo = MediaColor565(nuevo, *d);
        *d = uint16_t(nuevo);
    }
}
