#include "data/CRC32.h"

#include <array>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace {

// Eight tables: the first is the usual byte table; table k gives the CRC of a byte followed by
// k zero bytes, so that eight bytes are folded per step ("slicing by 8").
using TablasCRC32 = std::array<std::array<uint32_t, 256>, 8>;

constexpr TablasCRC32 CreaTablasCRC32()
{
    TablasCRC32 t{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][n] = c;
    }
    for (uint32_t n = 0; n < 256; ++n)
        for (int k = 1; k < 8; ++k) t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
    return t;
}

constexpr TablasCRC32 kTablas = CreaTablasCRC32();

// The internal state (not complemented) after the bytes, eight at a time through the tables.
uint32_t PorTablas(uint32_t c, const uint8_t* p, size_t cuenta)
{
    for (; cuenta >= 8; cuenta -= 8, p += 8) {
        const uint32_t bajo = c ^ (p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24));
        c = kTablas[7][bajo & 0xFF] ^ kTablas[6][(bajo >> 8) & 0xFF] ^ kTablas[5][(bajo >> 16) & 0xFF] ^
            kTablas[4][bajo >> 24] ^ kTablas[3][p[4]] ^ kTablas[2][p[5]] ^ kTablas[1][p[6]] ^ kTablas[0][p[7]];
    }
    for (; cuenta > 0; --cuenta, ++p) c = kTablas[0][(c ^ *p) & 0xFF] ^ (c >> 8);
    return c;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

// Folding by carry-less multiplication (the method of Intel's paper on CRCs of generic
// polynomials, for this reflected polynomial): four 128-bit lanes take 64 bytes per step, are
// folded into one, then to 64 bits, and a Barrett reduction gives the 32-bit state. `cuenta` is
// at least 64 and a multiple of 16.
__attribute__((target("pclmul,sse4.1"))) inline __m128i Carga(const uint8_t* q)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
}

// One lane's 128 bits carried 512 or 128 bits on (by the constants' pair), plus the next bits.
__attribute__((target("pclmul,sse4.1"))) inline __m128i Pliega(__m128i x, __m128i k, __m128i siguiente)
{
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x11), _mm_clmulepi64_si128(x, k, 0x00)), siguiente);
}

__attribute__((target("pclmul,sse4.1"))) uint32_t PorMultiplicacion(uint32_t c, const uint8_t* p, size_t cuenta)
{
    const __m128i k1k2 = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
    const __m128i k3k4 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
    const __m128i k5k0 = _mm_set_epi64x(0, 0x0163cd6124);
    const __m128i poli = _mm_set_epi64x(0x01f7011641, 0x01db710641);
    auto carga = Carga;
    auto pliega = Pliega;
    __m128i x1 = _mm_xor_si128(carga(p), _mm_cvtsi32_si128(static_cast<int>(c)));
    __m128i x2 = carga(p + 16), x3 = carga(p + 32), x4 = carga(p + 48);
    p += 64;
    cuenta -= 64;
    for (; cuenta >= 64; cuenta -= 64, p += 64) {
        x1 = pliega(x1, k1k2, carga(p));
        x2 = pliega(x2, k1k2, carga(p + 16));
        x3 = pliega(x3, k1k2, carga(p + 32));
        x4 = pliega(x4, k1k2, carga(p + 48));
    }
    x1 = pliega(x1, k3k4, x2);
    x1 = pliega(x1, k3k4, x3);
    x1 = pliega(x1, k3k4, x4);
    for (; cuenta >= 16; cuenta -= 16, p += 16) x1 = pliega(x1, k3k4, carga(p));
    // 128 bits to 64.
    const __m128i bajos32 = _mm_setr_epi32(~0, 0, ~0, 0);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k3k4, 0x10));
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, bajos32), k5k0, 0x00), _mm_srli_si128(x1, 4));
    // Barrett reduction to 32 bits.
    __m128i x2b = _mm_clmulepi64_si128(_mm_and_si128(x1, bajos32), poli, 0x10);
    x2b = _mm_clmulepi64_si128(_mm_and_si128(x2b, bajos32), poli, 0x00);
    return static_cast<uint32_t>(_mm_extract_epi32(_mm_xor_si128(x1, x2b), 1));
}

bool HayMultiplicacion()
{
    static const bool hay = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return hay;
}

#endif

}  // namespace

uint32_t ActualizaCRC32(uint32_t& estado, const void* bytes, size_t cuenta)
{
    if (bytes == nullptr || cuenta == 0) {
        estado = 0xFFFFFFFFu;
        return 0;
    }
    const auto* p = static_cast<const uint8_t*>(bytes);
    uint32_t c = estado;
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (cuenta >= 64 && HayMultiplicacion()) {
        const size_t trozo = cuenta & ~size_t{15};
        c = PorMultiplicacion(c, p, trozo);
        p += trozo;
        cuenta -= trozo;
    }
#endif
    estado = PorTablas(c, p, cuenta);
    return estado ^ 0xFFFFFFFFu;
}

uint32_t ActualizaCRC32Tablas(uint32_t& estado, const void* bytes, size_t cuenta)
{
    if (bytes == nullptr || cuenta == 0) {
        estado = 0xFFFFFFFFu;
        return 0;
    }
    estado = PorTablas(estado, static_cast<const uint8_t*>(bytes), cuenta);
    return estado ^ 0xFFFFFFFFu;
}
