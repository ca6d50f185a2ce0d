// The pixel kernels written once over a vector type: each kernel set's file (SSE2, AVX2, AVX-512
// and AVX-512 with VNNI) defines its vector operations `V` and instantiates `NucleosSIMD<V>`.
//
// Those files are built with the instruction set of their vectors, so everything here has
// internal linkage (an anonymous namespace, one copy per file) and uses no inline function of
// another header: a function compiled for a wider instruction set must never be the copy that
// the rest of the program links to.
//
// RGB565 arithmetic in 16-bit lanes, exact for every pixel:
// - saturating add and subtract take red and blue as bytes and green as the lane, with the bits
//   around each channel set or cleared so that the saturation is the channel's;
// - the opacity mix d + (s - d) * a / 32 takes the difference of each channel, multiplies it by
//   the opacity and adds the floored quotient back in place; the sum of the three stays exact
//   modulo 2^16 because each channel's result lies in its range; where the vectors have a
//   three-input bitwise select (AVX-512), each pixel of s and d is paired in a 32-bit lane and one
//   multiply-add of 16-bit pairs by (a, 32 - a) gives red and blue at once, another green.
// A mask or a byte operation is preferred to a shift: on some processors every vector shift goes
// to one execution port, which then bounds the kernel.
#pragma once

#include "EngineGrafico/Grafico2D/GENucleosPixel.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

template <class V>
struct NucleosSIMD {
    using R = typename V::R;
    static constexpr size_t N = V::N;

    static R K(uint32_t v) { return V::Uno(v); }

    // ---- the rules on whole vectors ----
    // Red and blue subtract as bytes: with green's bits cleared, each is alone in its byte, whose
    // saturation at 0 is the channel's; green in its lane. Each result holds only its channels.
    static R Resta(R x, R s)
    {
        const R m = K(0xF81F), m7e0 = K(0x07E0);
        const R rb = V::RestaSatBytes(V::And(x, m), V::And(s, m));
        return V::Or(rb, V::RestaSat(V::And(x, m7e0), V::And(s, m7e0)));
    }
    // Red and blue saturate as bytes, with green's bits of the destination set: red at the top of
    // its byte, blue with the three bits above it set, so that each byte reaches 255 just when its
    // channel passes its maximum. Green saturates as the lane with red's and blue's bits set. The
    // source's zeros carry nothing into the set bits, which stay set; so each result is its
    // channels with every other bit set, and the two are joined by an and.
    static R Suma(R x, R s)
    {
        const R m = K(0xF81F), m7e0 = K(0x07E0);
        const R rb = V::SumaSatBytes(V::Or(x, m7e0), V::And(s, m));
        return V::And(rb, V::SumaSat(V::Or(x, m), V::And(s, m7e0)));
    }
    // Both low bits cleared and added: even, so the lane's rounded average is exact.
    static R Media(R x, R s) { return V::Promedio(V::And(x, K(0xF7DE)), V::And(s, K(0xF7DE))); }
    // Per channel (x & s) + ((x ^ s) >> 1), with the bit that would cross into the channel below
    // cleared before the shift.
    static R MediaExacta(R x, R s)
    {
        return V::Suma(V::And(x, s), V::template Shr<1>(V::And(V::Xor(x, s), K(0xF7DE))));
    }
    // The vectors of an opacity a in 0..32, made once per span: a and a << 6 in every lane, or
    // for the mix by 32-bit lanes the pair (a, 32 - a) in each.
    struct Opacidad {
        R a, a6;
    };
    static Opacidad HazOpacidad(uint32_t a)
    {
        if constexpr (requires { V::MultiplicaSumaPalabras; }) return {V::Uno32(a | (32 - a) << 16), K(0)};
        return {K(a), K(a << 6)};
    }
    static R Mezcla(R x, R s, const Opacidad& o)
    {
        if constexpr (requires { V::MultiplicaSumaPalabras; }) return MezclaPorPalabras(x, s, o.a);
        const R a = o.a, a6 = o.a6;
        // Red: (sr - dr) * a * 64 keeps the floored quotient's bits at 11..15 (modulo 2^16).
        const R dr = V::Resta(V::template Shr<11>(s), V::template Shr<11>(x));
        const R er = V::And(V::MulBajo(dr, a6), K(0xF800));
        // Green in place: high half of (diff << 5) * (a << 6) is the floored (diff * a) / 32.
        const R dg = V::Resta(V::And(s, K(0x07E0)), V::And(x, K(0x07E0)));
        const R eg = V::template Shl<5>(V::MulAlto(dg, a6));
        // Blue: an arithmetic shift floors.
        const R db = V::Resta(V::And(s, K(0x001F)), V::And(x, K(0x001F)));
        const R eb = V::template Sra<5>(V::MulBajo(db, a));
        return V::Suma(V::Suma(x, er), V::Suma(eg, eb));
    }

    // The mix by 32-bit lanes, each holding a pixel of s in its low half and the same pixel of d
    // in its high half (the vectors' own interleave, undone by their own pack). With red and blue
    // kept (mask 0xF81F), one multiply-add by (a, 32 - a) gives rb = s * a + d * (32 - a) with
    // blue's sum below bit 10 and red's from bit 11, as in the one-pixel rule; with green kept,
    // another gives g. The three floored quotients are bits 5..9 and 16..20 of rb and 10..15 of
    // g, put together by one select and one shift. The multiply-add takes its halves as signed:
    // the top bit of red is flipped in both pixels first, which takes 32768 * 32 = 2^20 from rb
    // whatever the pixels, and so flips the top bit of red in the result, flipped back at the end.
    // Both inputs are held in registers first: left to itself, the compiler reads each from
    // memory twice, once into each interleave, and the extra loads cost more than the registers.
    static R MezclaPorPalabras(R x, R s, R pesos)
    {
        V::EnRegistro(x);
        V::EnRegistro(s);
        const R rb = K(0xF81F), g = K(0x07E0), alto = K(0x8000);
        const R campos = V::Uno32(0x001F03E0);
        constexpr bool acumula = requires { V::MultiplicaSumaAcumula; };
        auto mitad = [&](R u) {
            const R mg = V::MultiplicaSumaPalabras(V::And(u, g), pesos);
            R mrb;
            if constexpr (acumula)
                mrb = V::MultiplicaSumaAcumula(V::Uno32(1u << 20), V::AndXor(u, rb, alto), pesos);
            else
                mrb = V::MultiplicaSumaPalabras(V::AndXor(u, rb, alto), pesos);
            return V::template Shr32<5>(V::Selecciona(campos, mrb, mg));
        };
        const R bajo = mitad(V::IntercalaBajo(s, x)), altoR = mitad(V::IntercalaAlto(s, x));
        // Where the multiply-add can start from 2^20, it gives rb itself: no flip to undo.
        if constexpr (acumula) return V::Empaqueta32(bajo, altoR);
        return V::Xor(V::Empaqueta32(bajo, altoR), alto);
    }

    // ---- walking a span ----
    // A span of at least one vector: its first and last vectors are taken unaligned (they may
    // overlap the others), and the vectors between them from the destination's first vector
    // boundary on, up to the last vector (which covers the rest, so that a span ending on a
    // boundary computes no vector twice). Every vector is computed from the pixels as they were
    // before any store (the first and the last are loaded before the others are written, and
    // stored after them), so the pixels two vectors share get the same value from each. A shorter
    // span is one partial vector.
    static size_t Cuerpo(const uint16_t* d)
    {
        const size_t c = ((sizeof(R) - (reinterpret_cast<uintptr_t>(d) & (sizeof(R) - 1))) & (sizeof(R) - 1)) / 2;
        return c != 0 ? c : N;
    }
    template <class Op>
    static void Recorre(uint16_t* d, const uint8_t* s, size_t n, Op op)
    {
        RecorreEnLinea(d, s, n, op);
    }
    template <class Op>
    [[gnu::always_inline]] static void RecorreEnLinea(uint16_t* d, const uint8_t* s, size_t n, Op op)
    {
        if (n < N) {
            if (n > 0) V::GuardaParcial(d, op(V::CargaParcial(d, n), V::CargaParcial(s, n)), n);
            return;
        }
        const R primero = op(V::Carga(d), V::Carga(s));
        const R ultimo = op(V::Carga(d + n - N), V::Carga(s + 2 * (n - N)));
        if (n <= 2 * N) {
            // The two cover the span.
            V::Guarda(d, primero);
            V::Guarda(d + n - N, ultimo);
            return;
        }
        CuerpoDesde(d, s, Cuerpo(d), n, op);
        V::Guarda(d, primero);
        V::Guarda(d + n - N, ultimo);
    }
    // The whole vectors of a span from pixel i on, two at a time, stopping short of the last vector,
    // which the caller stores itself.
    template <class Op>
    static void CuerpoDesde(uint16_t* d, const uint8_t* s, size_t i, size_t n, Op op)
    {
        for (; i + 2 * N < n; i += 2 * N) {
            const R a = op(V::Carga(d + i), V::Carga(s + 2 * i));
            const R b = op(V::Carga(d + i + N), V::Carga(s + 2 * i + 2 * N));
            V::Guarda(d + i, a);
            V::Guarda(d + i + N, b);
        }
        for (; i + N < n; i += N) V::Guarda(d + i, op(V::Carga(d + i), V::Carga(s + 2 * i)));
    }
    // The same walk for the kernels whose vector work outweighs their loads and stores (the opacity
    // mix: four times the operations of the others): every vector from the span's first pixel on,
    // the last one ending with the span, so that n pixels take ceil(n / N) vectors rather than one
    // more for a destination off a vector boundary. The stores then straddle lines, which costs
    // less than the vector saved.
    template <class Op>
    static void RecorreDesdeInicio(uint16_t* d, const uint8_t* s, size_t n, Op op)
    {
        if (n < N) {
            if (n > 0) V::GuardaParcial(d, op(V::CargaParcial(d, n), V::CargaParcial(s, n)), n);
            return;
        }
        const R ultimo = op(V::Carga(d + n - N), V::Carga(s + 2 * (n - N)));
        CuerpoDesde(d, s, 0, n, op);
        V::Guarda(d + n - N, ultimo);
    }
    template <class Op>
    static void RecorrePlano(uint16_t* d, size_t n, Op op)
    {
        if (n < N) {
            if (n > 0) V::GuardaParcial(d, op(V::CargaParcial(d, n)), n);
            return;
        }
        const R primero = op(V::Carga(d));
        const R ultimo = op(V::Carga(d + n - N));
        if (n <= 2 * N) {
            V::Guarda(d, primero);
            V::Guarda(d + n - N, ultimo);
            return;
        }
        size_t i = Cuerpo(d);
        for (; i + 2 * N < n; i += 2 * N) {
            const R a = op(V::Carga(d + i));
            const R b = op(V::Carga(d + i + N));
            V::Guarda(d + i, a);
            V::Guarda(d + i + N, b);
        }
        for (; i + N < n; i += N) V::Guarda(d + i, op(V::Carga(d + i)));
        V::Guarda(d, primero);
        V::Guarda(d + n - N, ultimo);
    }

    static void CResta(uint16_t* d, const uint8_t* s, size_t n)
    {
        Recorre(d, s, n, [](R x, R y) { return Resta(x, y); });
    }
    static void CSuma(uint16_t* d, const uint8_t* s, size_t n)
    {
        Recorre(d, s, n, [](R x, R y) { return Suma(x, y); });
    }
    static void CMedia(uint16_t* d, const uint8_t* s, size_t n)
    {
        Recorre(d, s, n, [](R x, R y) { return Media(x, y); });
    }
    static void CMediaExacta(uint16_t* d, const uint8_t* s, size_t n)
    {
        Recorre(d, s, n, [](R x, R y) { return MediaExacta(x, y); });
    }
    static void CMezcla(uint16_t* d, const uint8_t* s, size_t n, uint32_t a)
    {
        const Opacidad o = HazOpacidad(a);
        RecorreDesdeInicio(d, s, n, [o](R x, R y) { return Mezcla(x, y, o); });
    }
    static void CMezclaMediaExacta(uint16_t* d, const uint8_t* s, size_t n, uint32_t a)
    {
        const Opacidad o = HazOpacidad(a);
        RecorreDesdeInicio(d, s, n, [o](R x, R y) { return Mezcla(x, MediaExacta(y, x), o); });
    }

    static void CRelleno(uint16_t* d, size_t n, uint32_t color)
    {
        const R c = K(color & 0xFFFF);
        if (n < N) {
            if (n > 0) V::GuardaParcial(d, c, n);
            return;
        }
        V::Guarda(d, c);
        size_t i = Cuerpo(d);
        for (; i + 4 * N <= n; i += 4 * N) {
            V::Guarda(d + i, c);
            V::Guarda(d + i + N, c);
            V::Guarda(d + i + 2 * N, c);
            V::Guarda(d + i + 3 * N, c);
        }
        for (; i + N <= n; i += N) V::Guarda(d + i, c);
        V::Guarda(d + n - N, c);
    }
    static void CRestaPlano(uint16_t* d, size_t n, uint32_t color)
    {
        const R c = K(color & 0xFFFF);
        RecorrePlano(d, n, [c](R x) { return Resta(x, c); });
    }
    static void CSumaPlano(uint16_t* d, size_t n, uint32_t color)
    {
        const R c = K(color & 0xFFFF);
        RecorrePlano(d, n, [c](R x) { return Suma(x, c); });
    }
    static void CMediaPlano(uint16_t* d, size_t n, uint32_t color)
    {
        const R c = K(color & 0xF7DE);
        RecorrePlano(d, n, [c](R x) { return V::Promedio(V::And(x, K(0xF7DE)), c); });
    }

    // The rule on every pixel, kept where the coverage says so (walked as Recorre).
    template <class Op>
    static void Cubre(uint16_t* d, const uint8_t* m, size_t n, bool cubiertos, Op op)
    {
        if constexpr (requires { V::LanesDe; }) {
            // The set selects lanes by mask registers made from the bytes in one instruction.
            const typename V::Lanes invierte = V::InvierteLanes(!cubiertos);
            auto uno = [&](R x, typename V::Lanes k) { return V::SeleccionaLanes(k, op(x), x); };
            if (n < N) {
                if (n > 0) V::GuardaParcial(d, uno(V::CargaParcial(d, n), V::LanesParcial(m, n, invierte)), n);
                return;
            }
            const R primero = uno(V::Carga(d), V::LanesDe(m, invierte));
            const R ultimo = uno(V::Carga(d + n - N), V::LanesDe(m + n - N, invierte));
            for (size_t i = Cuerpo(d); i + N < n; i += N)
                V::Guarda(d + i, uno(V::Carga(d + i), V::LanesDe(m + i, invierte)));
            V::Guarda(d, primero);
            V::Guarda(d + n - N, ultimo);
        } else {
            const R invierte = K(cubiertos ? 0xFFFF : 0);
            auto uno = [&](R x, R libres) { return V::Selecciona(V::Xor(libres, invierte), op(x), x); };
            if (n < N) {
                if (n > 0) V::GuardaParcial(d, uno(V::CargaParcial(d, n), V::LibresParcial(m, n)), n);
                return;
            }
            const R primero = uno(V::Carga(d), V::Libres(m));
            const R ultimo = uno(V::Carga(d + n - N), V::Libres(m + n - N));
            for (size_t i = Cuerpo(d); i + N < n; i += N) V::Guarda(d + i, uno(V::Carga(d + i), V::Libres(m + i)));
            V::Guarda(d, primero);
            V::Guarda(d + n - N, ultimo);
        }
    }
    template <int M>
    static void CCobertura(uint16_t* d, const uint8_t* m, size_t n, uint32_t color, bool cubiertos)
    {
        const R c = K(color & 0xFFFF);
        if constexpr (M == 1 && requires { V::LanesDe; }) {
            // The colour stored into the lanes to draw, nothing read: masked stores from the
            // destination's first vector boundary on.
            const typename V::Lanes invierte = V::InvierteLanes(!cubiertos);
            const size_t h = Cuerpo(d) % N < n ? Cuerpo(d) % N : n;
            if (h > 0) V::GuardaLanes(d, V::LanesParcial(m, h, invierte), c);
            size_t i = h;
            for (; i + N <= n; i += N) V::GuardaLanes(d + i, V::LanesDe(m + i, invierte), c);
            if (i < n) V::GuardaLanes(d + i, V::LanesParcial(m + i, n - i, invierte), c);
        } else if constexpr (M == 1)
            Cubre(d, m, n, cubiertos, [c](R) { return c; });
        else if constexpr (M == 2)
            Cubre(d, m, n, cubiertos, [c](R x) { return Resta(x, c); });
        else if constexpr (M == 3)
            Cubre(d, m, n, cubiertos, [c](R x) { return Media(x, c); });
        else
            Cubre(d, m, n, cubiertos, [c](R x) { return Suma(x, c); });
    }

    // ---- rows of 16-bit run-length images ----
    // A run is at most 255 pixels: whole vectors from its first pixel on, the last ending with the
    // run (overlapping the one before), as the C library's copy goes; a run shorter than a vector
    // by masked moves where the set has them. Storing from the destination's vector boundary
    // instead (no store straddling two lines) takes one vector more for a run off a boundary,
    // and measured slower with 64-byte vectors on a core that splits them in two halves.
    [[gnu::always_inline]] static void Copia(uint16_t* d, const uint8_t* s, size_t n)
    {
        if (n >= N) {
            const R ultimo = V::Carga(s + 2 * (n - N));
            size_t i = 0;
            for (; i + 4 * N < n; i += 4 * N) {
                const R a = V::Carga(s + 2 * i), b = V::Carga(s + 2 * i + 2 * N);
                const R c = V::Carga(s + 2 * i + 4 * N), e = V::Carga(s + 2 * i + 6 * N);
                V::Guarda(d + i, a);
                V::Guarda(d + i + N, b);
                V::Guarda(d + i + 2 * N, c);
                V::Guarda(d + i + 3 * N, e);
            }
            for (; i + 2 * N < n; i += 2 * N) {
                const R a = V::Carga(s + 2 * i), b = V::Carga(s + 2 * i + 2 * N);
                V::Guarda(d + i, a);
                V::Guarda(d + i + N, b);
            }
            if (i + N < n) V::Guarda(d + i, V::Carga(s + 2 * i));
            V::Guarda(d + n - N, ultimo);
        } else if (V::kParcialConMascara) {
            V::GuardaParcial(d, V::CargaParcial(s, n), n);
        } else {
            size_t bytes = 2 * n;
            // Knowing the size small, the compiler would expand the copy into a string move,
            // several times slower than the C library's copy.
            asm("" : "+r"(bytes));
            std::memcpy(d, s, bytes);
        }
    }

    // The rules of GEColor565.h on one pixel, written again here: this file may share no inline
    // function with the rest of the program (the kernel tests hold the two to the same pixels).
    static uint32_t RestaEscalar(uint32_t a, uint32_t b)
    {
        const uint32_t x = ((a & 0xF81F) | 0x10020) - (b & 0xF81F);
        const uint32_t y = ((a & 0x07E0) | 0x0800) - (b & 0x07E0);
        return (x & ((x & 0x10020) - ((x & 0x10020) >> 5))) | (y & ((y & 0x0800) - ((y & 0x0800) >> 6)));
    }
    static uint32_t SumaEscalar(uint32_t a, uint32_t b)
    {
        const uint32_t x = (a & 0xF81F) + (b & 0xF81F);
        const uint32_t y = (a & 0x07E0) + (b & 0x07E0);
        return ((x | ((x & 0x10020) - ((x & 0x10020) >> 5))) & 0xF81F) |
               ((y | ((y & 0x0800) - ((y & 0x0800) >> 6))) & 0x07E0);
    }
    static uint32_t MediaEscalar(uint32_t a, uint32_t b) { return ((a & 0xF7DE) + (b & 0xF7DE)) >> 1; }
    // Mode 6 on one pixel, opaque or (Media) of the exact average of s and d: the channels spread
    // over 32 bits, green moved to bits 21-26, each with room above it for the sum of two channels
    // and for a channel times 32, so that each operation handles all three.
    static uint32_t Separa(uint32_t p) { return (p | p << 16) & 0x07E0F81F; }
    template <bool Media>
    static uint32_t MezclaSeparada(uint32_t d, uint32_t s, uint32_t a)
    {
        const uint32_t xd = Separa(d);
        uint32_t xs = Separa(s);
        if constexpr (Media) xs = ((xs + xd) >> 1) & 0x07E0F81F;
        const uint32_t m = ((xs * a + xd * (32 - a)) >> 5) & 0x07E0F81F;
        return (m | m >> 16) & 0xFFFF;
    }

    // What mode M writes for source pixel s over d: opaque pixels by the mode's rule; translucent
    // ones by the 50% blend in mode 1 and the mix of the exact average in mode 6.
    template <int M, bool Translucido>
    static uint32_t PixelModo(uint32_t s, uint32_t d, uint32_t a)
    {
        if constexpr (M == 1)
            return Translucido ? MediaEscalar(s, d) : s;
        else if constexpr (M == 2)
            return RestaEscalar(d, s);
        else if constexpr (M == 3 || M == 4)
            return MediaEscalar(s, d);
        else if constexpr (M == 5)
            return SumaEscalar(s, d);
        else
            return MezclaSeparada<Translucido>(d, s, a);
    }
    template <int M, bool Translucido>
    static R VectorModo(R x, R s, const Opacidad& o)
    {
        if constexpr (M == 1)
            return Media(x, s);  // the opaque copy goes by Copia
        else if constexpr (M == 2)
            return Resta(x, s);
        else if constexpr (M == 3 || M == 4)
            return Media(x, s);
        else if constexpr (M == 5)
            return Suma(x, s);
        else
            return Mezcla(x, Translucido ? MediaExacta(s, x) : s, o);
    }

    // k pixels of a run of kind T (1 to 3) from its data at p; k may be 0.
    template <int M, uint32_t T>
    [[gnu::always_inline]] static void PintaRun(uint16_t* d, const uint8_t* p, uint32_t k, uint32_t a)
    {
        constexpr bool translucido = T != 2;
        if (M == 1 && !translucido && V::kParcialConMascara) {
            Copia(d, p, k);
        } else if (k < 8) {
            // A few pixels (the soft edges of sprites) one by one: plain loads and stores take
            // their values from the vector stores before them without waiting.
            for (uint32_t i = 0; i < k; ++i) {
                const uint32_t f = uint32_t(p[2 * i]) | uint32_t(p[2 * i + 1]) << 8;
                d[i] = static_cast<uint16_t>(PixelModo<M, translucido>(f, d[i], a));
            }
        } else if constexpr (M == 1 && !translucido) {
            Copia(d, p, k);
        } else {
            // The opacity's vectors are made here, so that the walk of a row holds no vector and
            // needs no aligned stack frame.
            const Opacidad o = HazOpacidad(a);
            RecorreEnLinea(d, p, k, [o](R x, R y) { return VectorModo<M, translucido>(x, y, o); });
        }
    }
    // A run of kind T (1 to 3) of k pixels at p, of the n still to draw: false when it ends the
    // row (cut to n); else p, d and n move past it.
    template <int M, uint32_t T>
    [[gnu::always_inline]] static bool Run(uint16_t*& d, const uint8_t*& p, uint32_t k, uint32_t& n, uint32_t a)
    {
        PintaRun<M, T>(d, p, k < n ? k : n, a);
        if (k >= n) return false;
        p += 2 * k;
        d += k;
        n -= k;
        return true;
    }
    // One row from a position inside it (p at the data of the run of kind `tipo` that has `largo`
    // pixels left): the rest of the first group, then group after group (transparent, soft edge,
    // opaque, soft edge). A soft edge is often empty and is passed by a branch, so that the next
    // count's address does not wait for its count; the opaque run is drawn even when empty (it
    // draws nothing then), so that the common group takes no branch on its length.
    template <int M>
    [[gnu::always_inline]] static void FilaRLE16(uint16_t* d, const uint8_t* p, uint32_t largo, uint32_t tipo,
                                                 uint32_t n, uint32_t a)
    {
        if (n == 0) return;
        if (tipo == 0) {
            if (largo >= n) return;
            d += largo;
            n -= largo;
        } else {
            if (tipo == 1) {
                if (!Run<M, 1>(d, p, largo, n, a)) return;
                largo = *p++;
            }
            if (tipo <= 2) {
                if (!Run<M, 2>(d, p, largo, n, a)) return;
                largo = *p++;
            }
            if (!Run<M, 3>(d, p, largo, n, a)) return;
            largo = *p++;
            if (largo >= n) return;
            d += largo;
            n -= largo;
        }
        // p at the count of a soft edge (kind 1).
        for (;;) {
            uint32_t k = *p++;
            if (k != 0 && !Run<M, 1>(d, p, k, n, a)) return;
            k = *p++;
            if (!Run<M, 2>(d, p, k, n, a)) return;
            k = *p++;
            if (k != 0 && !Run<M, 3>(d, p, k, n, a)) return;
            k = *p++;
            if (k >= n) return;
            d += k;
            n -= k;
        }
    }
    template <int M>
    static void CFilaRLE16(uint16_t* d, const uint8_t* p, uint32_t largo, uint32_t tipo, uint32_t n, uint32_t a)
    {
        FilaRLE16<M>(d, p, largo, tipo, n, a);
    }

    // The rows of a sprite in one call: the row walk inlined in the loop over the rows. Nothing is
    // fetched ahead by hand: the processor's own prefetchers follow the rows, and fetching each
    // row's destination lines two rows ahead measured slower, with the destination in the cache
    // and out of it.
    template <int M>
    static void CFilasRLE16(uint16_t* d, ptrdiff_t pitch, const uint8_t* datos, const uint32_t* tabla, uint32_t filas,
                            uint32_t x, uint32_t n, uint32_t a)
    {
        if (x == 0) {
            // From the row's start: its first run, transparent.
            for (uint32_t f = 0; f < filas; ++f, d += pitch) {
                const uint8_t* p = datos + tabla[f];
                FilaRLE16<M>(d, p + 1, p[0], 0, n, a);
            }
            return;
        }
        for (uint32_t f = 0; f < filas; ++f, d += pitch) {
            uint32_t tipo, largo;
            const uint8_t* p = ge_nucleos::AvanzaAColumnaRLE16(datos + tabla[f], x, tipo, largo);
            FilaRLE16<M>(d, p, largo, tipo, n, a);
        }
    }

    static GENucleosPixel Tabla(const char* nombre)
    {
        GENucleosPixel t{};
        t.nombre = nombre;
        t.resta = &CResta;
        t.media = &CMedia;
        t.mediaExacta = &CMediaExacta;
        t.suma = &CSuma;
        t.mezcla = &CMezcla;
        t.mezclaMediaExacta = &CMezclaMediaExacta;
        t.relleno = &CRelleno;
        t.restaPlano = &CRestaPlano;
        t.mediaPlano = &CMediaPlano;
        t.sumaPlano = &CSumaPlano;
        t.cobertura[1] = &CCobertura<1>;
        t.cobertura[2] = &CCobertura<2>;
        t.cobertura[3] = &CCobertura<3>;
        t.cobertura[4] = &CCobertura<3>;
        t.cobertura[5] = &CCobertura<5>;
        t.filaRLE16[1] = &CFilaRLE16<1>;
        t.filaRLE16[2] = &CFilaRLE16<2>;
        t.filaRLE16[3] = t.filaRLE16[4] = &CFilaRLE16<3>;
        t.filaRLE16[5] = &CFilaRLE16<5>;
        t.filaRLE16[6] = &CFilaRLE16<6>;
        t.filasRLE16[1] = &CFilasRLE16<1>;
        t.filasRLE16[2] = &CFilasRLE16<2>;
        t.filasRLE16[3] = t.filasRLE16[4] = &CFilasRLE16<3>;
        t.filasRLE16[5] = &CFilasRLE16<5>;
        t.filasRLE16[6] = &CFilasRLE16<6>;
        return t;
    }
};

// Partial vectors through a small buffer, for the sets without masked loads and stores.
// (The sizes go through an empty asm statement: knowing them small, the compiler would expand
// the copies into string moves, slower than the library's.)
template <class R>
R CargaPorBuffer(const void* p, size_t bytes, R (*carga)(const void*))
{
    alignas(64) uint8_t t[sizeof(R)] = {};
    asm("" : "+r"(bytes));
    std::memcpy(t, p, bytes);
    return carga(t);
}

template <class R>
void GuardaPorBuffer(void* p, R v, size_t bytes, void (*guarda)(void*, R))
{
    alignas(64) uint8_t t[sizeof(R)];
    guarda(t, v);
    asm("" : "+r"(bytes));
    std::memcpy(p, t, bytes);
}

}  // namespace
