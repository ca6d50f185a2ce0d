// Fuzz target: the approach planner's save record, as a saved game holds it inside a movement
// manager's. A record that loads must save again and load back into the same bytes; one that fails
// must leave the planner unconfigured, without an owner or a target.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Motores/Aproximador.h"
#include "data/GrabaCarga.h"

namespace {

int32_t Carga(Aproximador& a, const uint8_t* datos, uint32_t tamano, bool* todo = nullptr)
{
    return CargaDeBytes([&](int32_t d, FlujoGrabaCarga* f) { return a.Serializa(d, f); }, datos, tamano, todo);
}

std::vector<uint8_t> Graba(Aproximador& a)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return a.Serializa(direccion, flujo); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    Aproximador aprox;
    bool todo = false;
    if (Carga(aprox, datos, static_cast<uint32_t>(tamano), &todo) != 0) {
        if (aprox.IsConfigurado() || aprox.GetDueno() != nullptr || aprox.GetObjetivo() != nullptr) __builtin_trap();
        return 0;
    }
    const std::vector<uint8_t> primera = Graba(aprox);
    Aproximador copia;
    if (Carga(copia, primera.data(), static_cast<uint32_t>(primera.size()), &todo) != 0 || !todo) __builtin_trap();
    if (Graba(copia) != primera) __builtin_trap();
    return 0;
}
