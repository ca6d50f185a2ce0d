// Fuzz target: the cell decoder. The bytes are cells of 56 bytes decoded one after another into a
// block; any bits must give pixels from inside the colour table. The colour table (262,144
// entries) does not depend on the input and is built once, from a fixed YUV table: what a file's
// YUV table makes of it is the background block file's target.
#include "EngineGrafico/Objetos3D/TablasColorFondo.h"

#include <cstddef>
#include <cstdint>

namespace {

const TablasColorFondo* Tablas()
{
    static TablasColorFondo tablas;
    if (!tablas.IsCreada()) {
        uint8_t yuv[TablasColorFondo::TAMANO_YUV];
        for (int32_t i = 0; i < TablasColorFondo::TAMANO_YUV; ++i) yuv[i] = uint8_t(i * 37 + 11);
        if (!tablas.Crea(yuv, nullptr)) __builtin_trap();
    }
    return &tablas;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Tablas();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const uint16_t* tabla = Tablas()->GetNormal();
    uint16_t bloque[64 * 64];
    size_t celda = 0;
    for (size_t i = 0; i + TablasColorFondo::TAMANO_CELDA <= tamano; i += TablasColorFondo::TAMANO_CELDA, ++celda) {
        uint16_t* destino = bloque + ((celda / 8) % 8) * 512 + (celda % 8) * 8;
        DecodificaCelda(tabla, destino, 128, datos + i);
    }
    return 0;
}
