// A run-length sprite of 8-bit palette indices. Each row is a sequence of runs: a length byte,
// then (except for transparent runs) that many indices. The runs of a row take the kinds
// transparent, translucent, opaque, translucent in turn, starting again at every row; a run of
// length 0 only moves to the next kind. The runs of a row cover exactly the image width.
#pragma once

#include "EngineGrafico/Grafico2D/GEImagen.h"

class GEImagenRLE : public GEImagen {
public:
    GEImagenRLE() = default;
    ~GEImagenRLE() override = default;

    // Outside the image, or in a transparent run (at a run boundary the first non-empty run decides).
    bool IsTransparente(int32_t x, int32_t fila) const override;
    // The indices of a row from column x, 0 for transparent pixels.
    void LeeFila(uint8_t* salida, int32_t fila, int32_t x, int32_t cuenta) const override;
    // With the mirror bit only the plain solid request is served, by the mirrored routine.
    GEBlitter SeleccionaBlitter(uint32_t modo, bool escalado, bool enmascarado) const override;

    static constexpr uint32_t MODO_ESPEJO = 0x100;
};
