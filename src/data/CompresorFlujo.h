#pragma once
// Writer of a compressed stream: the CRC-32 of the uncompressed bytes (4 bytes, little-endian)
// followed by a DEFLATE stream (RFC 1951) of blocks with dynamic Huffman codes, or stored blocks
// where those are smaller (incompressible data grows by a few bytes per block only).
// Matches are found over a 32 KB window with hash chains and lazy matching.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/CompresorFlujoBloque.h"

class Fichero;

class CompresorFlujo {
public:
    CompresorFlujo();
    ~CompresorFlujo();
    CompresorFlujo(const CompresorFlujo&) = delete;
    CompresorFlujo& operator=(const CompresorFlujo&) = delete;

    // Starts a compressed stream at the current position of `flujo` (not owned): reserves the
    // place of the CRC and sets level 6. 0 on success, 1 without a stream.
    int32_t Abre(Fichero* flujo);
    // Adds bytes; they are compressed in 32 KB pieces as they arrive.
    void Escribe(const void* bytes, uint32_t cuenta);
    // Compresses what is left, ends the last block and fills in the CRC. Only the first call
    // does anything. 0 when every byte reached the stream, 1 when a write failed.
    int32_t Termina();
    // Termina when still open, then frees the buffers; the result of Termina (0 when idle).
    int32_t Cierra();
    // Takes the match-search parameters of a level 0..9 (clamped).
    void SetNivel(int32_t nivel);

    uint32_t GetCRC() const { return crc; }

private:
    void ComprimePieza(const uint8_t* datos, uint32_t n);
    void Procesa(bool terminando);
    void Desliza();
    uint32_t Inserta(uint32_t pos);
    uint32_t BuscaCoincidencia(uint32_t cadena);
    void CierraBloque(bool final, uint32_t fin);

    std::vector<uint8_t> preparado;  // staged input, compressed 32 KB at a time
    uint32_t cuentaPreparado = 0;
    std::vector<uint8_t> ventana;  // two 32 KB halves and room for a look past the end
    std::vector<uint16_t> cabezas;  // newest position of each hash, 0 for none
    std::vector<uint16_t> previos;  // older position with the same hash, by position % 32 KB
    std::unique_ptr<CompresorFlujoBloque> bloque;

    uint32_t hash = 0;
    uint32_t posicion = 0;
    uint32_t anticipado = 0;  // bytes at and after the position not yet coded
    int64_t inicioBloque = 0;
    uint32_t inicioCoincidencia = 0;
    uint32_t longitud = 0;
    uint32_t previaCoincidencia = 0;
    uint32_t previaLongitud = 0;
    bool literalPendiente = false;
    bool primeraPieza = true;

    uint32_t buena = 0, perezosa = 0, suficiente = 0, maxCadena = 0;

    uint32_t estadoCRC = 0;
    uint32_t crc = 0;
    Fichero* destino = nullptr;
    int32_t inicioFichero = 0;
    bool activo = false;
    bool sinTerminar = false;
    int32_t resultado = 0;
};

// Developer checks without a caller in play, on fixed disk files opened directly: compresses
// "\BRDL2\OUTPUT\PRUEBA.DAT" into "\BRDL2\OUTPUT\PRUEBA.COM", and decodes that file to its
// end, discarding the output. Each answers 0 on success, 1 when a file does not open or the
// decoding fails.
class SistemaFicheros;
int32_t PruebaCompresion(SistemaFicheros& sistema);
int32_t PruebaDescompresion(SistemaFicheros& sistema);
