// The pixel kernels in AVX-512 (BW) instructions: thirty-two pixels per instruction, and masked
// loads and stores for the ends of spans. This file is built with AVX-512 BW enabled; its set
// is used only on processors that report it.
#if (defined(__x86_64__) || defined(_M_X64)) && defined(__AVX512BW__)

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
    static R Selecciona(R m, R a, R b) { return _mm512_ternarylogic_epi32(m, a, b, 0xCA); }
    // (r & 0xF800) | (g & 0x07E0) | b, b holding only its five bits: two bitwise selects.
    static R Combina565(R r, R g, R b) { return Selecciona(Uno(0xFFE0), Selecciona(Uno(0xF800), r, g), b); }
    static R Suma(R a, R b) { return _mm512_add_epi16(a, b); }
    static R Resta(R a, R b) { return _mm512_sub_epi16(a, b); }
    static R SumaSat(R a, R b) { return _mm512_adds_epu16(a, b); }
    static R RestaSat(R a, R b) { return _mm512_subs_epu16(a, b); }
    static R Promedio(R a, R b) { return _mm512_avg_epu16(a, b); }
    static R MinimoSinSigno(R a, R b) { return _mm512_min_epu16(a, b); }
    static R MulBajo(R a, R b) { return _mm512_mullo_epi16(a, b); }
    static R MulAlto(R a, R b) { return _mm512_mulhi_epi16(a, b); }
    // Unsigned bytes of u times signed bytes of w, each pair of products added in its 16-bit lane.
    static R MultiplicaSumaBytes(R u, R w) { return _mm512_maddubs_epi16(u, w); }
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
    // Lanes all ones where the coverage byte is 0.
    static R LibresDe(__m256i bytes)
    {
        return _mm512_movm_epi16(_mm512_cmpeq_epi16_mask(_mm512_cvtepu8_epi16(bytes), _mm512_setzero_si512()));
    }
    static R Libres(const uint8_t* m) { return LibresDe(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(m))); }
    static R LibresParcial(const uint8_t* m, size_t n)
    {
        return LibresDe(_mm256_maskz_loadu_epi8(static_cast<__mmask32>((uint64_t{1} << n) - 1), m));
    }
};

using K512 = NucleosSIMD<V512>;

// Flat add and subtract: with one colour, each channel's new value depends on its old value only.
// Three small tables made per span give it by one permutation per channel (the permutations look
// at the low 5 or 6 bits of their index, so the channels need no masking first).
struct TablasCanal {
    __m512i azul, rojo, verde0, verde1;
};

template <bool Suma>
TablasCanal HazTablas(uint32_t color)
{
    const __m512i i0 = _mm512_set_epi16(31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12,
                                        11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
    const __m512i i1 = _mm512_add_epi16(i0, V512::Uno(32));
    auto canal = [](__m512i i, uint32_t c, uint32_t maximo) {
        return Suma ? _mm512_min_epu16(_mm512_adds_epu16(i, V512::Uno(c)), V512::Uno(maximo))
                    : _mm512_subs_epu16(i, V512::Uno(c));
    };
    const uint32_t b = color & 31, g = (color >> 5) & 63, r = (color >> 11) & 31;
    return {canal(i0, b, 31), _mm512_slli_epi16(canal(i0, r, 31), 11), _mm512_slli_epi16(canal(i0, g, 63), 5),
            _mm512_slli_epi16(canal(i1, g, 63), 5)};
}

__m512i AplicaTablas(const TablasCanal& t, __m512i x)
{
    const __m512i b = _mm512_permutexvar_epi16(x, t.azul);
    const __m512i r = _mm512_permutexvar_epi16(_mm512_srli_epi16(x, 11), t.rojo);
    const __m512i g = _mm512_permutex2var_epi16(t.verde0, _mm512_srli_epi16(x, 5), t.verde1);
    return _mm512_ternarylogic_epi32(b, r, g, 0xFE);
}

template <bool Suma>
void PlanoTablas(uint16_t* d, size_t n, uint32_t color)
{
    const TablasCanal t = HazTablas<Suma>(color);
    K512::RecorrePlano(d, n, [&t](__m512i x) { return AplicaTablas(t, x); });
}

template <bool Suma>
void CoberturaTablas(uint16_t* d, const uint8_t* m, size_t n, uint32_t color, bool cubiertos)
{
    const TablasCanal t = HazTablas<Suma>(color);
    K512::Cubre(d, m, n, cubiertos, [&t](__m512i x) { return AplicaTablas(t, x); });
}

// The flat fill by aligned stores: the first and last lines by masked stores, every other line
// by whole stores, none split across two lines. (Asking for the span's lines for writing first,
// PREFETCHW, measured slower, with the frame in the second-level cache and beyond it.)
void RellenoAlineado(uint16_t* d, size_t n, uint32_t color)
{
    const __m512i c = V512::Uno(color & 0xFFFF);
    const uintptr_t a = reinterpret_cast<uintptr_t>(d);
    if (n < V512::N || (a & 1) != 0) {
        K512::CRelleno(d, n, color);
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

GENucleosPixel TablaAVX512()
{
    GENucleosPixel t = K512::Tabla("AVX-512");
    t.sumaPlano = &PlanoTablas<true>;
    t.restaPlano = &PlanoTablas<false>;
    t.cobertura[5] = &CoberturaTablas<true>;
    t.cobertura[2] = &CoberturaTablas<false>;
    t.relleno = &RellenoAlineado;
    return t;
}

}  // namespace

const GENucleosPixel* NucleosPixelAVX512()
{
    static const GENucleosPixel tabla = TablaAVX512();
    return &tabla;
}

#else

#include "EngineGrafico/Grafico2D/GENucleosPixel.h"

const GENucleosPixel* NucleosPixelAVX512() { return nullptr; }

#endif
