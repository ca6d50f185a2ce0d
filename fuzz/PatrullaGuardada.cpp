// Fuzz target: a recorded patrol's save block ("PATR"), as a saved game holds it inside a movement
// manager's. A block that loads must save again and load back into the same bytes; one that fails
// must leave the patrol unconfigured and without a route bank. No world is mounted: the owner and
// the polygons load as none.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Motores/PatrullaGrabada.h"
#include "data/GrabaCarga.h"

namespace {

int32_t Carga(PatrullaGrabada& p, const uint8_t* datos, uint32_t tamano, bool* todo = nullptr)
{
    return CargaDeBytes([&](int32_t d, FlujoGrabaCarga* f) { return p.GrabaCarga(d, f); }, datos, tamano, todo);
}

std::vector<uint8_t> Graba(PatrullaGrabada& p)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return p.GrabaCarga(direccion, flujo); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    PatrullaGrabada patrulla;
    if (Carga(patrulla, datos, static_cast<uint32_t>(tamano)) != 0) {
        if (patrulla.IsConfigurado() || patrulla.GetBanco() != nullptr) __builtin_trap();
        return 0;
    }
    // A loaded cursor stays where its route can take it.
    const CursorRuta& c = patrulla.GetCursor();
    if (c.direccion != 1 && c.direccion != -1) __builtin_trap();
    if (c.ruta != nullptr && (c.indice < -1 || c.indice > c.ruta->GetNumPasos())) __builtin_trap();
    const std::vector<uint8_t> primera = Graba(patrulla);
    PatrullaGrabada copia;
    bool todo = false;
    if (Carga(copia, primera.data(), static_cast<uint32_t>(primera.size()), &todo) != 0 || !todo) __builtin_trap();
    if (Graba(copia) != primera) __builtin_trap();
    return 0;
}
