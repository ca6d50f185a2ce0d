// Fuzz target: the reader of 16-bit "rlc " pictures. Whatever the input, the chunk is refused, or
// it loads and then every row drawer, in every mode, plain and scaled, stays inside the picture
// and inside the destination row.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "EngineGrafico/Grafico2D/GEImagenRLC16.h"
#include "data/FlujoFicheroMemoria.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    FlujoFicheroMemoria fichero(std::vector<uint8_t>(datos, datos + tamano));
    GEImagenRLC16 imagen;
    if (imagen.Carga(&fichero) != 0) return 0;
    // Rows wide enough for any loaded width drawn at one pixel per image pixel, and for the
    // scaled drawer's fixed count.
    const int32_t ancho = imagen.GetAncho();
    const int32_t cuenta = ancho < 512 ? ancho : 512;
    std::vector<uint16_t> destino(static_cast<size_t>(cuenta) + 512);
    std::vector<uint8_t> mascara(4096, 1);
    for (uint32_t modo = 1; modo <= 5; ++modo)
        for (int forma = 0; forma < 4; ++forma) {
            const bool escalado = forma & 1, enmascarado = forma & 2;
            const GEBlitter pintor = imagen.SeleccionaBlitter(modo, escalado, enmascarado);
            if (pintor == nullptr) continue;
            for (int32_t fila = 0; fila < imagen.GetAlto() && fila < 64; ++fila) {
                if (escalado)
                    pintor(imagen, fila, destino.data(), 300, 0x3000, 0x5000, nullptr, mascara.data(), 32);
                else
                    pintor(imagen, fila, destino.data(), cuenta, 0, 0, nullptr, mascara.data(), 32);
            }
        }
    return 0;
}
