// A bitmap image: rows of 8-bit palette indices, RGB565 pixels or 32-bit pixels, made by
// `GEImagen::Crea`. Every pixel is drawn (bitmaps have no transparent colour).
#pragma once

#include "EngineGrafico/Grafico2D/GEImagen.h"

class GEImagenBitmap : public GEImagen {
public:
    GEImagenBitmap() = default;
    ~GEImagenBitmap() override = default;

    // None for an empty or 32-bit image, a mode above 6, or mode 0. Bit 8 (mirror) is ignored.
    GEBlitter SeleccionaBlitter(uint32_t modo, bool escalado, bool enmascarado) const override;
};
