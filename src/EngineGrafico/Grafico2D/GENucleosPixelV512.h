// The vectors of the AVX-512 (BW) kernel sets: thirty-two pixels per instruction, and masked
// loads and stores for the ends of spans. Included only by the files of those sets, which are
// built with the instructions (everything here has internal linkage, as in GENucleosPixelSIMD.h).
#pragma once

#include <immintrin.h>

#include "EngineGrafico/Grafico2D/GENucleosPixelSIMD.h"

namespace {

struct V512 {
    using R = __m512i;
    static constexpr bool kParcialConMascara = true;  // partial vectors by masked loads and stores
    static constexpr size_t N = 32;
    static __mmask32 Primeros(size_t n) { return static_cast<__mmask32>((uint64_t{1} << n) - 1); }
    static R Uno(uint32_t v) { return _mm512_set1_epi16(static_cast<short>(v)); }
    static R Carga(const void* p) { return _mm512_loadu_si512(p); }
    static void Guarda(void* p, R v) { _mm512_storeu_si512(p, v); }
    // Masked: the lanes past n are neither read nor written.
    static R CargaParcial(const void* p, size_t n) { return _mm512_maskz_loadu_epi16(Primeros(n), p); }
    static void GuardaParcial(void* p, R v, size_t n) { _mm512_mask_storeu_epi16(p, Primeros(n), v); }
    static R And(R a, R b) { return _mm512_and_si512(a, b); }
    static R Or(R a, R b) { return _mm512_or_si512(a, b); }
    static R Xor(R a, R b) { return _mm512_xor_si512(a, b); }
    // m ? a : b bit by bit. The instruction overwrites its first input, here a (mostly a value
    // just computed) rather than m (mostly a constant, which would be copied first).
    static R Selecciona(R m, R a, R b) { return _mm512_ternarylogic_epi32(a, b, m, 0xE4); }
    // (a & b) ^ c.
    static R AndXor(R a, R b, R c) { return _mm512_ternarylogic_epi32(a, b, c, 0x6A); }
    static R Suma(R a, R b) { return _mm512_add_epi16(a, b); }
    static R Resta(R a, R b) { return _mm512_sub_epi16(a, b); }
    static R SumaSat(R a, R b) { return _mm512_adds_epu16(a, b); }
    static R RestaSat(R a, R b) { return _mm512_subs_epu16(a, b); }
    static R SumaSatBytes(R a, R b) { return _mm512_adds_epu8(a, b); }
    static R RestaSatBytes(R a, R b) { return _mm512_subs_epu8(a, b); }
    static R Promedio(R a, R b) { return _mm512_avg_epu16(a, b); }
    static R MulBajo(R a, R b) { return _mm512_mullo_epi16(a, b); }
    static R MulAlto(R a, R b) { return _mm512_mulhi_epi16(a, b); }
    // The 32-bit lanes: signed 16-bit halves of u times those of w, each pair of products added.
    static R MultiplicaSumaPalabras(R u, R w) { return _mm512_madd_epi16(u, w); }
    static R Uno32(uint32_t v) { return _mm512_set1_epi32(static_cast<int>(v)); }
    // Keeps a value in a register: an operation that reads it is not given the memory it came
    // from instead.
    static void EnRegistro(R& v)
    {
#if defined(__AVX512F__)
        asm("" : "+v"(v));
#else
        (void)v;  // read without the vector flags (a header check): nothing to keep
#endif
    }
    // (Zero-masked with every lane kept: the unmasked form starts from an undefined vector, which
    // one compiler then warns of.)
    template <int K>
    static R Shr32(R a)
    {
        return _mm512_maskz_srli_epi32(__mmask16(0xFFFF), a, K);
    }
    // The 16-bit lanes of each 128-bit quarter of a and b interleaved (the low four of each, or the
    // high four) and packed back (unsigned saturation): the pack undoes the interleave.
    static R IntercalaBajo(R a, R b) { return _mm512_unpacklo_epi16(a, b); }
    static R IntercalaAlto(R a, R b) { return _mm512_unpackhi_epi16(a, b); }
    static R Empaqueta32(R bajo, R alto) { return _mm512_packus_epi32(bajo, alto); }
    template <int K>
    static R Shl(R a)
    {
        return _mm512_slli_epi16(a, K);
    }
    template <int K>
    static R Shr(R a)
    {
        return _mm512_srli_epi16(a, K);
    }
    template <int K>
    static R Sra(R a)
    {
        return _mm512_srai_epi16(a, K);
    }
    // The lanes to draw as a mask, straight from the coverage bytes: those whose byte is not 0,
    // or (invierte all ones) those whose byte is 0; the first n only for LanesParcial.
    using Lanes = __mmask32;
    static Lanes InvierteLanes(bool invierte) { return invierte ? ~Lanes{0} : Lanes{0}; }
    static Lanes LanesDe(const uint8_t* m, Lanes invierte)
    {
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(m));
        return _mm256_test_epi8_mask(b, b) ^ invierte;
    }
    static Lanes LanesParcial(const uint8_t* m, size_t n, Lanes invierte)
    {
        const __m256i b = _mm256_maskz_loadu_epi8(Primeros(n), m);
        return (_mm256_test_epi8_mask(b, b) ^ invierte) & Primeros(n);
    }
    static void GuardaLanes(void* p, Lanes k, R v) { _mm512_mask_storeu_epi16(p, k, v); }
    // a in the lanes of k, b elsewhere.
    static R SeleccionaLanes(Lanes k, R a, R b) { return _mm512_mask_blend_epi16(k, b, a); }
};

// The flat fill by aligned stores: the first and last lines by masked stores, every other line
// by whole stores, none split across two lines. (Asking for the span's lines for writing first,
// PREFETCHW, measured slower, with the frame in the second-level cache and beyond it.)
template <class V>
void RellenoAlineado(uint16_t* d, size_t n, uint32_t color)
{
    const __m512i c = V512::Uno(color & 0xFFFF);
    const uintptr_t a = reinterpret_cast<uintptr_t>(d);
    if (n < V512::N || (a & 1) != 0) {
        NucleosSIMD<V>::CRelleno(d, n, color);
        return;
    }
    const uintptr_t fin = a + 2 * n;
    auto* p = reinterpret_cast<uint8_t*>(a & ~uintptr_t(63));
    auto* const ultima = reinterpret_cast<uint8_t*>(fin & ~uintptr_t(63));
    if ((a & 63) != 0) {
        _mm512_mask_storeu_epi16(p, static_cast<__mmask32>(~0u << ((a & 63) / 2)), c);
        p += 64;
    }
    for (; p + 256 <= ultima; p += 256) {
        _mm512_store_si512(p, c);
        _mm512_store_si512(p + 64, c);
        _mm512_store_si512(p + 128, c);
        _mm512_store_si512(p + 192, c);
    }
    for (; p < ultima; p += 64) _mm512_store_si512(p, c);
    if ((fin & 63) != 0) _mm512_mask_storeu_epi16(p, static_cast<__mmask32>((1u << ((fin & 63) / 2)) - 1), c);
}

// The table of a set of these vectors (V512 or one that adds to it).
template <class V>
GENucleosPixel TablaV512(const char* nombre)
{
    GENucleosPixel t = NucleosSIMD<V>::Tabla(nombre);
    t.relleno = &RellenoAlineado<V>;
    return t;
}

}  // namespace
