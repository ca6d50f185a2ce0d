// Fuzz target: the enemy soldier's "ALES" block as a saved game gives it back: its fields, its
// route events and lists behind their counts, and its parts behind their presence bytes. A block
// that loads must save again and load back into the same bytes; one that fails must leave the
// behaviour released.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/Motores/PathTool.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

std::vector<uint8_t> Graba(ComporAlemanScript& c)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return c.Serializa(direccion, flujo); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    static const bool pool = CreaPoolPathTools(CAPACIDAD_POOL_PATHTOOLS) == 0;
    if (!pool || tamano > (1u << 20)) return 0;
    std::vector<uint8_t> primera;
    {
        ComporAlemanScript soldado;
        FlujoLecturaMemoria lectura;
        lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
        if (soldado.Serializa(CARGA, &lectura) != 0) {
            if (soldado.IsInicializado() || soldado.GetGestorMovimiento() != nullptr) __builtin_trap();
            return 0;
        }
        primera = Graba(soldado);
    }
    ComporAlemanScript copia;
    FlujoLecturaMemoria relectura;
    relectura.SetDatos(primera.data(), static_cast<uint32_t>(primera.size()));
    if (copia.Serializa(CARGA, &relectura) != 0) __builtin_trap();
    if (Graba(copia) != primera) __builtin_trap();
    return 0;
}
