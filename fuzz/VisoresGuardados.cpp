// Fuzz target: the viewers' saved block ("GVVI") as a saved game gives it back, loaded into a
// viewer manager without a world. A block that loads must be usable, save again and load back
// into the same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Vistas/ColaPeticionesVista.h"
#include "Juego/Vistas/GestorVisores.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

// The request queue's info window can be made, so a saved queue is kept and saved again.
class EntornoConVentana : public CaraEntornoPeticiones {
public:
    bool CreaVentanaInfo(int32_t) override { return true; }
};
EntornoConVentana g_EntornoConVentana;

std::vector<uint8_t> Bytes(GestorVisores& g)
{
    return GrabaOTrampa([&](int32_t d, FlujoGrabaCarga* f) { return g.GrabaCarga(d, f); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    ColaPeticionesVista::Entorno = &g_EntornoConVentana;
    GestorVisores gestor;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
    if (gestor.GrabaCarga(CARGA, &lectura) != 0) {
        // A failed load leaves nothing behind.
        if (gestor.IsCreado() || gestor.GetVisor(0) || gestor.GetVisorActivo()) __builtin_trap();
        return 0;
    }
    gestor.Actualiza();
    const std::vector<uint8_t> primera = Bytes(gestor);
    GestorVisores copia;
    FlujoLecturaMemoria relectura;
    relectura.SetDatos(primera.data(), static_cast<uint32_t>(primera.size()));
    if (copia.GrabaCarga(CARGA, &relectura) != 0 || relectura.GetRestantes() != 0) __builtin_trap();
    if (Bytes(copia) != primera) __builtin_trap();
    gestor.SetDisposicion(9);
    gestor.SetVisorActivo(gestor.GetVisor(5));
    gestor.Actualiza();
    return 0;
}
