// Colour fonts (".FNC"): each glyph is a run-length sprite over the font's palette. The palette
// has two shade levels, the colours as they are and 1.4 times brighter; drawing-mode bit 0x10
// chooses the brighter one.
#pragma once

#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"

class GEFuenteFNC : public GEFuente {
public:
    static constexpr uint32_t MODO_BRILLANTE = 0x10;

    ~GEFuenteFNC() override { Libera(); }

    bool EsColor() const override { return true; }
    // Draws the glyph's sprite with its top at y minus the glyph's vertical offset.
    void PintaGlifoColor(GELienzo& lienzo, uint32_t codigo, int32_t x, int32_t y, uint32_t modo) override;

    const GEImagen* GetImagenGlifo(uint8_t indice) const
    {
        return indice < imagenes.size() ? imagenes[indice].get() : nullptr;
    }
    GEPaleta& GetPaleta() { return paleta; }

protected:
    int32_t CargaGlifos(Fichero& fichero, uint32_t tamDatos) override;
    void LiberaGlifos() override;

private:
    std::vector<std::unique_ptr<GEImagenRLE>> imagenes;
    GEPaleta paleta;
};
