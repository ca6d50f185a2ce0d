// Fuzz target: the reader of compressed streams (stored CRC, then DEFLATE). Whatever the input,
// it must end cleanly: decoded, refused as damaged, or cut short, never reading out of bounds.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/DescompresorFlujo.h"
#include "data/FlujoFicheroMemoria.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    FlujoFicheroMemoria fichero(std::vector<uint8_t>(datos, datos + tamano));
    DescompresorFlujo lector;
    if (lector.Abre(&fichero) != 0) return 0;
    // Reads in uneven pieces, up to a bound: a few bytes can describe a great deal of output.
    uint8_t trozo[5000];
    size_t total = 0;
    while (total < (8u << 20)) {
        const uint32_t n = lector.Lee(trozo, sizeof trozo);
        total += n;
        if (n < sizeof trozo) break;
    }
    if (lector.IsFin() && lector.GetEstado() != DescompresorFlujo::TERMINADO) __builtin_trap();
    return 0;
}
