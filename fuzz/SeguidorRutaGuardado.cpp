// Fuzz target: the route follower's save record, as a saved game holds it inside a path tool's.
// A record that loads must save again and load back into the same bytes; one that fails must
// leave the follower reset, without a bicho or a profile.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Motores/SeguidorRuta.h"
#include "data/GrabaCarga.h"

namespace {

int32_t Carga(SeguidorRuta& s, const uint8_t* datos, uint32_t tamano, bool* todo = nullptr)
{
    return CargaDeBytes([&](int32_t d, FlujoGrabaCarga* f) { return s.Serializa(d, f); }, datos, tamano, todo);
}

std::vector<uint8_t> Graba(SeguidorRuta& s)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return s.Serializa(direccion, flujo); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    SeguidorRuta seguidor;
    if (Carga(seguidor, datos, static_cast<uint32_t>(tamano)) != 0) {
        if (seguidor.GetBicho() != nullptr || seguidor.GetPerfil() != nullptr || seguidor.IsSiguiendo())
            __builtin_trap();
        return 0;
    }
    const std::vector<uint8_t> primera = Graba(seguidor);
    SeguidorRuta copia;
    bool todo = false;
    if (Carga(copia, primera.data(), static_cast<uint32_t>(primera.size()), &todo) != 0 || !todo) __builtin_trap();
    if (Graba(copia) != primera) __builtin_trap();
    return 0;
}
