#pragma once
// The Huffman side of the compressed-stream writer: it buffers the literals and matches of one
// block, counts their code frequencies, and sends the block with its own dynamic codes, packing
// bits from the least significant end into 16 KB pieces of output for the target stream.
#include <cstdint>
#include <vector>

#include "data/CompresorFlujoCodigos.h"

class Fichero;

class CompresorFlujoBloque {
public:
    CompresorFlujoBloque();

    // Empties the block and the bit output, and writes to `destino` from now on.
    void Reinicia(Fichero* destino);

    // Each answers true when the block should be closed now. `cubiertos` is the number of input
    // bytes the block covers so far, used to close a block that compresses well early.
    bool AnadeLiteral(uint8_t c, int64_t cubiertos);
    bool AnadePar(uint32_t distancia, uint32_t longitud, int64_t cubiertos);

    // Sends the buffered entries as one block and empties the buffers: with its own dynamic codes,
    // or as stored blocks when those are smaller and `crudos` (the bytes the entries cover, or
    // null when they are no longer at hand) is given. A block without entries is always dynamic.
    void CierraBloque(bool final, const uint8_t* crudos);
    // Whether stored blocks would be no larger than the dynamic block of the entries so far.
    bool IsAlmacenable() const;
    // Input bytes the buffered entries cover.
    uint32_t GetCubiertos() const { return bytesBloque; }
    bool IsVacio() const { return entradas == 0; }
    // Pads the bits to a whole byte and writes every pending byte to the target.
    void VaciaSalida();

    bool IsError() const { return error; }

private:
    struct Codigo {
        uint16_t bits = 0;  // already reversed for output
        uint8_t longitud = 0;
    };
    struct SimboloLongitud {
        uint8_t codigo, extra;
    };
    // The codes of the block so far and the run-length coded list of their lengths.
    struct Codigos {
        uint8_t lonLit[CodigosDeflate::kCodigosLiteral];
        uint8_t lonDist[CodigosDeflate::kCodigosDistancia];
        uint8_t lonLon[CodigosDeflate::kCodigosLongitud];
        std::vector<SimboloLongitud> rle;
        int hlit = 0, hdist = 0, hclen = 0;
    };
    void PreparaCodigos(Codigos& c) const;
    // Bits of the dynamic block, and of stored blocks for the covered bytes from the current bit.
    uint64_t BitsDinamico(const Codigos& c) const;
    uint64_t BitsAlmacenado() const;
    void EscribeDinamico(bool final, const Codigos& c);
    void EscribeAlmacenado(bool final, const uint8_t* crudos);

    bool DebeCerrar(int64_t cubiertos) const;
    void PonBits(uint32_t valor, int n);
    void PonCodigo(const Codigo& c) { PonBits(c.bits, c.longitud); }
    void EscribePendiente();

    std::vector<uint8_t> literales;  // a literal, or match length - 3
    std::vector<uint16_t> distancias;  // 0 for a literal
    uint32_t entradas = 0;
    uint32_t pares = 0;
    uint32_t bytesBloque = 0;  // input bytes the entries cover
    uint32_t frecLiteral[CodigosDeflate::kCodigosLiteral] = {};
    uint32_t frecDistancia[CodigosDeflate::kCodigosDistancia] = {};

    uint64_t acumulador = 0;
    int bitsAcumulados = 0;
    std::vector<uint8_t> pendiente;
    uint32_t cuentaPendiente = 0;
    Fichero* destino = nullptr;
    bool error = false;
};

// Lengths of a Huffman code for `n` frequencies with no code longer than `maxLongitud` bits.
// At least two symbols get a code (symbols of frequency 0 are taken as needed), so that the code
// is always complete. Exposed for the tests.
void LongitudesHuffman(const uint32_t* frecuencias, int n, int maxLongitud, uint8_t* longitudes);
