// Fuzz target: the string table file.
#include "data/TablaTextos.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    TablaTextos tabla;
    tabla.CargaDeMemoria(reinterpret_cast<const char*>(datos), tamano);
    for (const char* nombre : {"ICD1", "ICD2", "ECON", "MMAI", ""}) {
        int32_t falta = 0;
        const char* texto = tabla.GetTextoNombre(nombre, &falta);
        if (texto == nullptr || std::strlen(texto) > TablaTextos::LONGITUD_TEXTO) __builtin_trap();
    }
    if (tamano >= 4) tabla.GetTextoNombre(reinterpret_cast<const char*>(datos));
    return 0;
}
