// Fuzz target: the scenario shortcut file (".ATE") read for two scenarios, the bytes it gives back
// written and read again, and the same bytes taken as an artist's render for a thumbnail.
#include "Juego/Vistas/FicheroAtajos.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const std::vector<std::string> escenarios = {"EXTERIOR", "CASA"};
    std::vector<MiniaturaEscenario> miniaturas;
    if (LeeFicheroAtajos(datos, tamano, escenarios, miniaturas) == ATAJOS_BIEN) {
        std::vector<uint8_t> bytes;
        ConstruyeFicheroAtajos(miniaturas, bytes);
        std::vector<MiniaturaEscenario> otra;
        if (LeeFicheroAtajos(bytes.data(), bytes.size(), escenarios, otra) != ATAJOS_BIEN) std::abort();
    }
    MiniaturaEscenario render;
    MiniaturaDeBMP(datos, tamano, render);
    if (render.pixeles.size() != size_t(ANCHO_MINIATURA) * ALTO_MINIATURA) std::abort();
    return 0;
}
