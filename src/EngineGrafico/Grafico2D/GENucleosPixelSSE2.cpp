// The pixel kernels in SSE2 instructions: eight pixels per instruction. SSE2 belongs to every
// x86-64 processor, so this set needs no check.
#if defined(__x86_64__) || defined(_M_X64)

#include <emmintrin.h>

#include "EngineGrafico/Grafico2D/GENucleosPixelSIMD.h"

namespace {

struct V128 {
    using R = __m128i;
    static constexpr bool kParcialConMascara = false;
    static constexpr size_t N = 8;
    static R Uno(uint32_t v) { return _mm_set1_epi16(static_cast<short>(v)); }
    static R Carga(const void* p) { return _mm_loadu_si128(static_cast<const R*>(p)); }
    static void Guarda(void* p, R v) { _mm_storeu_si128(static_cast<R*>(p), v); }
    static R CargaParcial(const void* p, size_t n) { return CargaPorBuffer<R>(p, 2 * n, &Carga); }
    static void GuardaParcial(void* p, R v, size_t n) { GuardaPorBuffer<R>(p, v, 2 * n, &Guarda); }
    static R And(R a, R b) { return _mm_and_si128(a, b); }
    static R Or(R a, R b) { return _mm_or_si128(a, b); }
    static R Xor(R a, R b) { return _mm_xor_si128(a, b); }
    static R Selecciona(R m, R a, R b) { return _mm_or_si128(_mm_and_si128(m, a), _mm_andnot_si128(m, b)); }
    static R Suma(R a, R b) { return _mm_add_epi16(a, b); }
    static R Resta(R a, R b) { return _mm_sub_epi16(a, b); }
    static R SumaSat(R a, R b) { return _mm_adds_epu16(a, b); }
    static R RestaSat(R a, R b) { return _mm_subs_epu16(a, b); }
    // Byte by byte.
    static R SumaSatBytes(R a, R b) { return _mm_adds_epu8(a, b); }
    static R RestaSatBytes(R a, R b) { return _mm_subs_epu8(a, b); }
    static R Promedio(R a, R b) { return _mm_avg_epu16(a, b); }
    static R MulBajo(R a, R b) { return _mm_mullo_epi16(a, b); }
    static R MulAlto(R a, R b) { return _mm_mulhi_epi16(a, b); }
    template <int K>
    static R Shl(R a)
    {
        return _mm_slli_epi16(a, K);
    }
    template <int K>
    static R Shr(R a)
    {
        return _mm_srli_epi16(a, K);
    }
    template <int K>
    static R Sra(R a)
    {
        return _mm_srai_epi16(a, K);
    }
    // Lanes all ones where the coverage byte is 0.
    static R LibresDe(R bytes)
    {
        const R m = _mm_cmpeq_epi8(bytes, _mm_setzero_si128());
        return _mm_unpacklo_epi8(m, m);
    }
    static R Libres(const uint8_t* m) { return LibresDe(_mm_loadl_epi64(reinterpret_cast<const R*>(m))); }
    static R LibresParcial(const uint8_t* m, size_t n)
    {
        alignas(16) uint8_t t[16] = {};
        std::memcpy(t, m, n);
        return LibresDe(_mm_load_si128(reinterpret_cast<const R*>(t)));
    }
};

}  // namespace

const GENucleosPixel* NucleosPixelSSE2()
{
    static const GENucleosPixel tabla = NucleosSIMD<V128>::Tabla("SSE2");
    return &tabla;
}

#else

#include "EngineGrafico/Grafico2D/GENucleosPixel.h"

const GENucleosPixel* NucleosPixelSSE2() { return nullptr; }

#endif
