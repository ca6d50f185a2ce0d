// The scan conversion of the face rasterisers (mesh faces, flat faces and the scenario's
// background polygons): the rows of the corners, culling by the signed area of corners 0, 1 and
// n - 1, the gradients of the attributes a member interpolates, and the edge walk of the polygon
// fills (GERasterMarco.h) without any clipping, the start edge carrying the texture coordinates
// and the depth of its current row.
#pragma once

#include "EngineGrafico/Raster/GERasterMarco.h"
#include "EngineGrafico/Raster/GERegistrosRaster.h"
#include "EngineGrafico/Raster/GERellenoProfundidad.h"

#include <cmath>
#include <cstdint>

namespace ge_raster {

// How a member interpolates depth: not at all; the packed word of the 32-bit entries (depth and
// second value, or the depth alone so that the second value stays that of the edge's corner); a
// plain integer from the float depth (16-bit buffers); or the fixed depth 65500.
enum class ProfCara { NINGUNA, PALABRA, PALABRA_BAJA, PLANA, FIJA };

constexpr int32_t kProfundidadFija = 65500;

// Packed words (see ge_relleno::SumaPalabra): a step times an integer, and a negated step, each
// field on its own.
inline uint32_t MultiplicaPalabra(int32_t k, uint32_t d)
{
    using namespace ge_relleno;
    const uint32_t m = uint32_t(k);
    return ((m * (d & kCampoProfundidad)) & kCampoProfundidad) | ((m * (d & kCampoSegundo)) & kCampoSegundo);
}

inline uint32_t NiegaPalabra(uint32_t d)
{
    using namespace ge_relleno;
    return ((0u - d) & kCampoProfundidad) | ((0u - (d & kCampoSegundo)) & kCampoSegundo);
}

// Corner access in record form (an array of records) or pointer form (an array of pointers).
template <class T>
inline const T& Toma(const T* a, int32_t i)
{
    return a[i];
}

template <class T>
inline const T& Toma(const T* const* a, int32_t i)
{
    return *a[i];
}

// A face of projected corners (either form) with optional texture coordinates (either form).
template <class Esquinas, class UVs>
struct CaraVertices {
    int32_t n;
    Esquinas esquinas;
    UVs uvs;
    PuntoPantalla Pos(int32_t i) const { return {Toma(esquinas, i).x, Toma(esquinas, i).y}; }
    uint32_t Palabra(int32_t i) const { return Toma(esquinas, i).palabra; }
    float Prof(int32_t i) const { return Toma(esquinas, i).profundidad; }
    float U(int32_t i) const { return Toma(uvs, i).u; }
    float V(int32_t i) const { return Toma(uvs, i).v; }
};

// A face whose records carry position, depth and texture coordinate together (or a flag).
template <class Registro>
struct CaraRegistros {
    int32_t n;
    const Registro* r;
    PuntoPantalla Pos(int32_t i) const { return {r[i].x, r[i].y}; }
    uint32_t Palabra(int32_t) const { return 0; }
    float Prof(int32_t i) const { return r[i].profundidad; }
    float U(int32_t i) const;
    float V(int32_t i) const;
};

template <>
inline float CaraRegistros<RegistroEscenario>::U(int32_t i) const
{
    return r[i].u;
}

template <>
inline float CaraRegistros<RegistroEscenario>::V(int32_t i) const
{
    return r[i].v;
}

// A corner count as the face walk takes it: counts beyond the limit stay beyond it (and are
// refused) instead of wrapping to a negative number.
inline int32_t NumEsquinas(uint32_t n)
{
    return n > uint32_t(GERaster::MAX_ESQUINAS) ? GERaster::MAX_ESQUINAS + 1 : int32_t(n);
}

struct FilasCara {
    int32_t fila[GERaster::MAX_ESQUINAS];
    int32_t arriba = 0;  // the first corner with the smallest row
    int32_t primera = 0, ultima = 0;  // its row, and the largest
};

// The rows of the corners (floor of y). False for a corner count outside 3..32 or a corner that
// is not finite or lies farther than the rasteriser's integers allow.
template <class C>
bool PreparaFilasCara(const C& c, FilasCara& f)
{
    if (c.n < 3 || c.n > GERaster::MAX_ESQUINAS) return false;
    for (int32_t i = 0; i < c.n; ++i) {
        const PuntoPantalla p = c.Pos(i);
        if (!(std::fabs(p.x) <= GERaster::MAX_COORDENADA) || !(std::fabs(p.y) <= GERaster::MAX_COORDENADA))
            return false;
        const int32_t r = static_cast<int32_t>(std::floor(p.y));
        f.fila[i] = r;
        if (i == 0 || r < f.primera) {
            f.primera = r;
            f.arriba = i;
        }
        if (i == 0 || r > f.ultima) f.ultima = r;
    }
    return true;
}

// The edges of the corners in the roles of corners 0, 1 and n - 1, and the face's area (negative,
// or -0, when they turn clockwise on the screen).
struct Aristas {
    float e1x = 0, e1y = 0, e2x = 0, e2y = 0, area = 0;
};

template <class C>
Aristas AristasDe(const C& c, int32_t i0, int32_t i1, int32_t il)
{
    const PuntoPantalla p0 = c.Pos(i0), p1 = c.Pos(i1), pl = c.Pos(il);
    Aristas a;
    a.e1x = p1.x - p0.x;
    a.e1y = p1.y - p0.y;
    a.e2x = pl.x - p0.x;
    a.e2y = pl.y - p0.y;
    a.area = a.e1y * a.e2x - a.e1x * a.e2y;
    return a;
}

inline bool TexturaMallaValida(const uint8_t* texeles, int32_t ancho, int32_t alto, const uint16_t* sombra)
{
    return texeles != nullptr && sombra != nullptr && TamTexturaValido(ancho) && TamTexturaValido(alto);
}

// The gradients and per-pixel and per-row steps of the attributes a member interpolates.
template <ProfCara P, bool UV, class C>
void PreparaGradientes(GEEstadoRelleno& e, const C& c, int32_t i0, int32_t i1, int32_t il, const Aristas& a)
{
    const float inv = 1.0f / a.area;
    if constexpr (UV) {
        GradientesUV(e, c.U(i0), c.U(i1), c.U(il), c.V(i0), c.V(i1), c.V(il), a.e1x, a.e1y, a.e2x, a.e2y, inv);
    } else {
        e.du = e.dv = e.dudy = e.dvdy = 0;
    }
    if constexpr (P == ProfCara::PALABRA || P == ProfCara::PALABRA_BAJA) {
        // Depth and second value as integer differences of the masked corner words.
        auto dif = [&](uint32_t mascara, int32_t i) {
            return static_cast<float>(static_cast<int32_t>((c.Palabra(i) & mascara) - (c.Palabra(i0) & mascara)));
        };
        const Gradiente lo = CalculaGradiente(dif(0xFFFFu, i1), dif(0xFFFFu, il), a.e1x, a.e1y, a.e2x, a.e2y, inv);
        e.dzdxF = lo.x;
        e.dzdyF = lo.y;
        uint32_t dz = uint32_t(Trunca(lo.x)) & 0x1FFFFu, dzdy = uint32_t(Trunca(lo.y)) & 0x1FFFFu;
        if constexpr (P == ProfCara::PALABRA) {
            const Gradiente hi =
                CalculaGradiente(dif(0x7FFF0000u, i1), dif(0x7FFF0000u, il), a.e1x, a.e1y, a.e2x, a.e2y, inv);
            dz |= uint32_t(Trunca(hi.x)) & 0x7FFE0000u;
            dzdy |= uint32_t(Trunca(hi.y)) & 0x7FFE0000u;
        }
        e.dz = int32_t(dz);
        e.dzdy = int32_t(dzdy);
        e.dz2 = int32_t(ge_relleno::SumaPalabra(dz, dz));
    } else if constexpr (P == ProfCara::PLANA) {
        const float z0 = c.Prof(i0);
        const Gradiente g = CalculaGradiente(c.Prof(i1) - z0, c.Prof(il) - z0, a.e1x, a.e1y, a.e2x, a.e2y, inv);
        e.dzdxF = g.x;
        e.dzdyF = g.y;
        e.dz = Trunca(g.x);
        e.dzdy = Trunca(g.y);
        e.dz2 = static_cast<int32_t>(uint32_t(e.dz) * 2);
    } else {
        e.dz = e.dzdy = e.dz2 = 0;
    }
}

// The start edge's attributes: texture coordinates and depth placed at the sample point of the
// edge's first pixel, then stepped with the edge.
template <ProfCara P, bool UV, class C>
struct AtributosCara {
    GEEstadoRelleno& e;
    const C& c;

    void Inicia(int32_t i, float xa, float ya, const BordePoligono&)
    {
        BordePoligono& b = e.inicio;
        const float f = AlturaPrimeraMuestra(ya), dx = static_cast<float>(b.x + 1) - xa;
        if constexpr (UV) IniciaBordeUV(e, b, c.U(i), c.V(i), f, dx);
        if constexpr (P == ProfCara::PALABRA || P == ProfCara::PALABRA_BAJA) {
            // The depth at the sample point; the second value starts at the corner's own.
            const uint32_t w = c.Palabra(i);
            b.zBorde = int32_t((w & 0x7FFE0000u) | ((w + uint32_t(Trunca(f * e.dzdyF + dx * e.dzdxF))) & 0xFFFFu));
            const uint32_t paso = ge_relleno::SumaPalabra(uint32_t(e.dzdy), MultiplicaPalabra(b.paso, uint32_t(e.dz)));
            b.pasoZ = int32_t(paso);
            b.pasoZAlt = int32_t(
                ge_relleno::SumaPalabra(paso, b.pasoAlt == b.paso + 1 ? uint32_t(e.dz) : NiegaPalabra(uint32_t(e.dz))));
        } else if constexpr (P == ProfCara::PLANA) {
            b.zBorde = Trunca(c.Prof(i) + f * e.dzdyF + dx * e.dzdxF);
            const uint32_t paso = uint32_t(e.dzdy) + uint32_t(b.paso) * uint32_t(e.dz);
            b.pasoZ = int32_t(paso);
            b.pasoZAlt = int32_t(b.pasoAlt == b.paso + 1 ? paso + uint32_t(e.dz) : paso - uint32_t(e.dz));
        } else if constexpr (P == ProfCara::FIJA) {
            b.zBorde = kProfundidadFija;
            b.pasoZ = b.pasoZAlt = 0;
        }
    }

    void Paso(bool alternativo)
    {
        BordePoligono& b = e.inicio;
        if constexpr (UV) PasaBordeUV(b, alternativo);
        const uint32_t paso = uint32_t(alternativo ? b.pasoZAlt : b.pasoZ);
        if constexpr (P == ProfCara::PALABRA || P == ProfCara::PALABRA_BAJA)
            b.zBorde = int32_t(ge_relleno::SumaPalabra(uint32_t(b.zBorde), paso));
        else if constexpr (P == ProfCara::PLANA)
            b.zBorde = int32_t(uint32_t(b.zBorde) + paso);
    }
};

// Walks the rows of a face from its top row to its bottom row - 1 and calls span (offset of the
// span's first pixel from column 0 of row 0, given the pitch; count) for every row with pixels,
// after the span state's count has been set, and u, v and z from the start edge where the face's
// fillers read them: u and v for a textured face, z for any but a flat face without depth (whose
// fillers read only the span and its colour: a store less is a store the span's own stores do
// not wait behind).
template <ProfCara P, bool UV, class C, class FnSpan>
void RecorreCara(GEEstadoRelleno& e, const C& c, const FilasCara& f, int32_t pitch, FnSpan span)
{
    AtributosCara<P, UV, C> at{e, c};
    RecorreBordes(
        e, c.n, [&](int32_t i) { return c.Pos(i); }, f.fila, f.arriba, f.primera, f.ultima, at,
        [&](int32_t y, int32_t xa, int32_t xb) {
            if (xb <= xa) return;
            if constexpr (UV) {
                e.u = e.inicio.uBorde;
                e.v = e.inicio.vBorde;
            }
            if constexpr (UV || P != ProfCara::NINGUNA) e.z = e.inicio.zBorde;
            e.cuenta = xb - xa;
            span(int64_t(y) * pitch + xa);
        });
}

}  // namespace ge_raster
