#pragma once
// Decoding table of one Huffman code of a DEFLATE block: a first table indexed by the next
// `bitsPrimarios` bits of input, whose entries either give a symbol or lead to a second table
// for the longer codes sharing that prefix.
#include <cstdint>
#include <vector>

class DescompresorFlujoTabla {
public:
    enum Resultado { COMPLETA = 0, INCOMPLETA = 1, ERRONEA = 2 };

    // Builds the table from `n` code lengths (0 = unused). Answers COMPLETA for a complete code,
    // also for the two incomplete codes RFC 1951 allows: no code at all, or one code of one bit;
    // INCOMPLETA for any other incomplete code, ERRONEA for an over-subscribed one.
    Resultado Construye(const uint8_t* longitudes, int n, int bitsPrimarios);
    // Whether the last code built fills its whole code space (no allowance taken).
    bool IsExacta() const { return exacta; }

    // Decodes from the next bits of input (least significant first, at least 15 of them, zeros
    // past the end). Gives the symbol and its code length, or -1 for a bit pattern with no code.
    int Decodifica(uint32_t bits, int& longitud) const
    {
        uint32_t e = entradas[bits & mascaraPrimaria];
        if (e & kEnlace) e = entradas[(e & 0xFFFF) + ((bits >> bitsPrimarios) & ((1u << ((e >> 16) & 0x1F)) - 1))];
        if (!(e & kValida)) return -1;
        longitud = static_cast<int>((e >> 16) & 0x1F);
        return static_cast<int>(e & 0xFFFF);
    }

private:
    static constexpr uint32_t kValida = 1u << 22;
    static constexpr uint32_t kEnlace = 1u << 23;

    std::vector<uint32_t> entradas;
    int bitsPrimarios = 0;
    uint32_t mascaraPrimaria = 0;
    bool exacta = false;
};
