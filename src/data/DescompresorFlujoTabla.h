#pragma once
// Decoding table of one Huffman code of a DEFLATE block: a first table indexed by the next
// `bitsPrimarios` bits of input, whose entries either describe a code or lead to a second table
// for the longer codes sharing that prefix. An entry holds what the decoder needs without a second
// look-up: the code's length and, by alphabet, the literal byte, the end of the block, or a match
// length or distance as its base and its count of extra bits.
#include <cstdint>
#include <vector>

class DescompresorFlujoTabla {
public:
    enum Resultado { COMPLETA = 0, INCOMPLETA = 1, ERRONEA = 2 };
    // What the symbols mean: code lengths (the value is the symbol), literals and lengths
    // (0..255 a byte, 256 the end of the block, 257..285 a length; 286 and 287 are refused when
    // met), or distances (0..29; 30 and 31 are refused when met).
    enum Alfabeto { SIMBOLOS, LITERALES, DISTANCIAS };

    // An entry: bits 0-4 the code's length (a link: the second table's index width), 5-8 the
    // extra bits, then the flags, and the value in the high half (a link: the second table's start).
    static constexpr uint32_t kValida = 1u << 9;  // a code ends here
    static constexpr uint32_t kLiteral = 1u << 10;
    static constexpr uint32_t kFin = 1u << 11;
    static constexpr uint32_t kCoincidencia = 1u << 12;  // a length or a distance
    static constexpr uint32_t kEnlace = 1u << 13;
    static uint32_t Longitud(uint32_t e) { return e & 0x1F; }
    static uint32_t Extra(uint32_t e) { return (e >> 5) & 0xF; }
    static uint32_t Valor(uint32_t e) { return e >> 16; }

    // Builds the table from `n` code lengths (0 = unused). Answers COMPLETA for a complete code,
    // also for the two incomplete codes RFC 1951 allows: no code at all, or one code of one bit;
    // INCOMPLETA for any other incomplete code, ERRONEA for an over-subscribed one.
    Resultado Construye(const uint8_t* longitudes, int n, int bitsPrimarios, Alfabeto alfabeto = SIMBOLOS);
    // Whether the last code built fills its whole code space (no allowance taken).
    bool IsExacta() const { return exacta; }

    // The entry for the next bits of input (least significant first, at least 15 of them, zeros
    // past the end); without kValida the bits have no code.
    uint32_t Entrada(uint64_t bits) const
    {
        uint32_t e = entradas[bits & mascaraPrimaria];
        if (e & kEnlace) e = entradas[Valor(e) + ((bits >> bitsPrimarios) & ((1u << Longitud(e)) - 1))];
        return e;
    }
    // The first table itself, for the decoder's fast loop.
    const uint32_t* Datos() const { return entradas.data(); }
    int GetBitsPrimarios() const { return bitsPrimarios; }

private:
    std::vector<uint32_t> entradas;
    int bitsPrimarios = 0;
    uint32_t mascaraPrimaria = 0;
    bool exacta = false;
};
