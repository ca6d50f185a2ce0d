// A 16-bit run-length picture: the elements of the 16-bit picture sets. Each row is a sequence
// of runs, a count byte each, taking the kinds transparent and opaque in turn from the row's
// start; an opaque run is followed by its RGB565 pixels (low byte first); a count of 0 only
// moves to the other kind. The runs of a row cover at least the image width.
//
// The picture is read from an "rlc " chunk:
//   0 "rlc "   4 width   8 height   12 (unused)   16 data size d   20 d bytes:
//   the row offset table (4 bytes a row, counted from the runs) and then the runs.
#pragma once

#include "EngineGrafico/Grafico2D/GEImagen.h"

class Fichero;

class GEImagenRLC16 : public GEImagen {
public:
    static constexpr uint32_t FLAGS = TIPO_RLC | FLAG_16BITS;

    GEImagenRLC16() = default;
    ~GEImagenRLC16() override = default;

    // Outside the image (negative coordinates too), or in a transparent run; at a run boundary
    // followed by empty runs the first non-empty run decides.
    bool IsTransparente(int32_t x, int32_t fila) const override;
    // Row drawer for modes 1 to 5 (4 as 3); none for an empty image or any other mode. The
    // opacity is not used.
    GEBlitter SeleccionaBlitter(uint32_t modo, bool escalado, bool enmascarado) const override;

    // An image of `n` run bytes after its row offset table, to be filled through GetBloque and
    // then checked with ValidaRLE before it is drawn. 0, or 1 (image left empty).
    int32_t Crea(int32_t ancho, int32_t alto, int32_t n);
    // Reads an "rlc " chunk from the stream's position and checks its rows. 0, or 1 (image
    // left empty) for a null stream, a short read, a wrong magic, a size out of range, a row
    // offset table that the data does not hold, or rows whose runs leave the data or the width.
    int32_t Carga(Fichero* flujo);
};
