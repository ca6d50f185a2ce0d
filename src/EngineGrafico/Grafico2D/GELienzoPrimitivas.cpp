// The canvas's drawing without images: fills, points, lines, outlines, the cylinder and the fade.
#include "EngineGrafico/Grafico2D/GELienzo.h"

#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GELienzoBloqueo.h"
#include "EngineGrafico/Grafico2D/GENucleosPixel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A run of pixels by the rule of a mode: written per mode so that each loop is branch-free.
template <int M>
void RellenaSpan(uint16_t* d, int32_t n, uint32_t c)
{
    for (int32_t i = 0; i < n; ++i) {
        if constexpr (M == 1)
            d[i] = static_cast<uint16_t>(c);
        else if constexpr (M == 3)
            d[i] = static_cast<uint16_t>(MediaColor565(c, d[i]));
        else if constexpr (M == 5)
            d[i] = static_cast<uint16_t>(SumaColor565(c, d[i]));
        else
            d[i] = static_cast<uint16_t>(RestaColor565(c, d[i]));
    }
}

using FuncionSpan = void (*)(uint16_t*, int32_t, uint32_t);

FuncionSpan SpanDeModo(uint32_t modo)
{
    switch (modo & 15) {
    case 1: return &RellenaSpan<1>;
    case 3: return &RellenaSpan<3>;
    case 5: return &RellenaSpan<5>;
    default: return &RellenaSpan<0>;
    }
}

// A vertical run: the same rule, one pixel per row.
void RellenaColumna(uint8_t* p, int32_t pitch, int32_t n, uint32_t c, uint32_t modo)
{
    const FuncionSpan span = SpanDeModo(modo);
    for (int32_t i = 0; i < n; ++i, p += pitch) span(reinterpret_cast<uint16_t*>(p), 1, c);
}

}  // namespace

void GELienzo::RellenaRect(const GERect& rect, uint32_t color, uint32_t modo)
{
    GERect r;
    int32_t cx, cy;
    if (rect.ancho <= 0 || rect.alto <= 0 || !Recorta(r, cx, cy, rect)) return;
    BloqueoLienzo b(superficie);
    if (!b) return;
    const FuncionSpan span = SpanDeModo(modo);
    for (int32_t f = 0; f < r.alto; ++f) span(b.Pixel(r.x, r.y + f), r.ancho, color);
}

void GELienzo::RellenaFuera(const GERect& rect, uint32_t color, uint32_t modo)
{
    GERect r;
    int32_t cx, cy;
    if (rect.ancho <= 0 || rect.alto <= 0 || !Recorta(r, cx, cy, rect)) {
        RellenaRect({0, 0, ancho, alto}, color, modo);
        return;
    }
    r.x -= x;
    r.y -= y;
    const int32_t g = r.y + r.alto, d = r.x + r.ancho;
    if (r.y > 0) RellenaRect({0, 0, ancho, r.y}, color, modo);
    if (g < alto) RellenaRect({0, g, ancho, alto - g}, color, modo);
    if (r.x > 0) RellenaRect({0, r.y, r.x, g - r.y}, color, modo);
    if (d < ancho) RellenaRect({d, r.y, ancho - d, g - r.y}, color, modo);
}

void GELienzo::PintaPunto(int32_t px, int32_t py, uint32_t color, uint32_t modo)
{
    if (py < 0 || py >= alto || px < 0 || px >= ancho) return;
    BloqueoLienzo b(superficie);
    if (!b) return;
    // One pixel by the rule of the mode in place (weather draws thousands a frame).
    uint16_t* d = b.Pixel(x + px, y + py);
    switch (modo & 15) {
    case 1: *d = static_cast<uint16_t>(color); break;
    case 3: *d = static_cast<uint16_t>(MediaColor565(color, *d)); break;
    case 5: *d = static_cast<uint16_t>(SumaColor565(color, *d)); break;
    default: *d = static_cast<uint16_t>(RestaColor565(color, *d)); break;
    }
}

namespace {
// A run of n pixels from p (n < 0 runs backwards) clipped to [0, limite): its start and length,
// false when nothing is left. Wide arithmetic, so no pair of 32-bit inputs overflows.
bool RecortaTramo(int32_t p, int32_t n, int32_t limite, int64_t& a, int64_t& largo)
{
    a = p;
    largo = n;
    if (largo < 0) {
        a += largo;
        largo = -largo;
    }
    if (a < 0) {
        largo += a;
        a = 0;
    }
    if (a + largo > limite) largo = limite - a;
    return largo >= 1;
}
}  // namespace

void GELienzo::PintaLineaH(int32_t px, int32_t py, int32_t n, uint32_t color, uint32_t modo)
{
    if (py < 0 || py >= alto) return;
    int64_t a, largo;
    if (!RecortaTramo(px, n, ancho, a, largo)) return;
    BloqueoLienzo b(superficie);
    if (b) SpanDeModo(modo)(b.Pixel(x + int32_t(a), y + py), int32_t(largo), color);
}

void GELienzo::PintaLineaV(int32_t px, int32_t py, int32_t n, uint32_t color, uint32_t modo)
{
    if (px < 0 || px >= ancho) return;
    int64_t a, largo;
    if (!RecortaTramo(py, n, alto, a, largo)) return;
    BloqueoLienzo b(superficie);
    if (b)
        RellenaColumna(reinterpret_cast<uint8_t*>(b.Pixel(x + px, y + int32_t(a))), b.Pitch(), int32_t(largo), color,
                       modo);
}

namespace {

// Moves one end of a line onto the border its clipping code names, sliding along the line
// (integer division toward zero, wide enough for any pair of 32-bit ends).
void RecortaExtremo(int64_t& px, int64_t& py, int32_t codigo, int64_t dx, int64_t dy, int32_t ancho, int32_t alto,
                    bool ejeX)
{
    if (ejeX) {
        const int64_t t = (codigo & GELienzo::RECORTE_IZQ) ? -px : ancho - px;
        px += t;
        if (dx != 0) py += static_cast<int64_t>(static_cast<__int128>(t) * dy / dx);
    } else {
        const int64_t t = (codigo & GELienzo::RECORTE_ARR) ? -py : alto - py;
        py += t;
        if (dy != 0) px += static_cast<int64_t>(static_cast<__int128>(t) * dx / dy);
    }
}

int64_t Codigo(const GELienzo& l, int64_t px, int64_t py)
{
    int32_t c = 0;
    if (px < 0)
        c |= GELienzo::RECORTE_IZQ;
    else if (px >= l.ancho)
        c |= GELienzo::RECORTE_DER;
    if (py < 0)
        c |= GELienzo::RECORTE_ARR;
    else if (py >= l.alto)
        c |= GELienzo::RECORTE_ABA;
    return c;
}

}  // namespace

void GELienzo::PintaLinea(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t color, uint32_t)
{
    const int64_t dx = int64_t(x1) - x0, dy = int64_t(y1) - y0;
    if (dx == 0 && dy == 0) return;
    int64_t ax = x0, ay = y0, bx = x1, by = y1;
    int64_t c0 = Codigo(*this, ax, ay), c1 = Codigo(*this, bx, by);
    if (c0 & c1) return;
    if (c0 | c1) {
        // One pass of clipping against the borders; what is left outside is clamped below.
        if (c0 & (RECORTE_IZQ | RECORTE_DER)) {
            RecortaExtremo(ax, ay, int32_t(c0), dx, dy, ancho, alto, true);
            c0 = Codigo(*this, ax, ay);
        }
        if (c1 & (RECORTE_IZQ | RECORTE_DER)) {
            RecortaExtremo(bx, by, int32_t(c1), dx, dy, ancho, alto, true);
            c1 = Codigo(*this, bx, by);
        }
        if (c0 & (RECORTE_ARR | RECORTE_ABA)) RecortaExtremo(ax, ay, int32_t(c0), dx, dy, ancho, alto, false);
        if (c1 & (RECORTE_ARR | RECORTE_ABA)) RecortaExtremo(bx, by, int32_t(c1), dx, dy, ancho, alto, false);
    }
    // Surface coordinates: the start clamped inside the canvas, the (excluded) end up to one past it.
    const int64_t X0 = x + std::clamp<int64_t>(ax, 0, ancho - 1), Y0 = y + std::clamp<int64_t>(ay, 0, alto - 1);
    const int64_t X1 = x + std::clamp<int64_t>(bx, 0, ancho), Y1 = y + std::clamp<int64_t>(by, 0, alto);
    const int64_t DX = X1 - X0, DY = Y1 - Y0;
    if ((DX == 0 && DY == 0) || ancho <= 0 || alto <= 0) return;
    BloqueoLienzo b(superficie);
    if (!b) return;
    auto pon = [&](int64_t sx, int64_t sy) {
        // The stepping stays inside the clamped ends; the check only guards the canvas.
        if (sx >= x && sx < int64_t(x) + ancho && sy >= y && sy < int64_t(y) + alto)
            *b.Pixel(int32_t(sx), int32_t(sy)) = static_cast<uint16_t>(color);
    };
    if (std::llabs(DX) < std::llabs(DY)) {
        const int64_t paso = DY > 0 ? 1 : -1, inc = (DX << 16) / std::llabs(DY);
        int64_t fx = X0 << 16;
        for (int64_t sy = Y0; sy != Y1; sy += paso, fx += inc) pon(fx >> 16, sy);
    } else {
        const int64_t paso = DX > 0 ? 1 : -1, inc = (DY << 16) / std::llabs(DX);
        int64_t fy = Y0 << 16;
        for (int64_t sx = X0; sx != X1; sx += paso, fy += inc) pon(sx, fy >> 16);
    }
}

void GELienzo::PintaMarco(const GERect& r, uint32_t color, uint32_t modo)
{
    PintaLineaH(r.x, r.y, r.ancho, color, modo);
    PintaLineaH(r.x, r.y + r.alto - 1, r.ancho, color, modo);
    PintaLineaV(r.x, r.y + 1, r.alto - 2, color, modo);
    PintaLineaV(r.x + r.ancho - 1, r.y + 1, r.alto - 2, color, modo);
}

void GELienzo::PintaMarcoGrueso(const GERect& rect, uint32_t color, int32_t grosor, uint32_t modo)
{
    GERect r = rect;
    for (int32_t i = 0; i < grosor && r.ancho > 0 && r.alto > 0; ++i) {
        PintaMarco(r, color, modo);
        r = {r.x + 1, r.y + 1, r.ancho - 2, r.alto - 2};
    }
}

void GELienzo::PintaCilindro(int32_t px, int32_t py, int32_t rx, int32_t ry, int32_t h, uint32_t arriba, uint32_t lado,
                             uint32_t base, uint32_t modo)
{
    if (h < 0) {
        py += h;
        h = -h;
    }
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (int64_t(px) + rx <= 0 || int64_t(px) - rx >= ancho || int64_t(py) + ry <= 0 || int64_t(py) - ry - h >= alto)
        return;
    const int32_t s = std::max(static_cast<int32_t>(std::sqrt(double(std::max(rx, ry)))), 10);
    const int32_t n = (s + 1) & ~1;
    // Binary angles: one full turn is 2^32.
    const uint64_t pasoAngulo = (uint64_t(1) << 32) / uint64_t(n);
    constexpr double kRadianes = 6.283185307179586 / 4294967296.0;
    int32_t ax = rx, ay = 0;
    for (int32_t k = 1; k <= n; ++k) {
        const double angulo = double(uint32_t(uint64_t(k) * pasoAngulo)) * kRadianes;
        const int32_t bx = static_cast<int32_t>(rx * std::cos(angulo));
        const int32_t by = static_cast<int32_t>(ry * std::sin(angulo));
        PintaLinea(px + ax, py - h + ay, px + bx, py - h + by, arriba, modo);
        PintaLinea(px + ax, py + ay, px + bx, py + by, base, modo);
        ax = bx;
        ay = by;
    }
    PintaLineaV(px - rx, py - h + 1, h - 1, lado, modo);
    PintaLineaV(px + rx, py - h + 1, h - 1, lado, modo);
}

void GELienzo::PintaCilindroUnColor(int32_t px, int32_t py, int32_t rx, int32_t ry, int32_t h, uint32_t color,
                                    uint32_t modo)
{
    PintaCilindro(px, py, rx, ry, h, color, color, color, modo);
}

void GELienzo::FundeColor(float fraccion, uint32_t color)
{
    const float f = fraccion * 32.0f;
    const uint32_t a = AcotaOpacidad(f >= 32.0f ? 32 : f > 0.0f ? static_cast<int32_t>(f) : 0);
    if (ancho <= 0 || alto <= 0) return;
    BloqueoLienzo b(superficie);
    if (!b) return;
    // The opacity kernel mixes a source row into the canvas: a short row of the colour, low byte
    // first, serves every stretch of every row.
    constexpr int32_t kTramo = 512;
    uint8_t fuente[2 * kTramo];
    for (int32_t i = 0; i < kTramo; ++i) {
        fuente[2 * i] = static_cast<uint8_t>(color & 0xFF);
        fuente[2 * i + 1] = static_cast<uint8_t>((color >> 8) & 0xFF);
    }
    const GENucleosPixel::FuenteOpacidad mezcla = NucleosPixel().mezcla;
    for (int32_t f = 0; f < alto; ++f) {
        uint16_t* d = b.Pixel(x, y + f);
        for (int32_t i = 0; i < ancho; i += kTramo) mezcla(d + i, fuente, size_t(std::min(kTramo, ancho - i)), a);
    }
}
