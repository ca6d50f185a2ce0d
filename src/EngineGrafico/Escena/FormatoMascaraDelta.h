// The two group forms of the delta masks, shared by their decoder and their encoder (see
// GEMascaraGraficaDelta.h for the layout).
#pragma once

#include "EngineGrafico/Grafico2D/GELectorBytes.h"

#include <cstdint>

namespace formato_delta {

struct Span {
    int32_t inicio = 0, fin = 0;  // columns of the mask, the end exclusive
    int32_t pendienteInicio = 0, pendienteFin = 0;
    bool bordeInicio = false, bordeFin = false;
};

struct FilaSpans {
    int32_t cuenta = 0;
    Span spans[7];
};

struct GrupoSpans {
    FilaSpans filas[8];
};

// The full span (a u32, bit 0 set) of a span whose slopes lie in -7 .. 8 and columns in 0 .. 1023.
uint32_t SpanCompleto(const Span& s);
// The short update (bit 0 clear) of the edges and slope changes -1 .. 1.
uint8_t SpanCorto(bool bordeInicio, bool bordeFin, int32_t cambioInicio, int32_t cambioFin);

// Decodes a span group of `filas` rows (1 to 8) from [p, fin); false when it is malformed (a span
// list longer than 7, an update of a span that does not exist, a first row that does not start
// a list) or runs past `fin`. `usados` receives the bytes it takes.
bool DecodificaSpans(const uint8_t* p, const uint8_t* fin, int32_t filas, GrupoSpans& grupo, int64_t* usados);

// Bytes of the cell header of a bitmap group, and of the whole group at p (header and blocks of
// its mixed cells); false when fewer than that are available.
int32_t BytesCabeceraBitmap(int32_t ancho);
bool TamBitmap(const uint8_t* p, int64_t disponibles, int32_t ancho, int64_t& tam);
inline uint32_t CodigoCelda(const uint8_t* grupo, int32_t celda)
{
    const int32_t slot = celda + 1;
    return (grupo[slot >> 2] >> ((slot & 3) * 2)) & 3;
}

// Codes of mask columns [columna, columna + cuenta) of one row into d: written over a buffer the
// caller zeroed, or combined (covered 2, an edge 1 only over 0) with what it holds.
void PintaSpans(const FilaSpans& fila, int32_t columna, int32_t cuenta, uint8_t* d);
// The same for row `fila` (0 to 7) of a bitmap group: written, or each code the larger one.
void PintaBitmap(const uint8_t* grupo, int32_t ancho, int32_t fila, int32_t columna, int32_t cuenta, uint8_t* d,
                 bool combina);

}  // namespace formato_delta
