// A run-length image of RGB565 pixels (flags 18): the runs of the 8-bit sprites, but each pixel
// is two bytes (low byte first), and the two translucent kinds are the soft edges before and after
// an opaque stretch. Rendered models, ripples and ropes become images of this kind. The runs of a
// row cover at least the image width.
#pragma once

#include "EngineGrafico/Grafico2D/GEImagen.h"

class GEImagenRLE16 : public GEImagen {
public:
    GEImagenRLE16() = default;
    ~GEImagenRLE16() override = default;

    bool IsTransparente(int32_t x, int32_t fila) const override;
    // Row drawer by mode (0 to 6), scaled and masked; none for an empty image or modes 0, 7 to 15.
    GEBlitter SeleccionaBlitter(uint32_t modo, bool escalado, bool enmascarado) const override;
};
