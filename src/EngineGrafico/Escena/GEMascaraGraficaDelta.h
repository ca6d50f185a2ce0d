// The compact occlusion mask of a camera view, kept for drawing. Rows go in groups of 8 (the last
// may be shorter); a table of (height / 8) + 1 u32 offsets, counted from the start of the group
// data, leads to each group, stored in one of two forms told apart by bit 0 of its first byte:
//
// Bitmap form (bit 0 clear): ((width / 8) + 1) / 4 + 1 bytes of 2-bit cell codes, least
// significant first; slot 0 is the form marker, slot k + 1 the code of cell k (columns 8k to
// 8k + 7). Codes 0 to 2 fill the cell in every row of the group; code 3 marks a mixed cell, whose
// 16-byte block follows the header in the order of the mixed cells: two bytes per row, the 8
// pixels' 2-bit codes least significant first.
//
// Span form (bit 0 set): byte 0 has one bit per row that carries an update (row 0 always). Each
// such row starts with a head byte: odd, a new list of (head >> 1) spans that all follow; even, a
// bit set of the spans that follow (bit k + 1 for span k), the count kept. A span that follows is
// a short update (one byte, bit 0 clear: bit 2 end edge, bit 3 start edge, bits 4-5 change of the
// end slope + 1, bits 6-7 change of the start slope + 1) or a full span (a u32, bit 0 set: bit 2
// end edge, bit 3 start edge, bits 4-7 end slope + 7, bits 8-11 start slope + 7, bits 12-21 end
// column (exclusive), bits 22-31 start column). Before the updates of every row after the first,
// every span moves by its slopes. A span covers its columns with 2, its first column with 1 when
// it has a start edge and its last column with 1 when it has an end edge.
//
// A mask owns its data (made by `Convierte` from a plain mask) or points into the raw mask data of
// its camera view (`Enlaza`, which checks every group first). Span groups are decoded once into a
// cache shared by all delta masks, one part per drawing index (the mask's place in the collection
// that draws it), and reused for the following rows of the same group.
#pragma once

#include "EngineGrafico/Grafico2D/GEMascara.h"

#include <cstdint>
#include <memory>

class GEMascaraGrafica;

class GEMascaraGraficaDelta : public GEMascara {
public:
    static constexpr int32_t FILAS_GRUPO = 8;
    static constexpr int32_t MAX_SPANS = 7;  // per row, as a group is decoded
    // The widest mask written in the span form: span columns are stored in 10 bits.
    static constexpr int32_t ANCHO_MAXIMO_SPANS = 1023;

    GEMascaraGraficaDelta();
    ~GEMascaraGraficaDelta() override;

    // Frees owned data and forgets data in place.
    void Libera() override;
    // Activated, owning a group table and `tamDatos` bytes of group data (cleared) for a rectangle
    // of 1 to 16384 pixels a side. 0, or 1.
    int32_t Crea(const GERect& rect, int32_t tamDatos);
    // Activated, pointing at `tam` bytes of delta data in place (the group table, then the
    // groups), not owned. The table and every group are checked against the bytes first: 0, or 1
    // (nothing held).
    int32_t Enlaza(const GERect& rect, const uint8_t* datos, int64_t tam);
    // An owned delta mask with the codes of a plain one: each group in the span form when it can
    // be written so and is not longer than the bitmap form, else in the bitmap form. False (and
    // nothing held) when the plain mask is missing or not sound.
    bool Convierte(const GEMascaraGrafica* plana);

    // Clips the columns and rows to the rectangle and forgets the group cached for the index. 0.
    int32_t Prepara(int32_t indice, const GERect& dibujo) override;
    // Codes of one row (0 outside the mask), and the same combined into the buffer: each code the
    // larger of the two, in the span form an edge given only where the buffer holds 0.
    int32_t GeneraFila(int32_t indice, int32_t fila, int32_t x, int32_t n, uint8_t* bytes);
    int32_t AplicaFila(int32_t indice, int32_t fila, int32_t x, int32_t n, uint8_t* bytes);
    int32_t EscribeFila(int32_t i, int32_t fila, int32_t x, int32_t n, uint8_t* b) override
    {
        return GeneraFila(i, fila, x, n, b);
    }
    int32_t CombinaFila(int32_t i, int32_t fila, int32_t x, int32_t n, uint8_t* b) override
    {
        return AplicaFila(i, fila, x, n, b);
    }

    bool IsCreada() const { return grupos != nullptr; }
    bool IsPropia() const { return propia != nullptr; }
    int32_t GetNumGrupos() const { return (rect.alto + FILAS_GRUPO - 1) / FILAS_GRUPO; }
    // Whether group g is stored in the span form.
    bool IsGrupoSpans(int32_t g) const;
    // The bytes of the group table and data (owned masks: for filling them).
    uint8_t* GetTabla() { return propia.get(); }
    int64_t GetTamDatos() const { return tamDatos; }
    int64_t GetTamTotal() const { return tamTabla + tamDatos; }
    static int64_t TamTabla(int32_t alto) { return 4 * (int64_t(alto) / FILAS_GRUPO + 1); }

    // Masks alive, and the drawing indices the shared cache holds (for the tests).
    static int32_t GetMascarasVivas();
    static int32_t GetCapacidadCache();

private:
    const uint8_t* Grupo(int32_t g) const;
    void CodigosFila(int32_t indice, int32_t fila, int32_t columna, int32_t cuenta, uint8_t* d, bool combina) const;

    std::unique_ptr<uint8_t[]> propia;  // owned table and data
    const uint8_t* tabla = nullptr;
    const uint8_t* grupos = nullptr;
    int64_t tamTabla = 0, tamDatos = 0;
};
