// The span fillers, instantiated from a few templates (one per pixel path) over the options
// that set them apart: drawing mode, texture layout, depth test, depth write, 5-tap filter and
// coverage row. Every option is a template argument, so no filler tests a mode or a flag per
// pixel, and each table entry is its own routine.
// Flat spans without depth go to the pixel kernels (GENucleosPixel.h); the other loops are left
// for the compiler to vectorise, which the default cost model of an optimised build (very cheap)
// leaves out.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("tree-vectorize", "vect-cost-model=dynamic")
#endif

#include "EngineGrafico/Raster/GETablasRelleno.h"

#include "EngineGrafico/Grafico2D/GENucleosPixel.h"
#include "EngineGrafico/Raster/GERellenoComun.h"
#include "EngineGrafico/Raster/GERellenoProfundidad.h"

#include <cstddef>
#include <cstring>
#include <utility>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace {

using namespace ge_relleno;

// ---------------------------------------------------------------------------------------------
// Flat colour.

// The kernel of mode M for a flat span.
template <int M>
GENucleosPixel::Plano NucleoPlanoDe(const GENucleosPixel& k)
{
    if constexpr (M == 1)
        return k.relleno;
    else if constexpr (M == 2)
        return k.restaPlano;
    else if constexpr (M == 3 || M == 4)
        return k.mediaPlano;
    else
        return k.sumaPlano;
}

// The span's pointer moved to p and its count to 0: one store where the vectors allow it (the
// stores a span's filler adds wait in line with the span's pixels, behind the previous span's).
inline void DejaTrasSpan(GEEstadoRelleno& e, uint16_t* p)
{
#if defined(__SSE2__) && defined(__x86_64__)
    static_assert(offsetof(GEEstadoRelleno, cuenta) == offsetof(GEEstadoRelleno, destino) + sizeof(uint16_t*) &&
                  sizeof(uint16_t*) == 8);
    // The 16 bytes from the pointer: the pointer, the count (0) and the padding after it.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&e.destino), _mm_cvtsi64_si128(int64_t(reinterpret_cast<intptr_t>(p))));
#else
    e.destino = p;
    e.cuenta = 0;
#endif
}

// Groups 4, 5 and 7: without depth, the whole span through the pixel kernels. With the depth
// test (a pixel passes when its z is below its entry): a leading pixel up to a 4-byte boundary,
// pairs as 32-bit words, a trailing pixel.
template <int M, bool Z, bool EscribeZ>
void PlanoPares(GEEstadoRelleno& e)
{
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
    if constexpr (!Z && M == 1) {
        // The fill reads nothing: the state moved past the span first, and the kernel reached by
        // a jump (no frame to keep around the call), so that the stores around it are few and
        // the span's own stores follow the previous span's without a gap.
        DejaTrasSpan(e, d + n);
        return NucleoPlanoDe<M>(NucleosPixel())(d, size_t(n), c);
    } else if constexpr (!Z) {
        // The whole span through the pixel kernels; the state moved past it afterwards, so that
        // the kernel's first loads wait for no store of the state.
        NucleoPlanoDe<M>(NucleosPixel())(d, size_t(n), c);
        DejaTrasSpan(e, d + n);
        return;
    }
    if (!Alineado(d)) {
        uno();
        --n;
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

// Groups 8 and 9: through the coverage byte at z >> 16. At one byte per pixel (a step of 65536)
// the bytes lie side by side and the kernels take the whole span; otherwise one pixel at a time.
template <int M, bool Cubiertos>
void PlanoMascara(GEEstadoRelleno& e)
{
    if (e.cuenta <= 0) return;
    uint16_t* d = e.destino;
    e.fin = d + e.cuenta;
    int32_t z = e.z;
    if (e.dz == 0x10000) {
        NucleosPixel().cobertura[M](d, e.filaMascara + (z >> 16), size_t(e.cuenta), e.color, Cubiertos);
        e.destino = e.fin;
        e.z = int32_t(uint32_t(z) + (uint32_t(e.cuenta) << 16));
        return;
    }
    for (; d < e.fin; ++d, z += e.dz) {
        const bool cubierto = e.filaMascara[z >> 16] != 0;
        if (cubierto == Cubiertos) *d = Aplica<M>(e.color, *d);
    }
    e.destino = d;
    e.z = z;
}

// ---------------------------------------------------------------------------------------------
// Textured fillers.

enum Cobertura { SIN_MASCARA, FUERA, DENTRO };

// One pixel at a time: coverage byte, depth test and write, filtered or plain texel.
template <class L, int M, bool Z, bool F, Cobertura C>
void TexturaPixel(GEEstadoRelleno& e)
{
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
            if (z < int32_t(*p))
                *p = static_cast<uint16_t>(z);
            else
                dibuja = false;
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
void TexturaPares(GEEstadoRelleno& e)
{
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
            if (z < int32_t(*p))
                *p = static_cast<uint16_t>(z);
            else
                dibuja = false;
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
    if constexpr (G == 4 || G == 6)
        return &PlanoPares<M, false, false>;
    else if constexpr (G == 5)
        return &PlanoPares<M, true, false>;
    else if constexpr (G == 7)
        return &PlanoPares<M, true, true>;
    else if constexpr (G == 8)
        return &PlanoMascara<M, false>;
    else if constexpr (G == 9)
        return &PlanoMascara<M, true>;
    else if constexpr (G == 10)
        return &TexturaPixel<Lineal, M, false, false, FUERA>;
    else if constexpr (G == 11)
        return &TexturaPixel<Lineal, M, false, false, DENTRO>;
    else if constexpr (G == 12)
        return &TexturaPixel<Lineal, M, false, true, FUERA>;
    else if constexpr (G == 13)
        return &TexturaPixel<Lineal, M, false, true, DENTRO>;
    else if constexpr (G == 16 || G == 20)
        return &TexturaPixel<Lineal, M, false, true, SIN_MASCARA>;
    else if constexpr (G == 17 || G == 21)
        return &TexturaPixel<Lineal, M, true, true, SIN_MASCARA>;
    else if constexpr (G == 18)
        return &TexturaPares<Lineal, M, false>;
    else if constexpr (G == 19)
        return &TexturaPares<Lineal, M, true>;
    else
        return nullptr;
}

template <int G, int M>
constexpr PintorRelleno EntradaBandas()
{
    if constexpr (G == 2 || G == 6)
        return &TexturaPixel<Bandas, M, false, true, SIN_MASCARA>;
    else if constexpr (G == 3 || G == 7)
        return &TexturaPixel<Bandas, M, true, true, SIN_MASCARA>;
    else if constexpr (G == 4)
        return &TexturaPares<Bandas, M, false>;
    else if constexpr (G == 5)
        return &TexturaPares<Bandas, M, true>;
    else if constexpr (G == 8)
        return &PlanoEntradas<M, ENTRADA_GUARDA>;
    else if constexpr (G == 9)
        return &PlanoEntradas<1, ENTRADA_LIMPIA>;  // no pixel: one routine
    else if constexpr (G == 10)
        return &PlanoEntradas<M, ENTRADA_PRUEBA>;
    else if constexpr (G == 11)
        return &PlanoEntradas<M, ENTRADA_ALTA>;
    else
        return nullptr;
}

template <TipoEntrada T, int G, int M>
constexpr PintorRelleno EntradaMalla()
{
    if constexpr (G == 1)
        return &TexturaEntradas<M, T, false>;
    else if constexpr (G == 3)
        return &TexturaEntradas<M, T, true>;
    else
        return nullptr;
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

template <TipoEntrada T, size_t... I>
constexpr TablaRellenoM HazMalla(std::index_sequence<I...>)
{
    return {{EntradaMalla<T, int(I / 5), ModoDeEntrada(I)>()...}};
}

}  // namespace

const TablaRelleno TablaRellenoLineal = HazLineal(std::make_index_sequence<5 * NUM_GRUPOS_LINEAL>());
const TablaRellenoB TablaRellenoBandas = HazBandas(std::make_index_sequence<5 * NUM_GRUPOS_BANDAS>());
const TablaRellenoM TablaRellenoMallaEscribeZ =
    HazMalla<ENTRADA_GUARDA>(std::make_index_sequence<5 * NUM_GRUPOS_MALLA>());
const TablaRellenoM TablaRellenoMallaPruebaZ =
    HazMalla<ENTRADA_PRUEBA>(std::make_index_sequence<5 * NUM_GRUPOS_MALLA>());
const TablaRellenoM TablaRellenoMallaEscribeAlta =
    HazMalla<ENTRADA_ALTA>(std::make_index_sequence<5 * NUM_GRUPOS_MALLA>());

GENucleosPixel::Plano NucleoPlano(uint32_t modo)
{
    const GENucleosPixel& k = NucleosPixel();
    switch (modo & 15) {
    case 1: return NucleoPlanoDe<1>(k);
    case 2: return NucleoPlanoDe<2>(k);
    case 3:
    case 4: return NucleoPlanoDe<3>(k);
    case 5: return NucleoPlanoDe<5>(k);
    default: return nullptr;
    }
}
