// Fuzz target: the saved block of a character's vision, as a saved world gives it back. A block
// that loads must save again and load back into the same bytes, and the loaded vision must answer
// its settings and take a tick without a world.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Percepcion/VistaTriangular.h"

namespace {

std::vector<uint8_t> Graba(VistaTriangular& vista)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return vista.Serializa(direccion, flujo); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    VistaTriangular vista;
    auto carga = [&](VistaTriangular& v) {
        return [&v](int32_t direccion, FlujoGrabaCarga* flujo) { return v.Serializa(direccion, flujo); };
    };
    if (CargaDeBytes(carga(vista), datos, static_cast<uint32_t>(tamano)) != 0) return 0;
    const std::vector<uint8_t> primera = Graba(vista);
    VistaTriangular copia;
    if (CargaDeBytes(carga(copia), primera.data(), static_cast<uint32_t>(primera.size())) != 0) __builtin_trap();
    if (Graba(copia) != primera) __builtin_trap();
    (void)copia.GetRango();
    (void)copia.GetAlcanceCorto();
    (void)copia.GetAlcanceMedio();
    copia.CalculaAlcances();
    copia.MiraHacia({1.0f, 2.0f, 0.0f});
    copia.Actualiza();
    copia.Actualiza();
    return 0;
}
