// Fuzz target: the save record of a map cable, as a saved game gives it back. A record that loads
// must save again and load back into the same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Mapa/Cable.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

std::vector<uint8_t> Graba(Cable& c)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return c.Serializa(direccion, flujo); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    Cable cable;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
    if (cable.Serializa(CARGA, &lectura) != 0) {
        if (cable.configurado) __builtin_trap();  // a failed load leaves the cable unconfigured
        return 0;
    }
    // The saved bichos and links are names until linked; without a world none is found.
    cable.Enlaza();
    const std::vector<uint8_t> primera = Graba(cable);
    Cable copia;
    FlujoLecturaMemoria relectura;
    relectura.SetDatos(primera.data(), static_cast<uint32_t>(primera.size()));
    if (copia.Serializa(CARGA, &relectura) != 0) __builtin_trap();
    copia.Enlaza();
    if (Graba(copia) != primera) __builtin_trap();
    // The queries hold on whatever nodes were loaded.
    Vector3D p{1.0f, 2.0f, 0.0f};
    copia.GetAltura(p, true);
    (void)copia.GetTramo(p);
    copia.Actualiza();
    return 0;
}
