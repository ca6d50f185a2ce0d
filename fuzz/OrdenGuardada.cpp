// Fuzz target: order records read one after another from saved bytes, as a queue of pending
// orders is read back from a saved game. No world is installed, so references resolve to null;
// the point is that a damaged order fails cleanly, and that every order that loads saves again.
#include <cstddef>
#include <cstdint>

#include "Juego/Ordenes/GrabaCargaOrden.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > UINT32_MAX) return 0;
    FlujoLecturaMemoria flujo;
    flujo.SetDatos(datos, static_cast<uint32_t>(tamano));
    for (int i = 0; i < 64 && flujo.GetRestantes() > 0; ++i) {
        Orden orden;
        if (GrabaCargaOrden(CARGA, &flujo, &orden) != 0) break;
        if (orden.tipo < 0 || orden.tipo >= NUM_TIPOS_ORDEN) __builtin_trap();
        if (orden.GetTipoParametros() != TablaTiposOrden[orden.tipo].tipoParametros) __builtin_trap();
        FlujoEscrituraMemoria copia(64, 64);
        if (GrabaCargaOrden(GRABA, &copia, &orden) != 0) __builtin_trap();
    }
    return 0;
}
