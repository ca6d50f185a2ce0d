// Row blitters of bitmaps (8-bit palette indices and RGB565 pixels). Unmasked rows are drawn by
// the pixel kernels (GENucleosPixel.h); the masked and scaled loops are written plainly for the
// compiler's full loop vectorisation, which the default cost model of an optimised build (very
// cheap) leaves out.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("tree-vectorize", "vect-cost-model=dynamic")
#endif

#include "EngineGrafico/Grafico2D/GEBlitters.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GEPixelModo.h"

#include <algorithm>
#include <type_traits>

namespace ge_blit {
namespace {

struct Fuente8 {
    static uint32_t Color(const uint8_t* fila, uint64_t c, const uint16_t* paleta) { return paleta[fila[c]]; }
    static void Copia(uint16_t* d, const uint8_t* fila, int32_t x, int32_t n, const uint16_t* paleta)
    {
        const uint8_t* s = fila + x;
        for (int32_t i = 0; i < n; ++i) d[i] = paleta[s[i]];
    }
};

struct Fuente16 {
    static uint32_t Color(const uint8_t* fila, uint64_t c, const uint16_t*) { return LeeU16(fila + 2 * c); }
    static void Copia(uint16_t* d, const uint8_t* fila, int32_t x, int32_t n, const uint16_t*)
    {
        std::memcpy(d, fila + 2 * int64_t(x), size_t(n) * 2);
    }
};

template <class F, int M, bool Esc, bool Masc, bool Exacta, Regla1 R>
void FilaBitmap(const GEImagen& im, int32_t fila, uint16_t* d, int32_t cuenta, int32_t x, int32_t paso,
                const uint16_t* paleta, const uint8_t* mascara, uint32_t opacidadDada)
{
    // Only mode 6 reads the opacity: the other modes' code does not carry it.
    const uint32_t opacidad = M == 6 ? opacidadDada : 32;
    if (cuenta <= 0 || static_cast<uint32_t>(fila) >= static_cast<uint32_t>(im.GetAlto())) return;
    const uint8_t* s = im.Fila(fila);
    const int64_t ancho = im.GetAncho();
    if constexpr (!Esc) {
        if (x < 0 || x >= ancho) return;
        const int32_t n = static_cast<int32_t>(std::min<int64_t>(cuenta, ancho - x));
        if constexpr (M == 1 && !Masc) {
            F::Copia(d, s, x, n, paleta);
        } else if constexpr (!Masc && std::is_same_v<F, Fuente16>) {
            Span16<M, Exacta, false>(d, s + 2 * int64_t(x), static_cast<uint32_t>(n), opacidad);
        } else if constexpr (Masc) {
            SpanEnmascarado<M, Exacta, R, false>(
                d, mascara, size_t(n), [&](size_t i) { return F::Color(s, uint64_t(x) + i, paleta); }, opacidad);
        } else {
            Span8<M, false>(d, s + x, static_cast<uint32_t>(n), paleta, opacidad);
        }
    } else {
        // Stop at the first destination pixel whose source column reaches the right edge.
        const uint64_t u = static_cast<uint32_t>(x), du = static_cast<uint32_t>(paso);
        const uint64_t c0 = u >> 16;
        if (c0 >= uint64_t(ancho)) return;
        int64_t n = cuenta;
        if (du != 0) n = std::min<int64_t>(n, static_cast<int64_t>(((uint64_t(ancho) << 16) - u + du - 1) / du));
        uint64_t a = u;
        for (int64_t i = 0; i < n; ++i, a += du) {
            const uint64_t c = a >> 16;
            Pixel<M, Exacta, R, Masc>(d + i, F::Color(s, c, paleta), false, ByteMascara<Masc>(mascara, c - c0),
                                      opacidad);
        }
    }
}

// 16-bit bitmaps: mode 4 without a mask has its own routine with the exact average.
template <int M, bool Esc, bool Masc>
struct Bitmap16 {
    static constexpr bool kModo4Propio = !Masc;
    static void Pinta(const GEImagen& im, int32_t f, uint16_t* d, int32_t n, int32_t x, int32_t paso,
                      const uint16_t* pal, const uint8_t* m, uint32_t a)
    {
        FilaBitmap<Fuente16, M, Esc, Masc, M == 4 && !Masc, Regla1::Normal>(im, f, d, n, x, paso, pal, m, a);
    }
};

// 8-bit bitmaps: the scaled masked blend leaves half-covered pixels untouched.
template <int M, bool Esc, bool Masc>
struct Bitmap8 {
    static constexpr bool kModo4Propio = false;
    static constexpr Regla1 kRegla = Esc && Masc && (M == 3 || M == 4) ? Regla1::TodoIntacto : Regla1::Normal;
    static void Pinta(const GEImagen& im, int32_t f, uint16_t* d, int32_t n, int32_t x, int32_t paso,
                      const uint16_t* pal, const uint8_t* m, uint32_t a)
    {
        FilaBitmap<Fuente8, M, Esc, Masc, false, kRegla>(im, f, d, n, x, paso, pal, m, a);
    }
};

}  // namespace
}  // namespace ge_blit

const GETablaBlitters TablaBlitters16 = ge_blit::HazTabla<ge_blit::Bitmap16>();
const GETablaBlitters TablaBlitters8 = ge_blit::HazTabla<ge_blit::Bitmap8>();
