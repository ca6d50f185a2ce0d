// The pixel kernels in AVX2 instructions: sixteen pixels per instruction. This file is built with
// AVX2 enabled; its set is used only on processors that report AVX2.
#if (defined(__x86_64__) || defined(_M_X64)) && defined(__AVX2__)

#include <immintrin.h>

#include "EngineGrafico/Grafico2D/GENucleosPixelSIMD.h"

namespace {

struct V256 {
    using R = __m256i;
    static constexpr bool kParcialConMascara = false;
    static constexpr size_t N = 16;
    static R Uno(uint32_t v) { return _mm256_set1_epi16(static_cast<short>(v)); }
    static R Carga(const void* p) { return _mm256_loadu_si256(static_cast<const R*>(p)); }
    static void Guarda(void* p, R v) { _mm256_storeu_si256(static_cast<R*>(p), v); }
    static R CargaParcial(const void* p, size_t n) { return CargaPorBuffer<R>(p, 2 * n, &Carga); }
    static void GuardaParcial(void* p, R v, size_t n) { GuardaPorBuffer<R>(p, v, 2 * n, &Guarda); }
    static R And(R a, R b) { return _mm256_and_si256(a, b); }
    static R Or(R a, R b) { return _mm256_or_si256(a, b); }
    static R Xor(R a, R b) { return _mm256_xor_si256(a, b); }
    static R Selecciona(R m, R a, R b) { return _mm256_blendv_epi8(b, a, m); }
    static R Suma(R a, R b) { return _mm256_add_epi16(a, b); }
    static R Resta(R a, R b) { return _mm256_sub_epi16(a, b); }
    static R SumaSat(R a, R b) { return _mm256_adds_epu16(a, b); }
    static R RestaSat(R a, R b) { return _mm256_subs_epu16(a, b); }
    // Byte by byte.
    static R SumaSatBytes(R a, R b) { return _mm256_adds_epu8(a, b); }
    static R RestaSatBytes(R a, R b) { return _mm256_subs_epu8(a, b); }
    static R Promedio(R a, R b) { return _mm256_avg_epu16(a, b); }
    static R MulBajo(R a, R b) { return _mm256_mullo_epi16(a, b); }
    static R MulAlto(R a, R b) { return _mm256_mulhi_epi16(a, b); }
    // No multiply-add of byte pairs: the opacity mix by channel differences takes fewer
    // instructions and fewer shifts than the one by byte pairs.
    template <int K>
    static R Shl(R a)
    {
        return _mm256_slli_epi16(a, K);
    }
    template <int K>
    static R Shr(R a)
    {
        return _mm256_srli_epi16(a, K);
    }
    template <int K>
    static R Sra(R a)
    {
        return _mm256_srai_epi16(a, K);
    }
    // Lanes all ones where the coverage byte is 0.
    static R LibresDe(__m128i bytes) { return _mm256_cmpeq_epi16(_mm256_cvtepu8_epi16(bytes), _mm256_setzero_si256()); }
    static R Libres(const uint8_t* m) { return LibresDe(_mm_loadu_si128(reinterpret_cast<const __m128i*>(m))); }
    static R LibresParcial(const uint8_t* m, size_t n)
    {
        alignas(16) uint8_t t[16] = {};
        std::memcpy(t, m, n);
        return LibresDe(_mm_load_si128(reinterpret_cast<const __m128i*>(t)));
    }
};

}  // namespace

const GENucleosPixel* NucleosPixelAVX2()
{
    static const GENucleosPixel tabla = NucleosSIMD<V256>::Tabla("AVX2");
    return &tabla;
}

#else

#include "EngineGrafico/Grafico2D/GENucleosPixel.h"

const GENucleosPixel* NucleosPixelAVX2() { return nullptr; }

#endif
