// Row blitters of the camera views' background pictures: modes 1 (solid), 3 (per-channel average)
// and 4 (half of each), plain and scaled, drawn straight from the runs. Pixel pairs go as one
// 32-bit word once the destination is aligned; water runs are offered to the view's surfaces.
//
// The 1:1 rows have two sets of pixel kernels: a portable one, and one of AVX-512 byte permutes
// (64 colour indices looked up per step, with the table held in registers for the whole row) on
// processors that have them. Both write the same pixels.
#include "EngineGrafico/Escena/GEImagenFondo.h"
#include "EngineGrafico/Escena/GESuperficieAgua.h"
#include "EngineGrafico/Grafico2D/GEPasosEscalados.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define GE_FONDO_AVX512 1
#endif

namespace {

inline uint32_t Largo(const uint8_t* p) { return uint32_t(p[1]) | (uint32_t(p[2]) << 8); }
inline const uint8_t* Siguiente(const uint8_t* p) { return p + 3 + ((p[0] & 0x80) ? 0 : Largo(p)); }

// One pixel, and a pair packed low pixel first.
template <int M>
inline uint16_t Opera(uint16_t d, uint16_t c)
{
    if constexpr (M == 1) {
        return c;
    } else if constexpr (M == 3) {
        const uint32_t rb = ((uint32_t(d & 0xF81F) + (c & 0xF81F)) >> 1) & 0xF81F;
        const uint32_t g = ((uint32_t(d & 0x07E0) + (c & 0x07E0)) >> 1) & 0x07E0;
        return uint16_t(rb | g);
    } else {
        return uint16_t(((d & 0xF7DE) + (c & 0xF7DE)) >> 1);
    }
}

template <int M>
inline uint32_t OperaPar(uint32_t d, uint32_t c)
{
    if constexpr (M == 1) {
        return c;
    } else if constexpr (M == 3) {
        constexpr uint32_t m1 = 0x07E0F81F, m2 = 0xF81F07E0;
        const uint64_t a = (uint64_t(d & m1) + (c & m1)) >> 1, b = (uint64_t(d & m2) + (c & m2)) >> 1;
        return (uint32_t(a) & m1) | (uint32_t(b) & m2);
    } else {
        return ((d & 0xF7DEF7DE) >> 1) + ((c & 0xF7DEF7DE) >> 1);
    }
}

template <int M>
inline void PintaPixeles(uint16_t* d, const uint8_t* s, int32_t n, const uint16_t* t)
{
    int32_t k = 0;
    if ((reinterpret_cast<uintptr_t>(d) & 2) && n > 0) {
        d[0] = Opera<M>(d[0], t[s[0]]);
        k = 1;
    }
    if constexpr (M == 1) {
        for (; k + 4 <= n; k += 4) {
            const uint64_t w = uint64_t(t[s[k]]) | (uint64_t(t[s[k + 1]]) << 16) | (uint64_t(t[s[k + 2]]) << 32) |
                               (uint64_t(t[s[k + 3]]) << 48);
            std::memcpy(d + k, &w, 8);
        }
    }
    for (; k + 2 <= n; k += 2) {
        uint32_t w;
        std::memcpy(&w, d + k, 4);
        w = OperaPar<M>(w, uint32_t(t[s[k]]) | (uint32_t(t[s[k + 1]]) << 16));
        std::memcpy(d + k, &w, 4);
    }
    if (k < n) d[k] = Opera<M>(d[k], t[s[k]]);
}

template <int M>
void PintaPixelesEscalados(uint16_t* d, const uint8_t* s, int32_t n, uint64_t u, uint64_t du, const uint16_t* t)
{
    int32_t k = 0;
    if constexpr (M == 1) {
        // Four pixels a store: the stores, not the look-ups, bound a pixel-by-pixel loop.
        for (; k + 4 <= n; k += 4, u += 4 * du) {
            const uint64_t w = uint64_t(t[s[u >> 16]]) | (uint64_t(t[s[(u + du) >> 16]]) << 16) |
                               (uint64_t(t[s[(u + 2 * du) >> 16]]) << 32) | (uint64_t(t[s[(u + 3 * du) >> 16]]) << 48);
            std::memcpy(d + k, &w, 8);
        }
    }
    for (; k < n; ++k, u += du) d[k] = Opera<M>(d[k], t[s[u >> 16]]);
}

bool Activa(const GESuperficieAgua* s) { return s != nullptr && s->activa; }

// Offers n pixels of water from picture column `columna` to the surfaces in order, round after
// round; the pixels no surface draws are passed over, up to the next column the row's list of
// drawn columns holds. A column the list holds that no surface takes (span items out of order in
// their file) is passed over alone.
void OfreceAgua(const GEImagenFondo& im, GETramosAgua::Cursor& tramos, bool sobreImagen, int32_t fila, int32_t columna,
                int32_t n, uint16_t* d)
{
    const uint32_t total = im.GetNumAgua();
    while (n > 0) {
        const int32_t salto = int32_t(std::min<int64_t>(int64_t(tramos.Siguiente(columna)) - columna, n));
        d += salto;
        columna += salto;
        n -= salto;
        bool avanza = false;
        for (uint32_t i = 0; i < total && n > 0; ++i) {
            GESuperficieAgua* s = im.GetAgua(i);
            if (!Activa(s)) continue;
            const int32_t antes = n;
            s->PintaTramo(sobreImagen, fila, columna, n, d);
            n = std::clamp(n, 0, antes);
            columna += antes - n;
            avanza = avanza || n < antes;
        }
        if (!avanza && n > 0) {
            ++d;
            ++columna;
            --n;
        }
    }
}

// The same on a scaled row: destination pixel i samples column (u + i * du) >> 16 of the run
// [inicio, inicio + largo). A gap is passed over in one step.
void OfreceAguaEscalada(const GEImagenFondo& im, GETramosAgua::Cursor& tramos, const GEPasosEscalados& paso,
                        bool sobreImagen, int32_t fila, uint32_t du, int32_t inicio, int32_t largo, int32_t n,
                        uint32_t u, uint16_t* d)
{
    const uint32_t total = im.GetNumAgua();
    while (n > 0) {
        const int32_t columna = int32_t(u >> 16);
        const int32_t siguiente = tramos.Siguiente(columna);
        if (siguiente != columna) {
            if (int64_t(siguiente) >= int64_t(inicio) + largo) return;
            const int64_t pasos = int64_t(paso.Hasta(uint64_t(siguiente) << 16, u));
            if (pasos >= n) return;
            d += pasos;
            u += uint32_t(pasos) * du;
            n -= int32_t(pasos);
        }
        bool avanza = false;
        for (uint32_t i = 0; i < total && n > 0; ++i) {
            GESuperficieAgua* s = im.GetAgua(i);
            if (!Activa(s)) continue;
            const int32_t antes = n;
            s->PintaTramoEscalado(sobreImagen, fila, du, inicio, largo, n, u, d);
            n = std::clamp(n, 0, antes);
            avanza = avanza || n < antes;
        }
        if (!avanza && n > 0) {
            ++d;
            u += du;
            --n;
        }
    }
}

bool AlgunaActiva(const GEImagenFondo& im)
{
    for (uint32_t i = 0; i < im.GetNumAgua(); ++i)
        if (Activa(im.GetAgua(i))) return true;
    return false;
}

// The walk along a row at 1:1: the run under each stretch of destination pixels in turn, its
// water offered once it is drawn. Without an active surface, picture-with-water runs are picture
// runs and water runs are transparent, so the walk only draws and skips. The drawing loop is the
// caller's, so that each set of kernels keeps its own inlined.
class RecorridoFila {
public:
    [[gnu::always_inline]] RecorridoFila(const GEImagenFondo& im, int32_t fila, uint16_t* d, int32_t cuenta, int32_t x)
        : d(d), im(im), fila(fila), cuenta(cuenta), columna(x), conAgua(AlgunaActiva(im))
    {
        p = im.Fila(fila);
        dentro = x;
        while (uint32_t(dentro) >= Largo(p)) {
            dentro -= int32_t(Largo(p));
            p = Siguiente(p);
        }
        Carga();
    }
    // Whether the stretch has picture pixels; their colour indices.
    bool HayPixeles() const { return !(p[0] & 0x80); }
    const uint8_t* Indices() const { return p + 3 + dentro; }
    // The water of the stretch just drawn, then on to the next; false once the count is used up.
    [[gnu::always_inline]] bool Avanza()
    {
        const uint8_t tipo = p[0];
        if (conAgua && (tipo == GEImagenFondo::RUN_IMAGEN_AGUA || tipo == GEImagenFondo::RUN_AGUA)) [[unlikely]]
            OfreceAgua(im, Tramos(), tipo == GEImagenFondo::RUN_IMAGEN_AGUA, fila, columna, n, d);
        p += 3 + ((tipo & 0x80) ? 0 : largo);
        d += n;
        columna += n;
        cuenta -= n;
        if (cuenta <= 0) return false;
        dentro = 0;
        Carga();
        return true;
    }

    uint16_t* d;  // the stretch: n pixels from d
    int32_t n = 0;

private:
    void Carga()
    {
        largo = int32_t(Largo(p));
        n = std::min(largo - dentro, cuenta);
    }
    GETramosAgua::Cursor& Tramos()
    {
        if (!conTramos) tramos = GETramosAgua::Cursor(im.GetTramosAgua().Fila(fila));
        conTramos = true;
        return tramos;
    }

    const GEImagenFondo& im;
    const uint8_t* p = nullptr;
    int32_t fila, cuenta, columna, dentro = 0, largo = 0;
    bool conAgua, conTramos = false;
    GETramosAgua::Cursor tramos;
};

// The first picture column and the pixel count clipped to the row; false when nothing is drawn.
inline bool RecortaFila(const GEImagenFondo& im, int32_t fila, int32_t& cuenta, int32_t x)
{
    if (cuenta <= 0 || uint32_t(fila) >= uint32_t(im.GetAlto()) || x < 0 || x >= im.GetAncho()) return false;
    cuenta = std::min(cuenta, im.GetAncho() - x);
    return true;
}

template <int M>
void FilaFondo(const GEImagen& imagen, int32_t fila, uint16_t* d, int32_t cuenta, int32_t x, int32_t, const uint16_t* t,
               const uint8_t*, uint32_t)
{
    const auto& im = static_cast<const GEImagenFondo&>(imagen);
    if (!RecortaFila(im, fila, cuenta, x)) return;
    RecorridoFila r(im, fila, d, cuenta, x);
    do {
        if (r.HayPixeles()) PintaPixeles<M>(r.d, r.Indices(), r.n, t);
    } while (r.Avanza());
}

#ifdef GE_FONDO_AVX512
#define GE_AVX512 __attribute__((target("avx512f,avx512bw,avx512vbmi,bmi2")))

// The table split into its low and high bytes, 64 entries per register, and the look-up of 64
// indices at once: bits 0-6 pick among 128 entries in two registers, bit 7 picks the half.
template <int M>
struct NucleoAVX512 {
    __m512i bajo[4], alto[4];
    __m512i juntaBajo, juntaAlto;  // low and high bytes into pixels 0-31 and 32-63
    const uint16_t* t;

    GE_AVX512 explicit NucleoAVX512(const uint16_t* tabla) : t(tabla)
    {
        alignas(64) uint8_t pares[64], impares[64], j0[64], j1[64];
        for (int i = 0; i < 64; ++i) {
            pares[i] = uint8_t(2 * i);
            impares[i] = uint8_t(2 * i + 1);
            j0[i] = uint8_t((i & 1) ? 64 + i / 2 : i / 2);
            j1[i] = uint8_t((i & 1) ? 96 + i / 2 : 32 + i / 2);
        }
        const __m512i p = _mm512_load_si512(pares), q = _mm512_load_si512(impares);
        for (int i = 0; i < 4; ++i) {
            const __m512i a = _mm512_loadu_si512(tabla + 64 * i), b = _mm512_loadu_si512(tabla + 64 * i + 32);
            bajo[i] = _mm512_permutex2var_epi8(a, p, b);
            alto[i] = _mm512_permutex2var_epi8(a, q, b);
        }
        juntaBajo = _mm512_load_si512(j0);
        juntaAlto = _mm512_load_si512(j1);
    }

    [[gnu::always_inline]] static GE_AVX512 __m512i Busca(__m512i i, const __m512i* v)
    {
        const __m512i a = _mm512_permutex2var_epi8(v[0], i, v[1]), b = _mm512_permutex2var_epi8(v[2], i, v[3]);
        return _mm512_mask_blend_epi8(_mm512_movepi8_mask(i), a, b);
    }

    [[gnu::always_inline]] static GE_AVX512 __m512i Aplica(__m512i d, __m512i c)
    {
        if constexpr (M == 1) {
            return c;
        } else if constexpr (M == 3) {
            // Per channel (d + c) / 2 rounded down: the common bits plus half the differing ones,
            // the lowest bit of every channel cleared before the shift.
            const __m512i x = _mm512_and_si512(_mm512_xor_si512(d, c), _mm512_set1_epi16(int16_t(0xF7DE)));
            return _mm512_add_epi16(_mm512_and_si512(d, c), _mm512_srli_epi16(x, 1));
        } else {
            const __m512i m = _mm512_set1_epi16(int16_t(0xF7DE));
            return _mm512_add_epi16(_mm512_srli_epi16(_mm512_and_si512(d, m), 1),
                                    _mm512_srli_epi16(_mm512_and_si512(c, m), 1));
        }
    }

    // Up to 64 pixels; lanes past n are neither read nor written.
    [[gnu::always_inline]] GE_AVX512 void Bloque(uint16_t* d, const uint8_t* s, uint32_t n) const
    {
        const __mmask64 m = _bzhi_u64(~0ull, n);
        const __mmask32 m0 = __mmask32(m), m1 = __mmask32(m >> 32);
        const __m512i i = _mm512_maskz_loadu_epi8(m, s);
        const __m512i lo = Busca(i, bajo), hi = Busca(i, alto);
        __m512i c0 = _mm512_permutex2var_epi8(lo, juntaBajo, hi), c1 = _mm512_permutex2var_epi8(lo, juntaAlto, hi);
        if constexpr (M != 1) {
            c0 = Aplica(_mm512_maskz_loadu_epi16(m0, d), c0);
            c1 = Aplica(_mm512_maskz_loadu_epi16(m1, d + 32), c1);
        }
        _mm512_mask_storeu_epi16(d, m0, c0);
        _mm512_mask_storeu_epi16(d + 32, m1, c1);
    }

    [[gnu::always_inline]] GE_AVX512 void Pinta(uint16_t* d, const uint8_t* s, int32_t n) const
    {
        for (; n > 64; n -= 64, d += 64, s += 64) Bloque(d, s, 64);
        Bloque(d, s, uint32_t(n));
    }
};

template <int M>
GE_AVX512 void FilaFondoAVX512(const GEImagen& imagen, int32_t fila, uint16_t* d, int32_t cuenta, int32_t x, int32_t,
                               const uint16_t* t, const uint8_t*, uint32_t)
{
    const auto& im = static_cast<const GEImagenFondo&>(imagen);
    if (!RecortaFila(im, fila, cuenta, x)) return;
    const NucleoAVX512<M> k(t);
    RecorridoFila r(im, fila, d, cuenta, x);
    do {
        if (r.HayPixeles()) k.Pinta(r.d, r.Indices(), r.n);
    } while (r.Avanza());
}
#endif

template <int M>
GEBlitter Fila1a1();

template <int M>
void FilaEscalada(const GEImagen& imagen, int32_t fila, uint16_t* d, int32_t cuenta, int32_t x, int32_t paso,
                  const uint16_t* t, const uint8_t*, uint32_t)
{
    const auto& im = static_cast<const GEImagenFondo&>(imagen);
    if (cuenta <= 0 || uint32_t(fila) >= uint32_t(im.GetAlto())) return;
    const uint64_t du = uint32_t(paso), ancho = uint32_t(im.GetAncho());
    uint64_t u = uint32_t(x);
    if (du == 0 || (u >> 16) >= ancho) return;
    // At a step of one column, destination pixel i samples column (u >> 16) + i: the 1:1 row.
    if (du == 0x10000) {
        Fila1a1<M>()(imagen, fila, d, cuenta, int32_t(u >> 16), 0, t, nullptr, 0);
        return;
    }
    const GEPasosEscalados pasos(du);
    // Pixels whose sample lies inside the picture.
    int64_t resto = std::min<int64_t>(cuenta, int64_t(pasos.Hasta(ancho << 16, u)));
    const uint8_t* p = im.Fila(fila);
    uint64_t inicio = 0;  // first column of the current run
    GETramosAgua::Cursor tramos;
    bool conTramos = false;
    auto agua = [&](bool sobreImagen, int32_t n, uint64_t largo) {
        if (!conTramos) tramos = GETramosAgua::Cursor(im.GetTramosAgua().Fila(fila));
        conTramos = true;
        OfreceAguaEscalada(im, tramos, pasos, sobreImagen, fila, uint32_t(du), int32_t(inicio), int32_t(largo), n,
                           uint32_t(u), d);
    };
    while (resto > 0) {
        const uint64_t largo = Largo(p);
        const uint64_t fin = (inicio + largo) << 16;
        if (u < fin) {
            const int32_t n = int32_t(std::min<int64_t>(resto, int64_t(pasos.Hasta(fin, u))));
            const uint64_t enRun = u - (inicio << 16);  // the position inside the run
            switch (p[0]) {
            case GEImagenFondo::RUN_IMAGEN: PintaPixelesEscalados<M>(d, p + 3, n, enRun, du, t); break;
            case GEImagenFondo::RUN_IMAGEN_AGUA:
                PintaPixelesEscalados<M>(d, p + 3, n, enRun, du, t);
                agua(true, n, largo);
                break;
            case GEImagenFondo::RUN_AGUA: agua(false, n, largo); break;
            default: break;
            }
            d += n;
            u += uint64_t(n) * du;
            resto -= n;
        }
        inicio += largo;
        p = Siguiente(p);
    }
}

}  // namespace

namespace {

bool TieneAVX512()
{
#ifdef GE_FONDO_AVX512
    static const bool tiene = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                              __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("bmi2");
    return tiene;
#else
    return false;
#endif
}

bool g_vectorial = true;

template <int M>
GEBlitter Fila1a1()
{
#ifdef GE_FONDO_AVX512
    if (g_vectorial && TieneAVX512()) return &FilaFondoAVX512<M>;
#endif
    return &FilaFondo<M>;
}

}  // namespace

bool GEImagenFondo::UsaVectorial(bool usa)
{
    g_vectorial = usa;
    return usa && TieneAVX512();
}

GEBlitter GEImagenFondo::GetBlitter(uint32_t modo, bool escalado) const
{
    if (ancho == 0 || !validada) return nullptr;
    switch (modo & 15) {
    case 1: return escalado ? &FilaEscalada<1> : Fila1a1<1>();
    case 3: return escalado ? &FilaEscalada<3> : Fila1a1<3>();
    case 4: return escalado ? &FilaEscalada<4> : Fila1a1<4>();
    default: return nullptr;
    }
}
