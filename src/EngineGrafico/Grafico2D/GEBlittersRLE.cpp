// Row blitters of run-length images: sprites of 8-bit palette indices and images of RGB565
// pixels. Both walk the same runs (transparent, translucent, opaque, translucent, in turn from
// the start of every row) straight from the data, without decoding. Unmasked runs are drawn by
// the pixel kernels (GENucleosPixel.h), the solid rows of 16-bit images wholly; the masked,
// mirrored and scaled loops are written plainly for the compiler's full loop vectorisation, which
// the default cost model of an optimised build (very cheap) leaves out.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("tree-vectorize", "vect-cost-model=dynamic")
#endif

#include "EngineGrafico/Grafico2D/GEBlitters.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GEPixelModo.h"

#include <algorithm>
#include <bit>
#include <type_traits>

namespace ge_blit {
namespace {

struct FuenteRLE8 {
    static constexpr uint32_t kBytes = 1;
    static constexpr bool kCuatroTipos = true;
    static uint32_t Siguiente(uint32_t tipo) { return (tipo + 1) & 3; }
    static uint32_t Color(const uint8_t* p, const uint16_t* paleta) { return paleta[*p]; }
    static void Copia(uint16_t* d, const uint8_t* p, uint32_t n, const uint16_t* paleta)
    {
        for (uint32_t i = 0; i < n; ++i) d[i] = paleta[p[i]];
    }
};

struct FuenteRLE16 {
    static constexpr uint32_t kBytes = 2;
    static constexpr bool kCuatroTipos = true;
    static uint32_t Siguiente(uint32_t tipo) { return (tipo + 1) & 3; }
    static uint32_t Color(const uint8_t* p, const uint16_t*) { return LeeU16(p); }
    static void Copia(uint16_t* d, const uint8_t* p, uint32_t n, const uint16_t*)
    {
        // Pixels are stored low byte first, as this machine keeps them.
        static_assert(std::endian::native == std::endian::little);
        size_t bytes = size_t(n) * 2;
#if defined(__GNUC__)
        // A run is at most 255 pixels; knowing that, the compiler would expand the copy inline
        // into a string move, several times slower than the C library's copy.
        asm("" : "+r"(bytes));
#endif
        std::memcpy(d, p, bytes);
    }
};

// Walks a row to column x: p ends at the data of column x (in a drawn run), `largo` is what is
// left of the run that holds it and `tipo` that run's kind. A column at a run boundary starts
// the next run. The position comes back by value, so that the caller keeps it in registers.
struct PosicionRLE {
    const uint8_t* p;
    uint32_t largo, tipo;
};

template <class F>
__attribute__((always_inline)) inline PosicionRLE AvanzaAColumna(const uint8_t* p, uint64_t x)
{
    uint32_t tipo = 0;
    uint32_t largo = *p++;
    while (x > 0) {
        if (x < largo) {
            if (tipo != 0) p += x * F::kBytes;
            largo -= static_cast<uint32_t>(x);
            break;
        }
        x -= largo;
        if (tipo != 0) p += largo * F::kBytes;
        tipo = F::Siguiente(tipo);
        largo = *p++;
    }
    return {p, largo, tipo};
}

// Draws k pixels of a run of kind `tipo` (1 to 3) at dd, from its data at p.
template <class F, int M, bool Masc, Regla1 R, bool Espejo>
inline void PintaRun(uint32_t tipo, uint16_t* dd, const uint8_t* p, uint32_t k, const uint16_t* paleta,
                     const uint8_t* m, uint32_t a)
{
    constexpr int64_t dir = Espejo ? -1 : 1;
    const bool translucido = tipo != 2;
    if (M == 1 && !Masc && !Espejo && !translucido) {
        F::Copia(dd, p, k, paleta);
    } else if (F::kBytes == 2 && !Masc && !Espejo) {
        if (translucido)
            Span16<M, false, true>(dd, p, k, a);
        else
            Span16<M, false, false>(dd, p, k, a);
    } else if (F::kBytes == 1 && !Masc && !Espejo) {
        if (translucido)
            Span8<M, true>(dd, p, k, paleta, a);
        else
            Span8<M, false>(dd, p, k, paleta, a);
    } else if (Masc && !Espejo) {
        auto color = [p, paleta](size_t i) { return F::Color(p + i * F::kBytes, paleta); };
        if (translucido)
            SpanEnmascarado<M, false, R, true>(dd, m, k, color, a);
        else
            SpanEnmascarado<M, false, R, false>(dd, m, k, color, a);
    } else {
        for (uint32_t j = 0; j < k; ++j)
            Pixel<M, false, R, Masc>(dd + dir * int64_t(j), F::Color(p + j * F::kBytes, paleta), translucido,
                                     ByteMascara<Masc>(m, j), a);
    }
}

// Plain and masked rows; `Espejo` draws source column x + i to destination pixel count - 1 - i.
template <class F, int M, bool Masc, Regla1 R, bool Espejo>
void FilaRLE(const GEImagen& im, int32_t fila, uint16_t* d, int32_t cuenta, int32_t x, int32_t, const uint16_t* paleta,
             const uint8_t* m, uint32_t opacidadDada)
{
    // Only mode 6 reads the opacity: the other modes' code does not carry it.
    const uint32_t opacidad = M == 6 ? opacidadDada : 32;
    if (cuenta <= 0 || static_cast<uint32_t>(fila) >= static_cast<uint32_t>(im.GetAlto())) return;
    if (x < 0 || x >= im.GetAncho()) return;
    uint32_t n = static_cast<uint32_t>(std::min<int64_t>(cuenta, int64_t(im.GetAncho()) - x));
    const PosicionRLE inicio = AvanzaAColumna<F>(im.Fila(fila), static_cast<uint64_t>(x));
    const uint8_t* p = inicio.p;
    uint32_t largo = inicio.largo;
    const uint32_t tipo = inicio.tipo;
    if constexpr (!Masc && !Espejo && F::kCuatroTipos && F::kBytes == 2) {
        // The unmasked rows of 16-bit images: walked and drawn by the kernels in one call.
        NucleosPixel().filaRLE16[M](d, p, largo, tipo, n, opacidadDada);
        return;
    }
    constexpr int64_t dir = Espejo ? -1 : 1;
    uint16_t* dd = Espejo ? d + (n - 1) : d;
    // One run of a kind known where it is called: false when the row is done. The run that
    // reaches the end is cut there; every other moves p by its whole length, so that the next
    // length's address depends on the lengths loaded only, not on the count left; an empty run
    // is passed by a branch, not by adding 0 to p.
    auto run = [&](auto tipoRun) __attribute__((always_inline))
    {
        constexpr uint32_t t = decltype(tipoRun)::value;
        if (largo >= n) {
            if (t != 0) PintaRun<F, M, Masc, R, Espejo>(t, dd, p, n, paleta, m, opacidad);
            return false;
        }
        if (t != 0 && largo != 0) {
            PintaRun<F, M, Masc, R, Espejo>(t, dd, p, largo, paleta, m, opacidad);
            p += largo * F::kBytes;
        }
        n -= largo;
        dd += dir * int64_t(largo);
        if constexpr (Masc) m += largo;
        largo = *p++;
        return true;
    };
    using T0 = std::integral_constant<uint32_t, 0>;
    using T1 = std::integral_constant<uint32_t, 1>;
    using T2 = std::integral_constant<uint32_t, 2>;
    using T3 = std::integral_constant<uint32_t, 3>;
    // The runs come in groups (transparent, translucent, opaque, translucent, or transparent and
    // opaque); the rest of the first group, then whole groups with each kind's code in its place.
    if constexpr (F::kCuatroTipos) {
        if (tipo == 1 && !run(T1{})) return;
        if (tipo >= 1 && tipo <= 2 && !run(T2{})) return;
        if (tipo >= 1 && !run(T3{})) return;
        while (run(T0{}) && run(T1{}) && run(T2{}) && run(T3{})) {}
    } else {
        if (tipo == 2 && !run(T2{})) return;
        while (run(T0{}) && run(T2{})) {}
    }
}

// Scaled rows: destination pixel i samples source column (u + i * du) >> 16. A transparent run is
// skipped with one division; a step may pass several runs between two samples.
template <class F, int M, bool Masc, Regla1 R>
void FilaRLEEscalada(const GEImagen& im, int32_t fila, uint16_t* d, int32_t cuenta, int32_t x, int32_t paso,
                     const uint16_t* paleta, const uint8_t* m, uint32_t opacidadDada)
{
    const uint32_t opacidad = M == 6 ? opacidadDada : 32;
    if (cuenta <= 0 || static_cast<uint32_t>(fila) >= static_cast<uint32_t>(im.GetAlto())) return;
    const uint64_t u = static_cast<uint32_t>(x), du = static_cast<uint32_t>(paso);
    const uint64_t ancho = static_cast<uint32_t>(im.GetAncho());
    if ((u >> 16) >= ancho) return;
    int64_t n = cuenta;
    if (du != 0) n = std::min<int64_t>(n, static_cast<int64_t>(((ancho << 16) - u + du - 1) / du));
    const PosicionRLE inicio = AvanzaAColumna<F>(im.Fila(fila), u >> 16);
    const uint8_t* p = inicio.p;
    uint32_t largo = inicio.largo, tipo = inicio.tipo;
    uint64_t a = u & 0xFFFF;  // position inside the current run, which starts at the first sample
    const uint8_t* mr = m;  // mask byte of the current run's first column
    for (;;) {
        const uint64_t fin = uint64_t(largo) << 16;
        if (a < fin) {
            if (tipo == 0) {
                const int64_t k = du != 0 ? std::min<int64_t>(n, static_cast<int64_t>((fin - a + du - 1) / du)) : n;
                d += k;
                a += uint64_t(k) * du;
                n -= k;
            } else {
                const bool translucido = tipo != 2;
                for (; n > 0 && a < fin; --n, ++d, a += du) {
                    const uint64_t c = a >> 16;
                    Pixel<M, false, R, Masc>(d, F::Color(p + c * F::kBytes, paleta), translucido,
                                             ByteMascara<Masc>(mr, c), opacidad);
                }
            }
            if (n == 0) return;
        }
        while (a >= (uint64_t(largo) << 16)) {
            a -= uint64_t(largo) << 16;
            if (tipo != 0) p += largo * F::kBytes;
            if constexpr (Masc) mr += largo;
            tipo = F::Siguiente(tipo);
            largo = *p++;
        }
    }
}

template <class F, int M, bool Esc, bool Masc, Regla1 R>
void PintaRLE(const GEImagen& im, int32_t f, uint16_t* d, int32_t n, int32_t x, int32_t paso, const uint16_t* pal,
              const uint8_t* m, uint32_t a)
{
    if constexpr (Esc)
        FilaRLEEscalada<F, M, Masc, R>(im, f, d, n, x, paso, pal, m, a);
    else
        FilaRLE<F, M, Masc, R, false>(im, f, d, n, x, paso, pal, m, a);
}

// 8-bit sprites: in the scaled masked routines a half-covered pixel is left untouched when it is
// translucent in mode 1, and always in the blend modes.
template <int M, bool Esc, bool Masc>
struct RLE8 {
    static constexpr bool kModo4Propio = false;
    static constexpr Regla1 kRegla = !(Esc && Masc)       ? Regla1::Normal
                                     : M == 1             ? Regla1::TranslucidoIntacto
                                     : (M == 3 || M == 4) ? Regla1::TodoIntacto
                                                          : Regla1::Normal;
    static void Pinta(const GEImagen& im, int32_t f, uint16_t* d, int32_t n, int32_t x, int32_t paso,
                      const uint16_t* pal, const uint8_t* m, uint32_t a)
    {
        PintaRLE<FuenteRLE8, M, Esc, Masc, kRegla>(im, f, d, n, x, paso, pal, m, a);
    }
};

template <int M, bool Esc, bool Masc>
struct RLE16 {
    static constexpr bool kModo4Propio = false;
    static void Pinta(const GEImagen& im, int32_t f, uint16_t* d, int32_t n, int32_t x, int32_t paso,
                      const uint16_t* pal, const uint8_t* m, uint32_t a)
    {
        PintaRLE<FuenteRLE16, M, Esc, Masc, Regla1::Normal>(im, f, d, n, x, paso, pal, m, a);
    }
};

// 16-bit pictures: the pixels of the 16-bit images, but only transparent and opaque runs in turn.
struct FuenteRLC16 : FuenteRLE16 {
    static constexpr bool kCuatroTipos = false;
    static uint32_t Siguiente(uint32_t tipo) { return tipo ^ 2; }
};

template <int M, bool Esc, bool Masc>
struct RLC16 {
    static constexpr bool kModo4Propio = false;
    static void Pinta(const GEImagen& im, int32_t f, uint16_t* d, int32_t n, int32_t x, int32_t paso,
                      const uint16_t* pal, const uint8_t* m, uint32_t a)
    {
        PintaRLE<FuenteRLC16, M, Esc, Masc, Regla1::Normal>(im, f, d, n, x, paso, pal, m, a);
    }
};

// Mode 6 (opacity) has no drawer for these pictures.
constexpr GETablaBlitters TablaRLC16()
{
    GETablaBlitters t = HazTabla<RLC16>();
    for (size_t g = 0; g < 4; ++g) t[g * 7 + 6] = nullptr;
    return t;
}

constexpr GETablaBlitters TablaRLE8()
{
    GETablaBlitters t = HazTabla<RLE8>();
    t[0] = &FilaRLE<FuenteRLE8, 1, false, Regla1::Normal, true>;  // mirrored solid, reached by the mirror bit
    return t;
}

}  // namespace
}  // namespace ge_blit

const GETablaBlitters TablaBlittersRLE = ge_blit::TablaRLE8();
const GETablaBlitters TablaPintoresRLE16 = ge_blit::HazTabla<ge_blit::RLE16>();
const GETablaBlitters TablaPintoresRLC16 = ge_blit::TablaRLC16();

bool PintaFilasSeguidas(GEBlitter b, const GEImagen& im, int32_t fila, int32_t filas, uint16_t* destino, int32_t pitch,
                        int32_t cuenta, int32_t x, uint32_t opacidad)
{
    // The unmasked rows of 16-bit run-length images: walked by the kernels without a call per row.
    int32_t modo = 1;
    while (modo <= 6 && TablaPintoresRLE16[size_t(modo)] != b) ++modo;
    if (b == nullptr || modo > 6 || filas <= 0 || fila < 0 || int64_t(fila) + filas > im.GetAlto()) return false;
    if (cuenta <= 0 || x < 0 || x >= im.GetAncho()) return true;
    const auto n = static_cast<uint32_t>(std::min<int64_t>(cuenta, int64_t(im.GetAncho()) - x));
    NucleosPixel().filasRLE16[modo](destino, pitch, im.GetDatos(), im.GetTablaFilas() + fila, uint32_t(filas),
                                    uint32_t(x), n, opacidad);
    return true;
}
