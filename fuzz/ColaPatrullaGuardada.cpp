// Fuzz target: a patrol's saved stimulus queue (first byte 0) or a saved soldier order (first
// byte 1), as a saved game gives them back: records behind their counts and valid bytes, the
// threshold, the ignore bytes and the closing configured byte. A block that loads must save again
// and load back into the same bytes; a queue that fails must be left emptied and unconfigured.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/IA/Patrullas/ColaEstimulosPatrulla.h"
#include "Juego/IA/Patrullas/OrdenSoldado.h"

namespace {

template <class T>
void IdaYVuelta(T& leido)
{
    const std::vector<uint8_t> primera =
        GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return leido.GrabaCarga(direccion, flujo); });
    T copia;
    if (CargaDeBytes([&](int32_t d, FlujoGrabaCarga* f) { return copia.GrabaCarga(d, f); }, primera.data(),
                     static_cast<uint32_t>(primera.size())) != 0)
        __builtin_trap();
    if (GrabaOTrampa([&](int32_t d, FlujoGrabaCarga* f) { return copia.GrabaCarga(d, f); }) != primera)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 1 || tamano > (1u << 20)) return 0;
    const uint32_t resto = static_cast<uint32_t>(tamano - 1);
    if (datos[0] == 0) {
        ColaEstimulosPatrulla cola;
        cola.Inicializa();
        if (CargaDeBytes([&](int32_t d, FlujoGrabaCarga* f) { return cola.GrabaCarga(d, f); }, datos + 1, resto) != 0) {
            if (cola.IsConfigurado() || cola.GetNumEstimulos() != 0 || !cola.GetMemoria().empty()) __builtin_trap();
            return 0;
        }
        IdaYVuelta(cola);
    } else if (datos[0] == 1) {
        OrdenSoldado orden;
        if (CargaDeBytes([&](int32_t d, FlujoGrabaCarga* f) { return orden.GrabaCarga(d, f); }, datos + 1, resto) != 0)
            return 0;
        IdaYVuelta(orden);
    }
    return 0;
}
