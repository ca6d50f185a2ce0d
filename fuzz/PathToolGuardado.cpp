// Fuzz target: a path tool's save record (its search results, Camino, follower and query
// candidates inside the "PATH" frame), as a saved game gives it. A record that loads must save
// again and load back into the same bytes; one that fails must leave the tool unconfigured,
// without candidates and out of the pool.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Motores/PathTool.h"
#include "data/GrabaCarga.h"

namespace {

std::vector<uint8_t> Graba(PathTool& t)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return t.Serializa(direccion, flujo); });
}

int32_t Carga(PathTool& t, const uint8_t* datos, uint32_t tamano, bool* todo = nullptr)
{
    return CargaDeBytes([&](int32_t d, FlujoGrabaCarga* f) { return t.Serializa(d, f); }, datos, tamano, todo);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    if (CreaPoolPathTools(CAPACIDAD_POOL_PATHTOOLS)) __builtin_trap();
    {
        PathTool tool;
        if (Carga(tool, datos, static_cast<uint32_t>(tamano)) != 0) {
            if (tool.IsConfigurado() || tool.GetNumCandidatos() != 0 || GetNumPathTools() != 0) __builtin_trap();
        } else {
            const std::vector<uint8_t> primera = Graba(tool);
            // The copy goes back into the same slot: a fresh pool.
            if (CreaPoolPathTools(CAPACIDAD_POOL_PATHTOOLS)) __builtin_trap();
            PathTool copia;
            bool todo = false;
            if (Carga(copia, primera.data(), static_cast<uint32_t>(primera.size()), &todo) != 0 || !todo)
                __builtin_trap();
            if (Graba(copia) != primera) __builtin_trap();
        }
        LiberaPoolPathTools();
    }
    return 0;
}
