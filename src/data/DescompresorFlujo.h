#pragma once
// Reader of a compressed stream written by `CompresorFlujo`: the stored CRC-32, then a DEFLATE
// stream (RFC 1951). Every block type is read (dynamic, fixed and stored), so streams of other
// DEFLATE encoders decode too. Input that ends early, an invalid code, a distance before the
// start of the data or a CRC that does not match the decoded bytes stops the reader for good.
// While input and output have room, a fast loop decodes a whole literal or match per step (one
// table entry gives the length or distance base and its extra bits; matches are copied by
// words); near either end the careful path takes over, bit by bit checked. Stored blocks are
// copied whole.
#include <cstdint>
#include <vector>

#include "data/DescompresorFlujoTabla.h"

class Fichero;

class DescompresorFlujo {
public:
    enum Estado { LEYENDO, TERMINADO, FALLIDO };

    DescompresorFlujo() = default;
    DescompresorFlujo(const DescompresorFlujo&) = delete;
    DescompresorFlujo& operator=(const DescompresorFlujo&) = delete;

    // Starts reading at the current position of `flujo` (not owned), which must hold the stream
    // up to its end. 0 on success, 1 without a stream or when the stored CRC cannot be read.
    int32_t Abre(Fichero* flujo);
    // Copies up to `cuenta` decoded bytes into `buffer` and answers how many it copied: fewer
    // only at the end of the data or after a failure (see GetEstado). Bytes are decoded and
    // handed out a 32 KB window at a time; the CRC is compared when the last block ends, and a
    // mismatch withholds that last window. A caller that must not act on damaged data reads
    // everything first and then checks IsFin.
    uint32_t Lee(void* buffer, uint32_t cuenta);

    Estado GetEstado() const { return estado; }
    // Whether every byte has been decoded, checked and handed out.
    bool IsFin() const { return estado == TERMINADO && lectura == entregable; }

private:
    void FallaCon(const char* aviso = nullptr);
    bool LeeEntrada();
    bool Rellena();
    bool TomaBits(int n, uint32_t& valor);
    uint32_t TomaEntrada(const DescompresorFlujoTabla& tabla);
    bool LeeCabeceraBloque();
    bool LeeCodigosDinamicos();
    void DecodificaPaso();
    void DecodificaRapido(uint32_t limite);
    void CopiaAlmacenado(uint32_t limite);

    enum Fase { CABECERA, ALMACENADO, HUFFMAN, FINAL };

    Fichero* origen = nullptr;
    Estado estado = FALLIDO;
    Fase fase = CABECERA;
    bool bloqueFinal = false;

    uint32_t crcGuardado = 0;
    uint32_t estadoCRC = 0;
    uint32_t crc = 0;

    int64_t restante = 0;  // compressed bytes not yet taken from the stream
    std::vector<uint8_t> entrada;
    uint32_t posEntrada = 0, cuentaEntrada = 0;
    uint64_t bits = 0;  // exactly cuentaBits valid bits, the rest 0
    int cuentaBits = 0;

    // The output: at least the last 32 KB before `escritura` (matches reach back into them), then
    // the piece being decoded, which is handed out from `lectura` to `entregable`.
    std::vector<uint8_t> ventana;
    uint32_t escritura = 0;  // next byte of the window to decode
    uint32_t lectura = 0;  // next decoded byte to hand out
    uint32_t entregable = 0;  // decoded and checked bytes end here
    uint64_t producidos = 0;  // bytes decoded so far, to refuse distances too far back
    uint32_t copiaLongitud = 0, copiaDistancia = 0;
    uint32_t almacenadoRestante = 0;

    DescompresorFlujoTabla tablaLiteral, tablaDistancia;
};
