// Fuzz target: the noise manager's block of a saved world (its three lists of noise events and its
// counter). A block that loads must save and load back into the same bytes; one that fails must
// leave the manager empty and uninitialised, with every record given back to the pool.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "base/CPoolMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

std::vector<uint8_t> Graba(GestorRuidos& g)
{
    return GrabaOTrampa(
        [&](int32_t direccion, FlujoGrabaCarga* flujo) { return g.GrabaCargaBloque(direccion, flujo); });
}

bool Vacio(GestorRuidos& g) { return g.activos.IsVacia() && g.pendientes.IsVacia() && g.terminados.IsVacia(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    static const bool pools = InicializaPools() == 0;
    if (!pools || tamano > (1u << 20)) return 0;
    const int32_t enUso = g_PoolEventosRuido.GetEnUso();
    {
        GestorRuidos g;
        FlujoLecturaMemoria lectura;
        lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
        if (g.GrabaCargaBloque(CARGA, &lectura) != 0) {
            if (g.inicializado || !Vacio(g) || g_PoolEventosRuido.GetEnUso() != enUso) __builtin_trap();
            return 0;
        }
        const std::vector<uint8_t> primera = Graba(g);
        GestorRuidos otro;
        FlujoLecturaMemoria relectura;
        relectura.SetDatos(primera.data(), static_cast<uint32_t>(primera.size()));
        if (otro.GrabaCargaBloque(CARGA, &relectura) != 0 || Graba(otro) != primera) __builtin_trap();
        // The manager goes on: every record ages out.
        for (int i = 0; i < 16; ++i) otro.Actualiza();
    }
    if (g_PoolEventosRuido.GetEnUso() != enUso) __builtin_trap();
    return 0;
}
