#include "EngineGrafico/Objetos3D/GETextura.h"

#include "EngineGrafico/Grafico2D/GEPaleta.h"

int32_t GETextura::Inicializa(int32_t anchoTexels, int32_t altoTexels, uint8_t* pixeles, GEPaleta* paletaTextura)
{
    texels = pixeles;
    paleta = paletaTextura;
    ancho = anchoTexels;
    alto = altoTexels;
    maxU = 16.0f * static_cast<float>(ancho) - 16.0f;
    maxV = 16.0f * static_cast<float>(alto) - 16.0f;
    flags = 0;
    suma = 0;
    return 0;
}

void GETextura::CalculaSuma()
{
    uint32_t total = 0;
    if (texels != nullptr) {
        for (int32_t y = 0; y < alto; ++y) {
            const uint8_t* fila = texels + y * kPaso;
            for (int32_t x = 0; x < ancho; ++x) total += fila[x];
        }
    }
    if (paleta != nullptr && paleta->GetRGB() != nullptr) {
        const int32_t bytes = paleta->GetNumColores() < 256 ? 3 * paleta->GetNumColores() : 768;
        const uint8_t* rgb = paleta->GetRGB();
        for (int32_t i = 0; i < bytes; ++i) total += rgb[i];
    }
    suma = total;
}
