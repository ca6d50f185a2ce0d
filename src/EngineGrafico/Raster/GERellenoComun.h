// What the span fillers share: the pixel rule of each drawing mode on one pixel and on a pair,
// aligned pair reads and writes, the five-tap filter, and the texel fetch of the two texture
// layouts. Every filler family is instantiated from these, so that all of them produce the same
// pixels for the same inputs.
#pragma once

#include "EngineGrafico/Raster/GEEstadoRelleno.h"
#include "EngineGrafico/Grafico2D/GEPixelModo.h"
#include "EngineGrafico/Raster/GERaster.h"

#include <cstdint>
#include <cstring>

namespace ge_relleno {

template <int M>
inline uint16_t Aplica(uint32_t s, uint16_t d)
{
    return static_cast<uint16_t>(ge_blit::Opaco<M, false>(s & 0xFFFF, d));
}

// The same rule on two pixels in one 32-bit word (first pixel in the low half).
template <int M>
inline uint32_t AplicaPar(uint32_t s, uint32_t d)
{
    if constexpr (M == 1)
        return s;
    else if constexpr (M == 2)
        return RestaColor565Par(d, s);
    else if constexpr (M == 3 || M == 4)
        return MediaColor565Par(s, d);
    else
        return SumaColor565Par(s, d);
}

inline uint32_t LeePar(const uint16_t* d)
{
    uint32_t w;
    std::memcpy(&w, d, 4);
    return w;
}

inline void EscribePar(uint16_t* d, uint32_t w) { std::memcpy(d, &w, 4); }

inline bool Alineado(const void* p) { return (reinterpret_cast<uintptr_t>(p) & 3) == 0; }

// Texture layouts. Coordinates are kept unsigned so that stepping wraps without overflow.

// The 5-tap filter on five RGB565 colours: per channel ((a1 + a2 + b1 + b2) / 4 + c) / 2, both
// truncating. Each pixel is spread over a 32-bit word (green in the high half) so that the sums
// of all three channels are formed at once without one reaching the next.
inline uint32_t Filtra(uint32_t c, uint32_t a1, uint32_t a2, uint32_t b1, uint32_t b2)
{
    constexpr uint32_t kCanales = 0x07E0F81F;
    auto abre = [](uint32_t p) { return (p | (p << 16)) & kCanales; };
    const uint32_t media = ((abre(a1) + abre(a2) + abre(b1) + abre(b2)) >> 2) & kCanales;
    const uint32_t r = ((media + abre(c)) >> 1) & kCanales;
    return (r | (r >> 16)) & 0xFFFF;
}

struct Lineal {
    struct Coord {
        uint32_t u, v;
    };
    static Coord Inicia(const GEEstadoRelleno& e) { return {uint32_t(e.u), uint32_t(e.v)}; }
    static void Guarda(GEEstadoRelleno& e, Coord c)
    {
        e.u = int32_t(c.u);
        e.v = int32_t(c.v);
    }
    static Coord Paso(const GEEstadoRelleno& e, Coord c) { return {c.u + uint32_t(e.du), c.v + uint32_t(e.dv)}; }
    static uint32_t Color(const GEEstadoRelleno& e, uint32_t u, uint32_t v)
    {
        const uint32_t col = uint32_t(int32_t(u) >> 16) & uint32_t(e.mascaraU);
        const uint32_t fila = (v >> 8) & (uint32_t(e.mascaraV) >> 8);
        return e.paleta[e.texeles[col + fila]];
    }
    static uint32_t Color(const GEEstadoRelleno& e, Coord c) { return Color(e, c.u, c.v); }
    static uint32_t Filtrado(const GEEstadoRelleno& e, Coord c)
    {
        const uint32_t ox = uint32_t(e.filtroDu), oy = uint32_t(e.filtroDv);
        const uint32_t px = uint32_t(e.filtroDuy), py = uint32_t(e.filtroDvy);
        return Filtra(Color(e, c), Color(e, c.u - ox, c.v - oy), Color(e, c.u + ox, c.v + oy),
                      Color(e, c.u - px, c.v - py), Color(e, c.u + px, c.v + py));
    }
};

// Packed coordinates of the banded layout (see GERaster::PreparaTexturaBandas): one add and one
// AND per step, and the texel offset is (u + v) >> 15.
struct Bandas {
    struct Coord {
        uint32_t u, v;
    };
    static Coord Inicia(const GEEstadoRelleno& e)
    {
        return {EmpaquetaU(e.u) & e.mascaraColEmp, EmpaquetaV(e.v) & e.mascaraFilaEmp};
    }
    static void Guarda(GEEstadoRelleno& e, Coord c)
    {
        e.uEmp = c.u;
        e.vEmp = c.v;
        e.u = int32_t(c.u);
        e.v = int32_t(c.v);
    }
    static Coord Suma(const GEEstadoRelleno& e, Coord c, uint32_t su, uint32_t sv)
    {
        return {(c.u + su) & e.mascaraColEmp, (c.v + sv) & e.mascaraFilaEmp};
    }
    static Coord Paso(const GEEstadoRelleno& e, Coord c) { return Suma(e, c, e.duEmp, e.dvEmp); }
    static uint32_t Color(const GEEstadoRelleno& e, Coord c) { return e.paleta[e.texeles[(c.u + c.v) >> 15]]; }
    static uint32_t Filtrado(const GEEstadoRelleno& e, Coord c)
    {
        return Filtra(Color(e, c), Color(e, Suma(e, c, e.filtroUNegEmp, e.filtroVNegEmp)),
                      Color(e, Suma(e, c, e.filtroUEmp, e.filtroVEmp)),
                      Color(e, Suma(e, c, e.filtroUyNegEmp, e.filtroVyNegEmp)),
                      Color(e, Suma(e, c, e.filtroUyEmp, e.filtroVyEmp)));
    }
};

}  // namespace ge_relleno
