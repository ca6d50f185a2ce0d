// Fuzz target: the save record of a character's watcher part, as a saved game gives it back. A
// record that loads must save again and load back into the same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Juego/Bichos/ConoVision.h"
#include "GrabaOTrampa.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

std::vector<uint8_t> Graba(ConoVision& cono)
{
    return GrabaOTrampa(
        [&](int32_t direccion, FlujoGrabaCarga* flujo) { return cono.GrabaCargaParteCompor(direccion, flujo); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    ConoVision cono;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
    if (cono.GrabaCargaParteCompor(CARGA, &lectura) != 0) return 0;
    const std::vector<uint8_t> primera = Graba(cono);
    ConoVision copia;
    FlujoLecturaMemoria relectura;
    relectura.SetDatos(primera.data(), static_cast<uint32_t>(primera.size()));
    if (copia.GrabaCargaParteCompor(CARGA, &relectura) != 0) __builtin_trap();
    if (Graba(copia) != primera) __builtin_trap();
    // The loaded watcher runs without an owner.
    cono.Actualiza();
    return 0;
}
