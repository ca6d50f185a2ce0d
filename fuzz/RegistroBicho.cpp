// Fuzz target: a bicho's save record as the world reads it back from a saved game, with the
// parts this library makes itself (selection zones and collision volumes). A record that loads
// must save again and load back into the same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "GrabaOTrampa.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

std::vector<uint8_t> Graba(Bicho& b)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return b.Graba(direccion, flujo); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    Bicho b;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
    if (b.Graba(CARGA, &lectura) != 0) {
        if (b.IsCargado()) __builtin_trap();
        return 0;
    }
    const std::vector<uint8_t> primera = Graba(b);
    Bicho otra;
    FlujoLecturaMemoria relectura;
    relectura.SetDatos(primera.data(), static_cast<uint32_t>(primera.size()));
    if (otra.Graba(CARGA, &relectura) != 0 || Graba(otra) != primera) __builtin_trap();
    return 0;
}
