// What the polygon fills on a canvas share: the frame of a polygon (corner rows, top corner,
// bounding rows and the canvas columns it may touch) and the walk of its rows from the top corner
// down, with the surface locked. The start edge may carry attributes (texture coordinates) that
// are placed when the edge is set up and stepped with it row by row.
#pragma once

#include "EngineGrafico/GELienzo.h"
#include "EngineGrafico/GEMascaraOclusion.h"
#include "EngineGrafico/GERaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ge_raster {

// Float to integer without undefined behaviour: truncation toward zero, saturated, NaN as 0.
inline int32_t Trunca(float f)
{
    if (!(f == f)) return 0;
    if (f >= 2147483520.0f) return INT32_MAX;
    if (f <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(f);
}

inline uint32_t Doble(uint32_t color) { return (color & 0xFFFF) | (color << 16); }

// What every fill computes before walking: the floor of each corner's y, the top corner, the
// bounding rows and the drawable columns of the canvas.
struct MarcoPoligono {
    int32_t fy[GERaster::MAX_ESQUINAS];
    int32_t arriba = 0;
    int32_t xmin = 0, xmax = 0;
    int32_t ymin = 0, ymax = 0;
    int32_t x0 = 0, x1 = 0, yFin = 0;
    GERect recorte;
    int32_t cortadoX = 0, cortadoY = 0;  // columns and rows the canvas cut at the left and top
};

// False when nothing is to be drawn: a bad corner count or coordinate, or a bounding rectangle
// that the canvas clips away. `en16` takes the integer parts through 16.16 values, as the fills
// with a scaled mask do.
inline bool PreparaMarco(const GELienzo& l, int32_t n, const PuntoPantalla* p, bool en16, MarcoPoligono& m)
{
    if (n < 1 || n > GERaster::MAX_ESQUINAS || p == nullptr) return false;
    for (int32_t i = 0; i < n; ++i) {
        const float x = p[i].x, y = p[i].y;
        if (!(std::fabs(x) <= GERaster::MAX_COORDENADA) || !(std::fabs(y) <= GERaster::MAX_COORDENADA)) return false;
        int32_t fx, fy;
        if (en16) {
            fx = static_cast<int32_t>(static_cast<int64_t>(std::floor(double(x * 65536.0f))) >> 16);
            fy = static_cast<int32_t>(static_cast<int64_t>(std::floor(double(y * 65536.0f))) >> 16);
        } else {
            fx = static_cast<int32_t>(std::floor(x));
            fy = static_cast<int32_t>(std::floor(y));
        }
        m.fy[i] = fy;
        if (i == 0 || fy < m.ymin) {
            m.ymin = fy;
            m.arriba = i;
        }
        if (i == 0 || fy > m.ymax) m.ymax = fy;
        if (i == 0 || fx < m.xmin) m.xmin = fx;
        if (i == 0 || fx > m.xmax) m.xmax = fx;
    }
    if (!l.Recorta(m.recorte, m.cortadoX, m.cortadoY, {m.xmin, m.ymin, m.xmax - m.xmin, m.ymax - m.ymin})) return false;
    m.x0 = std::max(m.xmin, 0);
    m.x1 = std::min(m.xmax, l.ancho);
    m.yFin = std::min(m.ymax, l.alto);
    return true;
}

// The start edge of the flat fills carries nothing.
struct SinAtributos {
    void Inicia(float, float, const BordePoligono&) {}
    void Paso(bool) {}
};

// Texture coordinates on the start edge: placed at the sample point of the edge's first pixel
// (column x + 1 on the first sampled height) from the corner the edge leaves, then stepped per
// row by the normal or the alternative step that the edge itself took.
struct AtributosUV {
    float ua = 0, va = 0;  // the coordinates of the corner the edge leaves, set before Inicia
    void Inicia(float xa, float ya, const BordePoligono& b);
    void Paso(bool alternativo);
};

// Starts the texture coordinates of the start edge (shared by every textured rasteriser): f is
// the height from the corner to the first sample (1 when the corner lies on a whole row), dx the
// width from the corner to the first pixel's sample column.
inline void IniciaBordeUV(BordePoligono& b, float ua, float va, float f, float dx)
{
    const GEEstadoRelleno& e = g_EstadoRelleno;
    b.uBorde = Trunca(ua + f * e.dudyF + dx * e.dudxF);
    b.vBorde = Trunca(va + f * e.dvdyF + dx * e.dvdxF);
    b.pasoU = static_cast<int32_t>(uint32_t(e.dudy) + uint32_t(b.paso) * uint32_t(e.du));
    b.pasoV = static_cast<int32_t>(uint32_t(e.dvdy) + uint32_t(b.paso) * uint32_t(e.dv));
    const bool mas = b.pasoAlt == b.paso + 1;
    b.pasoUAlt = static_cast<int32_t>(mas ? uint32_t(b.pasoU) + uint32_t(e.du) : uint32_t(b.pasoU) - uint32_t(e.du));
    b.pasoVAlt = static_cast<int32_t>(mas ? uint32_t(b.pasoV) + uint32_t(e.dv) : uint32_t(b.pasoV) - uint32_t(e.dv));
}

inline void PasaBordeUV(BordePoligono& b, bool alternativo)
{
    b.uBorde = static_cast<int32_t>(uint32_t(b.uBorde) + uint32_t(alternativo ? b.pasoUAlt : b.pasoU));
    b.vBorde = static_cast<int32_t>(uint32_t(b.vBorde) + uint32_t(alternativo ? b.pasoVAlt : b.pasoV));
}

// Height from a corner to the first sampled height of an edge leaving it: 1 on a whole row.
inline float AlturaPrimeraMuestra(float ya)
{
    const float y = std::ceil(ya);
    return y == ya ? 1.0f : y - ya;
}

inline void AtributosUV::Inicia(float xa, float ya, const BordePoligono& b)
{
    IniciaBordeUV(g_EstadoRelleno.inicio, ua, va, AlturaPrimeraMuestra(ya), static_cast<float>(b.x + 1) - xa);
}

inline void AtributosUV::Paso(bool alternativo) { PasaBordeUV(g_EstadoRelleno.inicio, alternativo); }

// One side of the polygon: the start edge walks the corners forward, the end edge backward.
struct Lado {
    int32_t objetivo;
    int32_t sentido;
};

// Walks the rows from the top corner down and calls fila (y, row pointer, first column, count)
// for every row at or below canvas row 0; the row pointer starts at canvas row max(ymin, 0) and
// moves one pitch per such row. `alIniciar (i)` is called when the start edge leaves corner i,
// before the edge's attributes are placed.
template <class Atributos, class FnEsquina, class FnFila>
void RecorreFilas(const MarcoPoligono& m, int32_t n, const PuntoPantalla* p, uint16_t* filaPtr, int32_t pitch,
                  Atributos& at, FnEsquina alIniciar, FnFila fila)
{
    GEEstadoRelleno& e = g_EstadoRelleno;
    Lado lados[2] = {{m.arriba, 1}, {m.arriba, n - 1}};
    BordePoligono* bordes[2] = {&e.inicio, &e.final};
    for (int32_t y = m.ymin; y < m.yFin; ++y) {
        for (int k = 0; k < 2; ++k) {
            Lado& lado = lados[k];
            if (y != m.fy[lado.objetivo]) continue;
            int32_t i = lado.objetivo;
            for (int32_t pasos = 0; pasos < n && m.fy[(i + lado.sentido) % n] == y; ++pasos) i = (i + lado.sentido) % n;
            const int32_t j = (i + lado.sentido) % n;
            lado.objetivo = j;
            GERaster::IniciaBorde(*bordes[k], p[i].x, p[i].y, p[j].x, p[j].y);
            if (k == 0) {
                alIniciar(i);
                at.Inicia(p[i].x, p[i].y, e.inicio);
            }
        }
        if (y >= 0) {
            const int32_t a = std::max(e.inicio.x, m.x0);
            const int32_t b = std::min(e.final.x, m.x1);
            fila(y, filaPtr, a, b - a);
            filaPtr += pitch;
        }
        const bool alternativo = std::signbit(e.inicio.error);
        GERaster::PasaBorde(e.inicio);
        at.Paso(alternativo);
        GERaster::PasaBorde(e.final);
    }
}

// Locks the canvas's surface for the walk; the row pointer is canvas column 0 of canvas row
// max(ymin, 0).
template <class Atributos, class FnEsquina, class FnFila>
void PintaFilas(const GELienzo& l, const MarcoPoligono& m, int32_t n, const PuntoPantalla* p, Atributos& at,
                FnEsquina alIniciar, FnFila fila)
{
    if (l.superficie == nullptr) return;
    GEVistaSuperficie* v = nullptr;
    if (l.superficie->Bloquea(v) != 0 || v == nullptr || v->pixeles == nullptr) return;
    if (v->bytesPixel == 2) {
        const int32_t pitch = v->pitch / 2;
        uint16_t* inicio = reinterpret_cast<uint16_t*>(v->pixeles + int64_t(m.recorte.y) * v->pitch) + l.x;
        RecorreFilas(m, n, p, inicio, pitch, at, alIniciar, fila);
    }
    l.superficie->Desbloquea(v);
}

template <class FnFila>
void PintaFilas(const GELienzo& l, const MarcoPoligono& m, int32_t n, const PuntoPantalla* p, FnFila fila)
{
    SinAtributos nada;
    PintaFilas(l, m, n, p, nada, [](int32_t) {}, fila);
}

// The left shift of a masked run's length at the mask's level: (-level) mod 32.
inline int32_t DesplazamientoNivel(const GEMascaraOclusion& mascara)
{
    return static_cast<int32_t>((0u - uint32_t(mascara.nivelBase)) & 31);
}

// The walk of the masked fills with the mask at scale 1, its pixel (0, 0) at canvas (ox, oy):
// `fila (y, x, count)` prepares each drawn row (pointer, count and whatever else its fillers
// read); then, for a row with pixels, the mask fills the coverage row and A draws through it, or,
// when the mask answers non-zero, B draws the whole run (nothing without B).
template <class Atributos, class FnEsquina, class FnFila>
void PintaFilasMascara(const GELienzo& l, const MarcoPoligono& m, int32_t n, const PuntoPantalla* p, Atributos& at,
                       FnEsquina alIniciar, int32_t ox, int32_t oy, GEMascaraOclusion& mascara, PintorRelleno a,
                       PintorRelleno b, FnFila fila)
{
    GEEstadoRelleno& e = g_EstadoRelleno;
    PintaFilas(l, m, n, p, at, alIniciar, [&](int32_t y, uint16_t* filaPtr, int32_t x, int32_t cuenta) {
        e.destino = filaPtr + x;
        e.cuenta = cuenta;
        fila(y, x, cuenta);
        if (cuenta <= 0) return;
        e.z = 0;
        e.filaMascara = FilaMascara;
        if (mascara.RellenaFila(int32_t(int64_t(y) - oy), int32_t(int64_t(x) - ox), cuenta, FilaMascara, 0) != 0) {
            if (b != nullptr) b();
        } else {
            a();
        }
    });
}

// The masked walk with the mask at a scale (k mask pixels per canvas pixel, `paso` = trunc(k x
// 65536), the caller's `dz`): the mask row position (16.16) starts at the first drawn row and
// advances by `paso` per row; each run asks the mask for ceil((n + 1) k) + 1 pixels from the
// integer part of trunc((x + 1 - origin x) k 65536), whose fraction starts `z`.
template <class Atributos, class FnEsquina, class FnFila>
void PintaFilasMascaraEscalada(const GELienzo& l, const MarcoPoligono& m, int32_t n, const PuntoPantalla* p,
                               Atributos& at, FnEsquina alIniciar, const PuntoPantalla& origen, float k, int32_t paso,
                               GEMascaraOclusion& mascara, PintorRelleno a, PintorRelleno b, FnFila fila)
{
    GEEstadoRelleno& e = g_EstadoRelleno;
    int64_t filaMasc = Trunca((static_cast<float>(std::max(m.ymin, 0)) - origen.y) * k * 65536.0f);
    PintaFilas(l, m, n, p, at, alIniciar, [&](int32_t y, uint16_t* filaPtr, int32_t x, int32_t cuenta) {
        e.destino = filaPtr + x;
        e.cuenta = cuenta;
        fila(y, x, cuenta);
        if (cuenta > 0) {
            const int32_t run = static_cast<int32_t>(std::ceil(static_cast<float>(cuenta + 1) * k)) + 1;
            const int32_t pos = Trunca((static_cast<float>(x + 1) - origen.x) * k * 65536.0f);
            e.z = pos & 0xFFFF;
            e.filaMascara = FilaMascara;
            const int32_t filaM = static_cast<int32_t>(filaMasc >> 16);
            if (mascara.RellenaFila(filaM, pos >> 16, run, FilaMascara, 0) != 0) {
                if (b != nullptr) b();
            } else {
                a();
            }
        }
        filaMasc += paso;
    });
}

// The checks and the step of a scaled mask: false when the scale or origin is unusable or the
// longest run of the clipped rectangle would not fit the coverage row at the mask's level.
inline bool PreparaEscala(const MarcoPoligono& m, const PuntoPantalla& origen, float escala,
                          const GEMascaraOclusion& mascara, float& k, int32_t& paso)
{
    if (!std::isfinite(origen.x) || !std::isfinite(origen.y) || !(escala > 0.0f) || !std::isfinite(escala)) return false;
    k = 1.0f / escala;
    const float k16 = k * 65536.0f;
    if (!(k16 < 2147483520.0f)) return false;
    paso = Trunca(k16);
    const float maxRun = std::ceil(static_cast<float>(m.recorte.ancho + 1) * k) + 1.0f;
    return maxRun < 4096.0f && !RunDemasiadoLargo(static_cast<int64_t>(maxRun), DesplazamientoNivel(mascara));
}

}  // namespace ge_raster
