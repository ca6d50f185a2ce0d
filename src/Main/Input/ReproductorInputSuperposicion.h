// The rolling demo's overlay drawn with the 2D graphics library: the pictures of a graphic library
// and the frame counter in the built-in debug font.
#pragma once

#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "Main/Input/ReproductorInput.h"

class SuperposicionRollingGrafica : public SuperposicionRolling {
public:
    bool Carga(const char* biblioteca) override;
    void Libera() override;
    void PintaImagen(GELienzo& lienzo, const char* nombre, int32_t x, int32_t y) override;
    void PintaTexto(GELienzo& lienzo, int32_t x, int32_t y, const char* texto) override;

private:
    GELibreriaGrafica libreria;
};
