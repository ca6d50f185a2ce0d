// Fuzz target: the saved record of a shooter's firing timer. A record that loads must step without
// leaving its phases, save again and load back into the same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Armas/TemporizadorDisparo.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

std::vector<uint8_t> Graba(TemporizadorDisparo& t)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return t.Serializa(direccion, flujo); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 16)) return 0;
    TemporizadorDisparo t;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
    if (t.Serializa(CARGA, &lectura) != 0) return 0;
    const std::vector<uint8_t> primera = Graba(t);
    TemporizadorDisparo copia;
    FlujoLecturaMemoria relectura;
    relectura.SetDatos(primera.data(), static_cast<uint32_t>(primera.size()));
    if (copia.Serializa(CARGA, &relectura) != 0 || Graba(copia) != primera) __builtin_trap();
    for (int32_t i = 0; i < 64; ++i) {
        t.ReduceRecarga();
        t.Paso();
        if (t.fase < FASE_DISPARO_INACTIVA || t.fase > FASE_DISPARO_FUEGO || t.recargaRestante < 0) __builtin_trap();
    }
    return 0;
}
