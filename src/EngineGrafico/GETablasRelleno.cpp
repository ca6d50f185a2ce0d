// The span fillers, instantiated from a few templates (one per pixel path) over the options
// that set them apart: drawing mode, texture layout, depth test, depth write, 5-tap filter and
// coverage row. Every option is a template argument, so no filler tests a mode or a flag per
// pixel, and each table entry is its own routine.
// The plain loops over pairs are left for the compiler to vectorise, which the default cost model
// of an optimised build (very cheap) leaves out.
#pragma GCC optimize("tree-vectorize", "vect-cost-model=dynamic")

#include "EngineGrafico/GETablasRelleno.h"

#include "EngineGrafico/GEPixelModo.h"
#include "EngineGrafico/GERaster.h"

#include <cstring>
#include <utility>

namespace {

GEEstadoRelleno& E() { return g_EstadoRelleno; }

template <int M>
inline uint16_t Aplica(uint32_t s, uint16_t d)
{
    return static_cast<uint16_t>(ge_blit::Opaco<M, false>(s & 0xFFFF, d));
}

// The same rule on two pixels in one 32-bit word (first pixel in the low half).
template <int M>
inline uint32_t AplicaPar(uint32_t s, uint32_t d)
{
    if constexpr (M == 1) return s;
    else if constexpr (M == 2) return RestaColor565Par(d, s);
    else if constexpr (M == 3 || M == 4) return MediaColor565Par(s, d);
    else return SumaColor565Par(s, d);
}

inline uint32_t LeePar(const uint16_t* d)
{
    uint32_t w;
    std::memcpy(&w, d, 4);
    return w;
}

inline void EscribePar(uint16_t* d, uint32_t w) { std::memcpy(d, &w, 4); }

inline bool Alineado(const void* p) { return (reinterpret_cast<uintptr_t>(p) & 3) == 0; }

// ---------------------------------------------------------------------------------------------
// Flat colour.

// Groups 4, 5 and 7: a leading pixel up to a 4-byte boundary, pairs as 32-bit words, a trailing
// pixel. With the depth test a pixel passes when its z is below its entry.
template <int M, bool Z, bool EscribeZ>
void PlanoPares()
{
    GEEstadoRelleno& e = E();
    int32_t n = e.cuenta;
    if (n <= 0) return;
    uint16_t* d = e.destino;
    uint16_t* p = e.profundidad;
    int32_t z = e.z;
    const uint32_t c = e.color;
    auto uno = [&] {
        if constexpr (Z) {
            if (z < int32_t(*p)) {
                if constexpr (EscribeZ) *p = static_cast<uint16_t>(z);
                *d = Aplica<M>(c, *d);
            }
            z += e.dz;
            ++p;
        } else {
            *d = Aplica<M>(c, *d);
        }
        ++d;
    };
    if (!Alineado(d)) {
        uno();
        --n;
    }
    if constexpr (!Z) {
        // Pairs as 32-bit words, in one plain loop.
        const int32_t pares = n >> 1;
        uint16_t* __restrict dd = d;
        for (int32_t i = 0; i < pares; ++i) EscribePar(dd + 2 * i, AplicaPar<M>(c, LeePar(dd + 2 * i)));
        d += 2 * pares;
        n -= 2 * pares;
    }
    for (; Z && n >= 2; n -= 2) {
        if constexpr (Z) {
            const int32_t z1 = z, z2 = z + e.dz;
            const bool pasa1 = z1 < int32_t(p[0]), pasa2 = z2 < int32_t(p[1]);
            if (pasa1 && pasa2) {
                EscribePar(d, AplicaPar<M>(c, LeePar(d)));
                if constexpr (EscribeZ) EscribePar(p, (uint32_t(z2) << 16) | (uint32_t(z1) & 0xFFFF));
            } else if (pasa1) {
                d[0] = Aplica<M>(c, d[0]);
                if constexpr (EscribeZ) p[0] = static_cast<uint16_t>(z1);
            } else if (pasa2) {
                d[1] = Aplica<M>(c, d[1]);
                if constexpr (EscribeZ) p[1] = static_cast<uint16_t>(z2);
            }
            z += e.dz2;
            p += 2;
        }
        d += 2;
    }
    if (n == 1) uno();
    e.destino = d;
    e.profundidad = p;
    e.z = z;
    e.cuenta = 0;
}

// Groups 8 and 9: one pixel at a time through the coverage byte at z >> 16.
template <int M, bool Cubiertos>
void PlanoMascara()
{
    GEEstadoRelleno& e = E();
    if (e.cuenta <= 0) return;
    uint16_t* d = e.destino;
    e.fin = d + e.cuenta;
    int32_t z = e.z;
    for (; d < e.fin; ++d, z += e.dz) {
        const bool cubierto = e.filaMascara[z >> 16] != 0;
        if (cubierto == Cubiertos) *d = Aplica<M>(e.color, *d);
    }
    e.destino = d;
    e.z = z;
}

// ---------------------------------------------------------------------------------------------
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
    static Coord Inicia(const GEEstadoRelleno& e);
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

// The texels of the span's first pixel wrap like every later one.
Bandas::Coord Bandas::Inicia(const GEEstadoRelleno& e)
{
    return {EmpaquetaU(e.u) & e.mascaraColEmp, EmpaquetaV(e.v) & e.mascaraFilaEmp};
}

// ---------------------------------------------------------------------------------------------
// Textured fillers.

enum Cobertura { SIN_MASCARA, FUERA, DENTRO };

// One pixel at a time: coverage byte, depth test and write, filtered or plain texel.
template <class L, int M, bool Z, bool F, Cobertura C>
void TexturaPixel()
{
    GEEstadoRelleno& e = E();
    int32_t n = e.cuenta;
    if (n <= 0) return;
    typename L::Coord t = L::Inicia(e);
    uint16_t* d = e.destino;
    uint16_t* p = e.profundidad;
    int32_t z = e.z;
    uint32_t color = e.color;
    for (; n > 0; --n) {
        bool dibuja = true;
        if constexpr (C != SIN_MASCARA) {
            const uint8_t b = e.filaMascara[z >> 16];
            dibuja = C == FUERA ? b != 2 : b == 2;
        }
        if constexpr (Z) {
            if (z < int32_t(*p)) *p = static_cast<uint16_t>(z);
            else dibuja = false;
            ++p;
        }
        if (dibuja) {
            color = F ? L::Filtrado(e, t) : L::Color(e, t);
            *d = Aplica<M>(color, *d);
        }
        t = L::Paso(e, t);
        z += e.dz;
        ++d;
    }
    L::Guarda(e, t);
    e.destino = d;
    e.profundidad = p;
    e.z = z;
    e.color = color;
    e.cuenta = 0;
}

// Pairs written as aligned 32-bit words, with the depth test on each pixel of a pair.
template <class L, int M, bool Z>
void TexturaPares()
{
    GEEstadoRelleno& e = E();
    int32_t n = e.cuenta;
    if (n <= 0) return;
    typename L::Coord t = L::Inicia(e);
    uint16_t* d = e.destino;
    uint16_t* p = e.profundidad;
    int32_t z = e.z;
    uint32_t color = e.color;
    auto uno = [&] {
        bool dibuja = true;
        if constexpr (Z) {
            if (z < int32_t(*p)) *p = static_cast<uint16_t>(z);
            else dibuja = false;
            z += e.dz;
            ++p;
        }
        if (dibuja) {
            color = L::Color(e, t);
            *d = Aplica<M>(color, *d);
        }
        t = L::Paso(e, t);
        ++d;
    };
    if (!Alineado(d)) {
        uno();
        --n;
    }
    for (; n >= 2; n -= 2) {
        const typename L::Coord t2 = L::Paso(e, t);
        if constexpr (Z) {
            const int32_t z1 = z, z2 = z + e.dz;
            const bool pasa1 = z1 < int32_t(p[0]), pasa2 = z2 < int32_t(p[1]);
            if (pasa1 && pasa2) {
                const uint32_t c1 = L::Color(e, t);
                color = L::Color(e, t2);
                EscribePar(d, AplicaPar<M>(c1 | (color << 16), LeePar(d)));
                EscribePar(p, (uint32_t(z2) << 16) | (uint32_t(z1) & 0xFFFF));
            } else if (pasa1) {
                color = L::Color(e, t);
                d[0] = Aplica<M>(color, d[0]);
                p[0] = static_cast<uint16_t>(z1);
            } else if (pasa2) {
                color = L::Color(e, t2);
                d[1] = Aplica<M>(color, d[1]);
                p[1] = static_cast<uint16_t>(z2);
            }
            z += e.dz2;
            p += 2;
        } else {
            const uint32_t c1 = L::Color(e, t);
            color = L::Color(e, t2);
            EscribePar(d, AplicaPar<M>(c1 | (color << 16), LeePar(d)));
        }
        // Two single steps, so that the pixels are exactly those of the per-pixel loop (the
        // banded layout's packed double step keeps one fraction bit less).
        t = L::Paso(e, t2);
        d += 2;
    }
    if (n == 1) uno();
    L::Guarda(e, t);
    e.destino = d;
    e.profundidad = p;
    e.z = z;
    e.color = color;
    e.cuenta = 0;
}

// ---------------------------------------------------------------------------------------------
// Tables.

template <int G, int M>
constexpr PintorRelleno EntradaLineal()
{
    if constexpr (G == 4 || G == 6) return &PlanoPares<M, false, false>;
    else if constexpr (G == 5) return &PlanoPares<M, true, false>;
    else if constexpr (G == 7) return &PlanoPares<M, true, true>;
    else if constexpr (G == 8) return &PlanoMascara<M, false>;
    else if constexpr (G == 9) return &PlanoMascara<M, true>;
    else if constexpr (G == 10) return &TexturaPixel<Lineal, M, false, false, FUERA>;
    else if constexpr (G == 11) return &TexturaPixel<Lineal, M, false, false, DENTRO>;
    else if constexpr (G == 12) return &TexturaPixel<Lineal, M, false, true, FUERA>;
    else if constexpr (G == 13) return &TexturaPixel<Lineal, M, false, true, DENTRO>;
    else if constexpr (G == 16 || G == 20) return &TexturaPixel<Lineal, M, false, true, SIN_MASCARA>;
    else if constexpr (G == 17 || G == 21) return &TexturaPixel<Lineal, M, true, true, SIN_MASCARA>;
    else if constexpr (G == 18) return &TexturaPares<Lineal, M, false>;
    else if constexpr (G == 19) return &TexturaPares<Lineal, M, true>;
    else return nullptr;
}

template <int G, int M>
constexpr PintorRelleno EntradaBandas()
{
    if constexpr (G == 2 || G == 6) return &TexturaPixel<Bandas, M, false, true, SIN_MASCARA>;
    else if constexpr (G == 3 || G == 7) return &TexturaPixel<Bandas, M, true, true, SIN_MASCARA>;
    else if constexpr (G == 4) return &TexturaPares<Bandas, M, false>;
    else if constexpr (G == 5) return &TexturaPares<Bandas, M, true>;
    else return nullptr;
}

// Modes 3 and 4 share the mode 3 filler.
constexpr int ModoDeEntrada(size_t i) { return i % 5 == 3 ? 3 : int(i % 5) + 1; }

template <size_t... I>
constexpr TablaRelleno HazLineal(std::index_sequence<I...>)
{
    return {{EntradaLineal<int(I / 5), ModoDeEntrada(I)>()...}};
}

template <size_t... I>
constexpr TablaRellenoB HazBandas(std::index_sequence<I...>)
{
    return {{EntradaBandas<int(I / 5), ModoDeEntrada(I)>()...}};
}

}  // namespace

const TablaRelleno TablaRellenoLineal = HazLineal(std::make_index_sequence<5 * NUM_GRUPOS_LINEAL>());
const TablaRellenoB TablaRellenoBandas = HazBandas(std::make_index_sequence<5 * NUM_GRUPOS_BANDAS>());
