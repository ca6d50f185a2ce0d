#pragma once
// The fixed tables of the DEFLATE format (RFC 1951) shared by the writer and the reader of the
// compressed streams.
#include <array>
#include <bit>
#include <cstdint>

namespace CodigosDeflate {

constexpr int kMinCoincidencia = 3;
constexpr int kMaxCoincidencia = 258;
constexpr int kCodigosLiteral = 286;  // literal/length codes a block may use (0..285)
constexpr int kCodigosDistancia = 30;  // distance codes a block may use (0..29)
constexpr int kCodigosLongitud = 19;  // codes of the code-length alphabet
constexpr int kFinBloque = 256;
constexpr int kMaxBits = 15;  // longest literal/length or distance code
constexpr int kMaxBitsLongitud = 7;  // longest code of the code-length alphabet

constexpr std::array<uint16_t, 29> kBaseLongitud = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> kExtraLongitud = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<uint16_t, 30> kBaseDistancia = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                                     33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                                     1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, 30> kExtraDistancia = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                     6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// Order in which a dynamic block sends the lengths of the code-length alphabet.
constexpr std::array<uint8_t, 19> kOrdenLongitudes = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Literal/length code (257..285) of a match length (3..258).
constexpr int CodigoDeLongitud(int longitud)
{
    if (longitud == kMaxCoincidencia) return 285;
    const unsigned x = static_cast<unsigned>(longitud - kMinCoincidencia);
    if (x < 8) return 257 + static_cast<int>(x);
    const int n = std::bit_width(x) - 1;
    return 257 + 4 * (n - 1) + static_cast<int>((x >> (n - 2)) & 3);
}

// Distance code (0..29) of a distance (1..32768).
constexpr int CodigoDeDistancia(int distancia)
{
    const unsigned x = static_cast<unsigned>(distancia - 1);
    if (x < 4) return static_cast<int>(x);
    const int n = std::bit_width(x) - 1;
    return 2 * n + static_cast<int>((x >> (n - 1)) & 1);
}

// The low `n` bits of `codigo` in reverse order: Huffman codes go out most significant bit
// first while every other field is packed from the least significant bit.
constexpr uint32_t InvierteBits(uint32_t codigo, int n)
{
    uint32_t r = 0;
    for (int i = 0; i < n; ++i) {
        r = (r << 1) | (codigo & 1);
        codigo >>= 1;
    }
    return r;
}

}  // namespace CodigosDeflate
