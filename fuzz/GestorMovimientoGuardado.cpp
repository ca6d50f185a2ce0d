// Fuzz target: the movement manager's "GMOV" block, as a saved game holds it inside its owner's
// behaviour: its list of objects to cross, its command, its path tool, its recorded patrol and its
// approach planner. A block that loads must save again and load back into the same bytes; one that
// fails must leave the manager unconfigured, without a path tool or a patrol.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/PathTool.h"
#include "data/GrabaCarga.h"

namespace {

int32_t Carga(GestorMovimiento& g, const uint8_t* datos, uint32_t tamano, bool* todo = nullptr)
{
    return CargaDeBytes([&](int32_t d, FlujoGrabaCarga* f) { return g.GrabaCarga(d, f); }, datos, tamano, todo);
}

std::vector<uint8_t> Graba(GestorMovimiento& g)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return g.GrabaCarga(direccion, flujo); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    static const bool pool = CreaPoolPathTools(CAPACIDAD_POOL_PATHTOOLS) == 0;
    if (!pool || tamano > (1u << 20)) return 0;
    std::vector<uint8_t> primera;
    {
        GestorMovimiento gestor;
        if (Carga(gestor, datos, static_cast<uint32_t>(tamano)) != 0) {
            if (gestor.IsConfigurado() || gestor.GetPathTool() != nullptr || gestor.GetPatrulla() != nullptr)
                __builtin_trap();
            if (GetNumPathTools() != 0) __builtin_trap();
            return 0;
        }
        primera = Graba(gestor);
    }
    // The first manager gave its path tool back, so the copy's takes the same slot.
    GestorMovimiento copia;
    bool todo = false;
    if (Carga(copia, primera.data(), static_cast<uint32_t>(primera.size()), &todo) != 0 || !todo) __builtin_trap();
    if (Graba(copia) != primera) __builtin_trap();
    return 0;
}
