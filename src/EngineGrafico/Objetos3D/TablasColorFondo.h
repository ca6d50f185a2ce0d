// The colour tables of a background block file and the decoder of its 8 x 8 cells.
//
// A block file carries a 320-byte YUV table: 16 luminance sets of 16 levels, 32 first-chroma
// (Cb) and 32 second-chroma (Cr) values. From it one RGB565 entry is made for every
// (set, cb, cr, y), so that decoding a pixel is one table look-up. A cell (56 bytes) holds one
// luminance set per 4 x 4 quadrant, one 10-bit chroma code (cb x 32 + cr) per 2 x 2 area and
// one 4-bit luminance index per pixel.
#pragma once

#include <cstdint>
#include <memory>

class GEFiltroColor;

class TablasColorFondo {
public:
    static constexpr int32_t TAMANO_YUV = 320;
    static constexpr int32_t NUM_ENTRADAS = 16 * 32 * 32 * 16;  // 262144 pixels, 0x80000 bytes
    static constexpr int32_t TAMANO_CELDA = 56;

    // Entry of a colour in a table.
    static constexpr int32_t Indice(int32_t conjunto, int32_t cb, int32_t cr, int32_t y)
    {
        return ((conjunto * 32 + cb) * 32 + cr) * 16 + y;
    }
    // One entry computed from the YUV bytes (before any filter): the RGB565 pixel, and the
    // clamped channels in `rgb` when given.
    static uint16_t ConvierteYUV(int32_t y, int32_t cb, int32_t cr, int32_t* rgb = nullptr);

    TablasColorFondo() = default;
    TablasColorFondo(const TablasColorFondo&) = delete;
    TablasColorFondo& operator=(const TablasColorFondo&) = delete;

    // Builds the plain table and, with a created filter, the night (filtered) table. False, with
    // no tables, when the memory cannot be had.
    bool Crea(const uint8_t yuv[TAMANO_YUV], const GEFiltroColor* filtro);
    void Libera();

    bool IsCreada() const { return creada; }
    const uint16_t* GetNormal() const { return normal.get(); }
    // Null when no filter was given.
    const uint16_t* GetFiltrada() const { return filtrada.get(); }
    // The table of a drawing call: the filtered one at night when there is one.
    const uint16_t* GetTabla(bool noche) const { return noche && filtrada ? filtrada.get() : normal.get(); }

private:
    bool creada = false;
    std::unique_ptr<uint16_t[]> normal;
    std::unique_ptr<uint16_t[]> filtrada;
};

// Writes the 8 x 8 pixels of a cell at `destino`, row r at destino + r x pitchBytes. Any bits of
// the cell give an index inside the table, so the cell needs no checking; the destination must
// hold the 8 x 8 area.
void DecodificaCelda(const uint16_t* tabla, uint16_t* destino, int32_t pitchBytes, const uint8_t* celda);
