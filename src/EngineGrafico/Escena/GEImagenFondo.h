// The pre-rendered picture of a camera view in version-0 camera files: 8-bit colour indices in
// run-length rows through a palette of 256 colours (one shade level), with water runs that the
// view's water surfaces (`GESuperficieAgua`) fill with their animated texture.
//
// Row format: from its u32 offset (counted from the start of the pixel data), runs until the
// width is covered, each 1 byte kind and u16 length (little-endian), followed by `length` colour
// indices when bit 7 of the kind is clear. Kinds: 1 picture pixels; 2 picture pixels with water
// blended 50% over them; 129 transparent (the destination keeps its pixels); 130 water alone.
//
// Rows are drawn straight from the coded form by the row blitters of modes 1 (solid), 3 (the
// per-channel average) and 4 (half of each, low bits dropped), at 1:1 or scaled; water pixels that
// no surface covers keep the picture (kind 2) or the destination (kind 130).
#pragma once

#include "EngineGrafico/Escena/GETramosAgua.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"

#include <cstdint>

class GESuperficieAgua;

class GEImagenFondo : public GEImagen {
public:
    enum : uint8_t { RUN_IMAGEN = 1, RUN_IMAGEN_AGUA = 2, RUN_TRANSPARENTE = 129, RUN_AGUA = 130 };

    GEImagenFondo() { paleta = &paletaPropia; }
    ~GEImagenFondo() override;

    // Frees the palette and the block.
    void Libera() override;
    // The row blitter of a drawing mode (its low 4 bits): null for modes other than 1, 3 and 4,
    // or while the picture has no checked rows. Masks are not used.
    GEBlitter GetBlitter(uint32_t modo, bool escalado) const;
    // Whether the 1:1 blitters given from now on may use the processor's vector kernels (they do
    // by default, where it has them); true when they will. Tests and benchmarks compare both.
    static bool UsaVectorial(bool usa);
    GEBlitter SeleccionaBlitter(uint32_t modo, bool escalado, bool) const override
    {
        return GetBlitter(modo, escalado);
    }

    // Frees the picture; then the row offsets and `tamDatos` bytes of pixel data in one block,
    // and a palette of 256 colours with one level; no water. 0, or 1.
    int32_t Crea(int32_t ancho, int32_t alto, int32_t tamDatos);
    // Checks every row offset, run kind and length against the data and the width: 0 when the
    // rows can be drawn, else 1 and the picture is freed.
    int32_t Valida();
    // Binds the view's water surfaces (not owned); a zero count or null array unbinds them and
    // answers 1.
    int32_t SetAgua(uint32_t cuenta, GESuperficieAgua* const* superficies);
    // The rectangle rounded to whole pixels (x and y to nearest, the far edges up); every surface
    // with data updates the triangles that touch it. True when any surface touched it. The
    // frame's set-up: when the rectangle is not the last one, the columns the surfaces draw are
    // gathered again as rows are drawn.
    bool PreparaRect(float x, float y, float ancho, float alto);
    // Per frame: the colour level of every surface (the rows' columns are gathered again where a
    // surface answers its columns itself); per tick: their drift.
    void AvanzaAnimacion(bool noche, int32_t filaColor);
    void AvanzaSuperficies();

    GEPaleta& GetPaleta() { return paletaPropia; }
    uint32_t GetNumAgua() const { return numAgua; }
    GESuperficieAgua* GetAgua(uint32_t i) const { return i < numAgua ? agua[i] : nullptr; }
    // The columns of each row that its surfaces draw, checked against the surfaces' state (for
    // the row blitters; drawing a picture is not shared between threads).
    GETramosAgua& GetTramosAgua() const
    {
        tramosAgua.Comprueba(numAgua, agua, ancho, alto);
        return tramosAgua;
    }

private:
    struct RectAgua {
        int32_t x = 0, y = 0, ancho = 0, alto = 0;
        bool operator==(const RectAgua&) const = default;
    };
    // Forgets the rows' columns when the prepared rectangle is not the last one.
    void InvalidaTramosSiCambia(bool valido, const RectAgua& r);

    mutable GETramosAgua tramosAgua;
    RectAgua rectAgua;
    bool rectValido = false;
    GEPaleta paletaPropia;
    uint32_t numAgua = 0;
    GESuperficieAgua* const* agua = nullptr;
};
