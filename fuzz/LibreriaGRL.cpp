// Fuzz target: a graphic library (".GRL") read from a stream; every image it accepts is walked.
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "data/FlujoFicheroMemoria.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    FlujoFicheroMemoria flujo(std::vector<uint8_t>(datos, datos + tamano));
    GELibreriaGrafica libreria;
    if (libreria.CargaDeStream(&flujo) != 0) return 0;
    for (uint32_t i = 0; i < libreria.GetNumImagenes(); ++i) {
        const GEImagen* imagen = libreria.GetImagen(i);
        std::vector<uint8_t> fila(size_t(imagen->GetAncho()));
        for (int32_t y = 0; y < imagen->GetAlto(); ++y) imagen->LeeFila(fila.data(), y, 0, imagen->GetAncho());
        libreria.BuscaImagen(libreria.GetDescriptorImagen(i)->nombre);
    }
    return 0;
}
