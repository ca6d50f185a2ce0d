// Fuzz target: JPEG decoding through libjpeg, to RGB565 and to indices of a small palette. A
// corrupt picture must fail the load, never end the program.
#include "EngineGrafico/Grafico2D/GELectorJPEG.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "data/FlujoFicheroMemoria.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    FlujoFicheroMemoria flujo(std::vector<uint8_t>(datos, datos + tamano));
    std::vector<uint8_t> pixeles;
    int32_t ancho = 0, alto = 0;
    DecodificaJPEG(flujo, nullptr, pixeles, ancho, alto);
    GEPaleta paleta;
    if (paleta.Crea(16, 1) != 0) return 0;
    for (int i = 0; i < 48; ++i) paleta.GetRGB()[i] = uint8_t(i * 5);
    flujo.Busca(0, BUSCA_INICIO);
    DecodificaJPEG(flujo, &paleta, pixeles, ancho, alto, JPEG_SIN_TRAMADO);
    return 0;
}
