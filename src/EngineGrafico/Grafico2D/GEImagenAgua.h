// The water image of a camera view: its rows store no pixels, only which stretches of each row
// are water and of which of two kinds. The pixels of those stretches come from the scenario's
// water surfaces, so the water can change every frame without touching the image.
//
// Row format: from the row's offset, runs of two bytes: kind (signed) and count (0..255). Kind 0
// is dry, 1 and 2 the two kinds of water, any other kind dry. The runs of a row cover at least
// the image width.
#pragma once

#include "EngineGrafico/Grafico2D/GEImagen.h"

class GESuperficieAgua;

class GEImagenAgua : public GEImagen {
public:
    GEImagenAgua() = default;
    ~GEImagenAgua() override;

    // Also deletes the palette the image owns.
    void Libera() override;
    // Plain or scaled drawer for modes 1 to 5 (the masked flag and the opacity are not used);
    // none for an empty image, an image without surfaces or rows not yet checked, or another mode.
    GEBlitter SeleccionaBlitter(uint32_t modo, bool escalado, bool enmascarado) const override;

    // An image of `n` bytes of runs after its row offset table, without palette or surfaces, to be
    // filled through GetBloque and then checked with Valida. 0, or 1 (left empty).
    int32_t Crea(int32_t ancho, int32_t alto, int32_t n);
    // Checks every row offset and run against the data and the width: 0, or 1 (image released).
    int32_t Valida();
    // Takes a palette the image then owns (deleted with it).
    void SetPaletaPropia(GEPaleta* p);
    // The surfaces (not owned); a zero count or null array leaves none and answers 1.
    int32_t SetSuperficies(uint32_t cuenta, GESuperficieAgua* const* superficies);
    // Whether any active surface lies in the rectangle, made integer outward.
    bool TocaRect(float x, float y, float ancho, float alto) const;
    // Per-frame set-up of every surface, and the wave step of every active surface.
    void AvanzaAnimacion(bool noche, int32_t filaColor);
    void AvanzaSuperficies();

    uint32_t GetNumSuperficies() const { return numSuperficies; }
    GESuperficieAgua* GetSuperficie(uint32_t i) const { return i < numSuperficies ? superficies[i] : nullptr; }

private:
    uint32_t numSuperficies = 0;
    GESuperficieAgua* const* superficies = nullptr;
    bool paletaPropia = false;
};
