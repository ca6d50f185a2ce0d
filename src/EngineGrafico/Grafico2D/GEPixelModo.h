// What one drawing mode writes for one source pixel over one destination pixel, shared by every
// row blitter so that the blitter families differ only in how they walk their source.
#pragma once

#include "EngineGrafico/Grafico2D/GEBlitters.h"
#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GELectorBytes.h"
#include "EngineGrafico/Grafico2D/GENucleosPixel.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace ge_blit {

// How a mask byte of 1 (half covered) is drawn: normally as a 0 except that a solid opaque pixel
// is blended; two families leave some pixels untouched instead.
enum class Regla1 { Normal, TranslucidoIntacto, TodoIntacto };

// Opaque pixels (bitmaps, run kind 2). `Exacta` is the exact average of mode 4 that 16-bit bitmaps
// drawn without a mask use.
// `a` is the opacity of mode 6 (0..32).
template <int M, bool Exacta>
inline uint32_t Opaco(uint32_t s, uint32_t d, uint32_t a)
{
    if constexpr (M == 1)
        return s;
    else if constexpr (M == 2)
        return RestaColor565(d, s);
    else if constexpr (M == 4 && Exacta)
        return MediaExactaColor565(s, d);
    else if constexpr (M == 3 || M == 4)
        return MediaColor565(s, d);
    else if constexpr (M == 5)
        return SumaColor565(s, d);
    else
        return MezclaColor565Con(d, s, a);
}

// The modes that take no opacity.
template <int M, bool Exacta>
inline uint32_t Opaco(uint32_t s, uint32_t d)
{
    static_assert(M != 6, "mode 6 takes an opacity");
    return Opaco<M, Exacta>(s, d, 32);
}

// Translucent pixels (run kinds 1 and 3).
template <int M>
inline uint32_t Translucido(uint32_t s, uint32_t d, uint32_t a)
{
    if constexpr (M == 1)
        return MediaColor565(s, d);
    else if constexpr (M == 6)
        return MezclaColor565Con(d, MediaExactaColor565(s, d), a);
    else
        return Opaco<M, false>(s, d, a);
}

// The mask byte of a pixel; 0 (visible) for the unmasked routines, whose mask pointer may be null.
template <bool Masc>
inline uint8_t ByteMascara(const uint8_t* m, uint64_t i)
{
    if constexpr (Masc)
        return m[i];
    else
        return 0;
}

template <int M, bool Exacta, Regla1 R, bool Masc>
inline void Pixel(uint16_t* d, uint32_t s, bool translucido, uint8_t b, uint32_t a)
{
    if constexpr (Masc) {
        if (b == 2) return;
        if (b == 1) {
            if constexpr (R == Regla1::TodoIntacto) return;
            if (R == Regla1::TranslucidoIntacto && translucido) return;
            if (M == 1 && !translucido) {
                *d = static_cast<uint16_t>(MediaColor565(s, *d));
                return;
            }
        }
    }
    *d = static_cast<uint16_t>(translucido ? Translucido<M>(s, *d, a) : Opaco<M, Exacta>(s, *d, a));
}

// Spans shorter than this go pixel by pixel: a kernel call costs more than it saves on the
// one-pixel soft edges of run-length sprites.
constexpr uint32_t kMinimoNucleo = 8;

// An unmasked span of 16-bit source pixels (stored low byte first, maybe unaligned), through the
// pixel kernels in use.
template <int M, bool Exacta, bool Trans>
inline void Span16(uint16_t* __restrict d, const uint8_t* __restrict s, uint32_t n, uint32_t a)
{
    if (n < kMinimoNucleo) {
        for (size_t i = 0; i < n; ++i) {
            const uint32_t v = LeeU16(s + 2 * i);
            d[i] = static_cast<uint16_t>(Trans ? Translucido<M>(v, d[i], a) : Opaco<M, Exacta>(v, d[i], a));
        }
        return;
    }
    const GENucleosPixel& k = NucleosPixel();
    // Translucent pixels: mode 1 is the 50% blend, mode 6 mixes the exact average.
    constexpr int Regla = Trans && M == 1 ? 3 : M;
    if constexpr (Trans && M == 6)
        k.mezclaMediaExacta(d, s, n, a);
    else if constexpr (Regla == 1)
        std::memcpy(d, s, size_t(n) * 2);
    else if constexpr (Regla == 2)
        k.resta(d, s, n);
    else if constexpr (Regla == 3 || (Regla == 4 && !Exacta))
        k.media(d, s, n);
    else if constexpr (Regla == 4)
        k.mediaExacta(d, s, n);
    else if constexpr (Regla == 5)
        k.suma(d, s, n);
    else
        k.mezcla(d, s, n, a);
}

// The same from 8-bit palette indices: the colours are looked up into a small buffer a piece at
// a time and blended by the kernels. Kept out of the row loops that call it, whose code it would
// otherwise swell.
template <int M, bool Trans>
__attribute__((noinline)) void Span8Piezas(uint16_t* __restrict d, const uint8_t* __restrict s, uint32_t n,
                                           const uint16_t* paleta, uint32_t a)
{
    static_assert(std::endian::native == std::endian::little, "the kernels read colours low byte first");
    constexpr uint32_t kPieza = 256;
    uint16_t colores[kPieza];
    while (n > 0) {
        const uint32_t k = n < kPieza ? n : kPieza;
        for (uint32_t i = 0; i < k; ++i) colores[i] = paleta[s[i]];
        Span16<M, false, Trans>(d, reinterpret_cast<const uint8_t*>(colores), k, a);
        d += k;
        s += k;
        n -= k;
    }
}

// Mode 1 writes the colours straight away.
template <int M, bool Trans>
inline void Span8(uint16_t* __restrict d, const uint8_t* __restrict s, uint32_t n, const uint16_t* paleta, uint32_t a)
{
    if constexpr (M == 1 && !Trans)
        for (size_t i = 0; i < n; ++i) d[i] = paleta[s[i]];
    else
        Span8Piezas<M, Trans>(d, s, n, paleta, a);
}

// A masked unscaled span: eight mask bytes are tested at once, so that wholly visible stretches
// go at the speed of the unmasked spans and wholly hidden ones are skipped.
template <int M, bool Exacta, Regla1 R, bool Trans, class Color>
inline void SpanEnmascarado(uint16_t* d, const uint8_t* m, size_t n, Color color, uint32_t a)
{
    constexpr uint64_t kOcultos = 0x0202020202020202ull;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t grupo;
        std::memcpy(&grupo, m + i, 8);
        if (grupo == kOcultos) continue;
        if (grupo == 0) {
            for (size_t k = i; k < i + 8; ++k)
                d[k] = static_cast<uint16_t>(Trans ? Translucido<M>(color(k), d[k], a)
                                                   : Opaco<M, Exacta>(color(k), d[k], a));
            continue;
        }
        for (size_t k = i; k < i + 8; ++k) Pixel<M, Exacta, R, true>(d + k, color(k), Trans, m[k], a);
    }
    for (; i < n; ++i) Pixel<M, Exacta, R, true>(d + i, color(i), Trans, m[i], a);
}

// Builds a table of 28 routines from a family template Familia<mode, scaled, masked>, which gives
// Pinta and says whether mode 4 has a routine of its own (otherwise mode 4 shares mode 3's).
template <template <int, bool, bool> class Familia, size_t I>
constexpr GEBlitter Entrada()
{
    constexpr int m = static_cast<int>(I % 7);
    constexpr bool esc = ((I / 7) & 1) != 0;
    constexpr bool masc = ((I / 7) & 2) != 0;
    if constexpr (m == 0)
        return nullptr;
    else if constexpr (m == 4 && !Familia<4, esc, masc>::kModo4Propio)
        return &Familia<3, esc, masc>::Pinta;
    else
        return &Familia<m, esc, masc>::Pinta;
}

template <template <int, bool, bool> class Familia, size_t... I>
constexpr GETablaBlitters HazTabla(std::index_sequence<I...>)
{
    return {{Entrada<Familia, I>()...}};
}

template <template <int, bool, bool> class Familia>
constexpr GETablaBlitters HazTabla()
{
    return HazTabla<Familia>(std::make_index_sequence<28>());
}

}  // namespace ge_blit
