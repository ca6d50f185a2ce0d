// Fuzz target: the cell decoder. The first 320 bytes are a file's YUV table (the colour table is
// built from them once per distinct table), the rest cells of 56 bytes decoded one after another
// into a block; any bits must give pixels from inside the table.
#include "EngineGrafico/Objetos3D/TablasColorFondo.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    static TablasColorFondo tablas;
    static uint8_t ultima[TablasColorFondo::TAMANO_YUV];
    if (tamano < size_t(TablasColorFondo::TAMANO_YUV)) return 0;
    if (!tablas.IsCreada() || std::memcmp(ultima, datos, sizeof(ultima)) != 0) {
        std::memcpy(ultima, datos, sizeof(ultima));
        if (!tablas.Crea(ultima, nullptr)) return 0;
    }
    uint16_t bloque[64 * 64];
    size_t celda = 0;
    for (size_t i = TablasColorFondo::TAMANO_YUV; i + TablasColorFondo::TAMANO_CELDA <= tamano; i += 56, ++celda) {
        uint16_t* destino = bloque + ((celda / 8) % 8) * 512 + (celda % 8) * 8;
        DecodificaCelda(tablas.GetNormal(), destino, 128, datos + i);
    }
    return 0;
}
