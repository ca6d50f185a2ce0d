// Fuzz target: the in-game interface's block of a saved game ("SUPR"), read as a saved game's load
// reads it, over the demo data set's layout file and the item button tables: its countdown
// elements, its backpack, multiple-selection and crowd panels, its path arrow. A damaged block
// fails cleanly, leaving the interface released; a block that loads saves again and loads back to
// the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "DemoMontada.h"
#include "GrabaOTrampa.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Interfaz/TablasBotones.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_demo::PonOpciones();
    std::string error;
    if (fuzz_demo::MontaDemo(fuzz_demo::CarpetaDemo(), error) == nullptr) {
        std::fprintf(stderr, "SupraInterfazGuardada: %s\n", error.c_str());
        __builtin_trap();
    }
    // Saved panels name their item buttons by the tables' keys (the multiple-selection panel's by
    // the group table's).
    if (CreaTablaItemsIndividuales() != 0 || CreaTablaItemsMultiples() != 0) __builtin_trap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > UINT32_MAX) return 0;
    SupraInterfaz interfaz;
    auto rutina = [&](int32_t direccion, FlujoGrabaCarga* flujo) { return interfaz.GrabaCarga(direccion, flujo); };
    if (CargaDeBytes(rutina, datos, static_cast<uint32_t>(tamano)) != 0) {
        if (interfaz.IsCargada() || interfaz.GetLayout() != nullptr || interfaz.GetNumSubInterfaces() != 0 ||
            interfaz.GetSubInterfazActual() != nullptr || interfaz.GetPanelMultiple() != nullptr ||
            interfaz.GetPanelChusma() != nullptr || !interfaz.GetCuentasAtras().empty() ||
            interfaz.GetFlechaCamino() != nullptr)
            __builtin_trap();
        return 0;
    }
    const std::vector<uint8_t> primera = GrabaOTrampa(rutina);
    SupraInterfaz otra;
    auto otraRutina = [&](int32_t direccion, FlujoGrabaCarga* flujo) { return otra.GrabaCarga(direccion, flujo); };
    if (CargaDeBytes(otraRutina, primera.data(), static_cast<uint32_t>(primera.size())) != 0) __builtin_trap();
    if (GrabaOTrampa(otraRutina) != primera) __builtin_trap();
    return 0;
}
