// Fuzz target: the BMP, PCX, IFF and TGA readers, each asked for the size and then for the pixels
// and palette, as their callers do.
#include "EngineGrafico/Grafico2D/GELectorImagen.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    for (auto lector : {&LeeBMP, &LeePCX, &LeeIFF, &LeeTGA}) {
        int32_t ancho = 0, alto = 0, bits = 0;
        if (lector(datos, tamano, nullptr, 0, nullptr, ancho, alto, bits) != 1) continue;
        const size_t bytes = TamPixelesImagen(ancho, alto, bits);
        if (bytes == 0 || bytes > (size_t(1) << 24)) continue;
        std::vector<uint8_t> pixeles(bytes), paleta(768);
        lector(datos, tamano, pixeles.data(), pixeles.size(), paleta.data(), ancho, alto, bits);
    }
    return 0;
}
