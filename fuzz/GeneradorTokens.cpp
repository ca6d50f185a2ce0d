// Fuzz target: the run-time name generator's block of a saved world. A block that loads must
// save and load back into the same bytes, and the generator must go on giving names.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Juego/Mapa/GeneradorTokens.h"
#include "GrabaOTrampa.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

std::vector<uint8_t> Graba(GeneradorTokens& g)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return g.Graba(direccion, flujo); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    GeneradorTokens g;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
    if (g.Graba(CARGA, &lectura) != 0) {
        if (g.IsIniciado() || g.GetNumContadores() != 0) __builtin_trap();
        return 0;
    }
    const std::vector<uint8_t> primera = Graba(g);
    GeneradorTokens otro;
    FlujoLecturaMemoria relectura;
    relectura.SetDatos(primera.data(), static_cast<uint32_t>(primera.size()));
    if (otro.Graba(CARGA, &relectura) != 0 || Graba(otro) != primera) __builtin_trap();
    char nombre[TAM_NOMBRE_TOKEN];
    otro.GeneraNombre(nombre, "13NIUQITOB13");
    return 0;
}
