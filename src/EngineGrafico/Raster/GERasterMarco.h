// What the polygon fills on a canvas share: the frame of a polygon (corner rows, top corner,
// bounding rows and the canvas columns it may touch) and the walk of its rows from the top corner
// down, with the surface locked. The start edge may carry attributes (texture coordinates) that
// are placed when the edge is set up and stepped with it row by row.
#pragma once

#include <type_traits>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEMascaraOclusion.h"
#include "EngineGrafico/Raster/GERaster.h"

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

// The change of an attribute per pixel along a row (x) and per row down a column (y), from its
// changes d1 toward corner 1 and dl toward corner n - 1, the edges e1 = corner 1 - corner 0 and
// e2 = corner n - 1 - corner 0, and inv = 1 / (e1.y e2.x - e1.x e2.y). Single precision.
struct Gradiente {
    float x, y;
};

inline Gradiente CalculaGradiente(float d1, float dl, float e1x, float e1y, float e2x, float e2y, float inv)
{
    return {(dl * e1y - d1 * e2y) * inv, (d1 * e2x - dl * e1x) * inv};
}

// The texture gradients of the span state and their 16.16 steps (truncated), from the corners'
// positions and coordinates and the face's edges.
inline void GradientesUV(GEEstadoRelleno& e, float u0, float u1, float ul, float v0, float v1, float vl, float e1x,
                         float e1y, float e2x, float e2y, float inv)
{
    const Gradiente gu = CalculaGradiente(u1 - u0, ul - u0, e1x, e1y, e2x, e2y, inv);
    const Gradiente gv = CalculaGradiente(v1 - v0, vl - v0, e1x, e1y, e2x, e2y, inv);
    e.dudxF = gu.x;
    e.dudyF = gu.y;
    e.dvdxF = gv.x;
    e.dvdyF = gv.y;
    e.du = Trunca(gu.x);
    e.dv = Trunca(gv.x);
    e.dudy = Trunca(gu.y);
    e.dvdy = Trunca(gv.y);
}

// Whether a texture size is one the fillers' masks can address: a power of two from 1 to 256.
inline bool TamTexturaValido(int32_t t) { return t >= 1 && t <= 256 && (t & (t - 1)) == 0; }

// The start edge of the flat fills carries nothing.
struct SinAtributos {
    void Inicia(int32_t, float, float, const BordePoligono&) {}
    void Paso(bool) {}
};

// Texture coordinates on the start edge: placed at the sample point of the edge's first pixel
// (column x + 1 on the first sampled height) from the corner the edge leaves, then stepped per
// row by the normal or the alternative step that the edge itself took.
struct AtributosUV {
    GEEstadoRelleno& estado;
    const RegistroTexturaPoligono* uv;
    void Inicia(int32_t i, float xa, float ya, const BordePoligono& b);
    void Paso(bool alternativo);
};

// Starts the texture coordinates of the start edge (shared by every textured rasteriser): f is
// the height from the corner to the first sample (1 when the corner lies on a whole row), dx the
// width from the corner to the first pixel's sample column.
inline void IniciaBordeUV(const GEEstadoRelleno& e, BordePoligono& b, float ua, float va, float f, float dx)
{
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

inline void AtributosUV::Inicia(int32_t i, float xa, float ya, const BordePoligono& b)
{
    IniciaBordeUV(estado, estado.inicio, uv[i].u, uv[i].v, AlturaPrimeraMuestra(ya), static_cast<float>(b.x + 1) - xa);
}

inline void AtributosUV::Paso(bool alternativo) { PasaBordeUV(estado.inicio, alternativo); }

// One side of the polygon: the start edge walks the corners forward, the end edge backward.
struct Lado {
    int32_t objetivo;
    int32_t sentido;
};

// The walk shared by every polygon and face rasteriser: rows yIni .. yFin - 1 from the top
// corner down, the start edge following the corners forward and the end edge backward, each
// (re)set up on the row of the corner it aims at after skipping the corners on that row.
// `punto (i)` gives corner i; the start edge's attributes are placed on every set-up and stepped
// with it; fila (y, start x, end x) is called for every row.
template <class FnPunto, class Atributos, class FnFila>
void RecorreBordesEn(BordePoligono& inicio, BordePoligono& final, int32_t n, FnPunto punto, const int32_t* fy,
                     int32_t arriba, int32_t yIni, int32_t yFin, Atributos& at, FnFila fila)
{
    Lado lados[2] = {{arriba, 1}, {arriba, n - 1}};
    // The row of each side's next corner, kept beside the walk.
    int32_t filaObjetivo[2] = {fy[arriba], fy[arriba]};
    auto ajusta = [&](int k, BordePoligono& b, int32_t y) {
        Lado& lado = lados[k];
        int32_t i = lado.objetivo;
        for (int32_t pasos = 0; pasos < n && fy[(i + lado.sentido) % n] == y; ++pasos) i = (i + lado.sentido) % n;
        const int32_t j = (i + lado.sentido) % n;
        lado.objetivo = j;
        filaObjetivo[k] = fy[j];
        const PuntoPantalla pi = punto(i), pj = punto(j);
        // Set up in a copy, so that the edge itself never has its address taken.
        BordePoligono nuevo = b;
        GERaster::IniciaBorde(nuevo, pi.x, pi.y, pj.x, pj.y);
        b = nuevo;
        if (k == 0) at.Inicia(i, pi.x, pi.y, b);
    };
    for (int32_t y = yIni; y < yFin; ++y) {
        if (y == filaObjetivo[0]) ajusta(0, inicio, y);
        if (y == filaObjetivo[1]) ajusta(1, final, y);
        fila(y, inicio.x, final.x);
        const bool alternativo = std::signbit(inicio.error);
        GERaster::PasaBorde(inicio);
        at.Paso(alternativo);
        GERaster::PasaBorde(final);
    }
}

template <class FnPunto, class Atributos, class FnFila>
void RecorreBordes(GEEstadoRelleno& e, int32_t n, FnPunto punto, const int32_t* fy, int32_t arriba, int32_t yIni,
                   int32_t yFin, Atributos& at, FnFila fila)
{
    if constexpr (std::is_same_v<Atributos, SinAtributos>) {
        // The flat fills read no edge while their rows are drawn: the edges are walked in locals,
        // which stay in registers, and left in the state at the end.
        BordePoligono inicio = e.inicio, final = e.final;
        RecorreBordesEn(inicio, final, n, punto, fy, arriba, yIni, yFin, at, fila);
        e.inicio = inicio;
        e.final = final;
    } else {
        // The attributes of the start edge live in the state, which their fillers read.
        RecorreBordesEn(e.inicio, e.final, n, punto, fy, arriba, yIni, yFin, at, fila);
    }
}

// The walk of a polygon on a canvas: fila (y, row pointer, first column, count) for every row at
// or below canvas row 0, the span cut to the drawable columns; the row pointer starts at canvas
// row max(ymin, 0) and moves one pitch per such row.
template <class Atributos, class FnFila>
void RecorreFilas(GEEstadoRelleno& e, const MarcoPoligono& m, int32_t n, const PuntoPantalla* p, uint16_t* filaPtr,
                  int32_t pitch, Atributos& at, FnFila fila)
{
    RecorreBordes(
        e, n, [p](int32_t i) { return p[i]; }, m.fy, m.arriba, m.ymin, m.yFin, at,
        [&](int32_t y, int32_t xa, int32_t xb) {
            if (y < 0) return;
            const int32_t a = std::max(xa, m.x0);
            const int32_t b = std::min(xb, m.x1);
            fila(y, filaPtr, a, b - a);
            filaPtr += pitch;
        });
}

// Locks the canvas's surface for the walk; the row pointer is canvas column 0 of canvas row
// max(ymin, 0). `fin()` follows the last row, before the surface is unlocked (for a caller that
// draws its rows a batch at a time).
template <class Atributos, class FnFila, class FnFin>
void PintaFilas(GEEstadoRelleno& e, const GELienzo& l, const MarcoPoligono& m, int32_t n, const PuntoPantalla* p,
                Atributos& at, FnFila fila, FnFin fin)
{
    if (l.superficie == nullptr) return;
    GEVistaSuperficie* v = nullptr;
    if (l.superficie->Bloquea(v) != 0 || v == nullptr || v->pixeles == nullptr) return;
    if (v->bytesPixel == 2) {
        const int32_t pitch = v->pitch / 2;
        uint16_t* inicio = reinterpret_cast<uint16_t*>(v->pixeles + int64_t(m.recorte.y) * v->pitch) + l.x;
        RecorreFilas(e, m, n, p, inicio, pitch, at, fila);
        fin();
    }
    l.superficie->Desbloquea(v);
}

template <class Atributos, class FnFila>
void PintaFilas(GEEstadoRelleno& e, const GELienzo& l, const MarcoPoligono& m, int32_t n, const PuntoPantalla* p,
                Atributos& at, FnFila fila)
{
    PintaFilas(e, l, m, n, p, at, fila, [] {});
}

template <class FnFila>
void PintaFilas(GEEstadoRelleno& e, const GELienzo& l, const MarcoPoligono& m, int32_t n, const PuntoPantalla* p,
                FnFila fila)
{
    SinAtributos nada;
    PintaFilas(e, l, m, n, p, nada, fila);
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
template <class Atributos, class FnFila>
void PintaFilasMascara(GEEstadoRelleno& e, const GELienzo& l, const MarcoPoligono& m, int32_t n, const PuntoPantalla* p,
                       Atributos& at, int32_t ox, int32_t oy, GEMascaraOclusion& mascara, PintorRelleno a,
                       PintorRelleno b, FnFila fila)
{
    PintaFilas(e, l, m, n, p, at, [&](int32_t y, uint16_t* filaPtr, int32_t x, int32_t cuenta) {
        e.destino = filaPtr + x;
        e.cuenta = cuenta;
        fila(y, x, cuenta);
        if (cuenta <= 0) return;
        e.z = 0;
        e.filaMascara = FilaMascara;
        if (mascara.RellenaFila(int32_t(int64_t(y) - oy), int32_t(int64_t(x) - ox), cuenta, FilaMascara, 0) != 0) {
            if (b != nullptr) b(e);
        } else {
            a(e);
        }
    });
}

// The masked walk with the mask at a scale (k mask pixels per canvas pixel, `paso` = trunc(k x
// 65536), the caller's `dz`): the mask row position (16.16) starts at the first drawn row and
// advances by `paso` per row; each run asks the mask for ceil((n + 1) k) + 1 pixels from the
// integer part of trunc((x + 1 - origin x) k 65536), whose fraction starts `z`.
template <class Atributos, class FnFila>
void PintaFilasMascaraEscalada(GEEstadoRelleno& e, const GELienzo& l, const MarcoPoligono& m, int32_t n,
                               const PuntoPantalla* p, Atributos& at, const PuntoPantalla& origen, float k,
                               int32_t paso, GEMascaraOclusion& mascara, PintorRelleno a, PintorRelleno b, FnFila fila)
{
    int64_t filaMasc = Trunca((static_cast<float>(std::max(m.ymin, 0)) - origen.y) * k * 65536.0f);
    PintaFilas(e, l, m, n, p, at, [&](int32_t y, uint16_t* filaPtr, int32_t x, int32_t cuenta) {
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
                if (b != nullptr) b(e);
            } else {
                a(e);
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
    if (!std::isfinite(origen.x) || !std::isfinite(origen.y) || !(escala > 0.0f) || !std::isfinite(escala))
        return false;
    k = 1.0f / escala;
    const float k16 = k * 65536.0f;
    if (!(k16 < 2147483520.0f)) return false;
    paso = Trunca(k16);
    const float maxRun = std::ceil(static_cast<float>(m.recorte.ancho + 1) * k) + 1.0f;
    return maxRun < 4096.0f && !RunDemasiadoLargo(static_cast<int64_t>(maxRun), DesplazamientoNivel(mascara));
}

}  // namespace ge_raster
