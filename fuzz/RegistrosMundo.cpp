// Fuzz target: the world's door registry, ladder-access index and ladder registry as a saved
// game holds them (a presence word and each one's block, in that order), read into a world. No
// world save hook is installed, so names and polygons resolve to nothing; the point is that a
// damaged block fails cleanly, and that whatever loads saves again.
#include <cstddef>
#include <cstdint>

#include "GrabaOTrampa.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/RegistrosMundo.h"
#include "data/FlujoLecturaMemoria.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 16)) return 0;
    FlujoLecturaMemoria flujo;
    flujo.SetDatos(datos, static_cast<uint32_t>(tamano));
    Mundo mundo;
    if (!mundo.GrabaCargaRegistrosEscalasPuertas(CARGA, &flujo)) return 0;
    // A loaded index holds no entry without its polygon.
    if (IndiceAccesosEscala* indice = mundo.Gestores().GetIndiceAccesosEscala().get())
        for (NodoAnillo* n = indice->entradas.GetPrimero(); n != indice->entradas.GetCabeza(); n = n->siguiente)
            if (!CLista<EntradaAccesosEscala*>::Valor(n)->poligono) __builtin_trap();
    GrabaOTrampa([&](int32_t d, FlujoGrabaCarga* f) { return !mundo.GrabaCargaRegistrosEscalasPuertas(d, f); });
    return 0;
}
