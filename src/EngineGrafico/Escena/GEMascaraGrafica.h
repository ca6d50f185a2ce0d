// A plain occlusion mask of a camera view: one u32 offset per row (counted from the run data),
// then the rows. A row is a sequence of one-byte run lengths whose codes cycle 0, 1, 2, 1 (not
// covered, edge, covered, edge), until the mask's width is covered. Old camera files store their
// masks this way; they are converted to the delta form (`GEMascaraGraficaDelta`) when loaded.
#pragma once

#include "EngineGrafico/Grafico2D/GEMascara.h"

#include <cstdint>
#include <memory>

class GEMascaraGrafica : public GEMascara {
public:
    GEMascaraGrafica() = default;
    ~GEMascaraGrafica() override;

    // Frees the data.
    void Libera() override;
    // Activated, with the row offsets and `tamDatos` bytes of runs (cleared) for a rectangle of
    // 1 to 16384 pixels a side. 0, or 1 (nothing held).
    int32_t Crea(const GERect& rect, int32_t tamDatos);
    // Checks every row offset and the runs of every row against the data and the width: 0 when
    // the rows can be drawn, else 1 and the data is freed.
    int32_t Valida();

    int32_t Prepara(int32_t indice, const GERect& dibujo) override;
    // Codes of one row (0 outside the mask), and the same combined into the buffer: a covered run
    // sets 2, an edge run turns 0 into 1, keeps 1 and 2, and turns 3 into 0.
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

    // The codes of mask columns [columna, columna + cuenta) of a mask row (inside the mask), written
    // or combined. Needs sound rows.
    void CodigosFila(int32_t fila, int32_t columna, int32_t cuenta, uint8_t* destino, bool combina) const;

    bool IsValida() const { return validada; }
    uint32_t* GetTablaFilas() { return reinterpret_cast<uint32_t*>(bloque.get()); }
    uint8_t* GetDatos() { return bloque ? bloque.get() + 4 * size_t(rect.alto) : nullptr; }
    int32_t GetTamDatos() const { return tamDatos; }

private:
    std::unique_ptr<uint8_t[]> bloque;  // row offsets, then runs
    int32_t tamDatos = 0;
    bool validada = false;
};
