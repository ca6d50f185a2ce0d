// Fuzz target: the save record of a run-time cable with its rope, as a saved game gives it back.
// A record that loads must save again and load back into the same bytes; a failed load leaves no
// rope.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Mapa/CableDinamico.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

std::vector<uint8_t> Graba(CableDinamico& c)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return c.GrabaCarga(direccion, flujo); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    CableDinamico cable;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
    if (cable.GrabaCarga(CARGA, &lectura) != 0) {
        if (cable.GetCuerda() != nullptr) __builtin_trap();
        return 0;
    }
    const std::vector<uint8_t> primera = Graba(cable);
    CableDinamico copia;
    FlujoLecturaMemoria relectura;
    relectura.SetDatos(primera.data(), static_cast<uint32_t>(primera.size()));
    if (copia.GrabaCarga(CARGA, &relectura) != 0) __builtin_trap();
    if (Graba(copia) != primera) __builtin_trap();
    // The trip-wire test and the rope's moves hold on whatever ends were loaded.
    copia.Activa(true);
    (void)copia.CompruebaCruce();
    copia.SetExtremos(copia.extremoB, copia.extremoA, copia.escenario);
    copia.Activa(false);
    return 0;
}
