// Fuzz target: the save block of a mount's passenger manager, as a saved game gives it back. The
// names "A", "B" and "C" find bichos of a small world; any other name finds none. A block that
// loads must save again into bytes that load back and save the same, and the loaded manager must
// run its ticks.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "../tests/comun/MundoGrabaCargaVacio.h"
#include "GrabaOTrampa.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Bichos/GestorPasajeros.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "Juego/Comun/GrabaCargaMundo.h"

namespace {

class MundoNombres : public MundoGrabaCargaVacio {
public:
    Bicho bichos[3];
    MundoNombres()
    {
        bichos[0].SetNombre("A");
        bichos[1].SetNombre("B");
        bichos[2].SetNombre("C");
    }
    const char* NombreBicho(const Bicho* b) override { return b->GetNombre(); }
    Bicho* BuscaBicho(const char* n) override
    {
        for (Bicho& b : bichos) {
            if (std::strcmp(b.GetNombre(), n) == 0) return &b;
        }
        return nullptr;
    }
};

std::vector<uint8_t> Graba(GestorPasajeros& g)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return g.Serializa(direccion, flujo); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    static MundoNombres mundo;
    PonMundoGrabaCarga(&mundo);
    GestorPasajeros gestor;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
    if (gestor.Serializa(CARGA, &lectura) == 0) {
        if (gestor.configurado != 0 && gestor.dueno == nullptr) __builtin_trap();
        const std::vector<uint8_t> primera = Graba(gestor);
        GestorPasajeros copia;
        FlujoLecturaMemoria relectura;
        relectura.SetDatos(primera.data(), static_cast<uint32_t>(primera.size()));
        if (copia.Serializa(CARGA, &relectura) != 0) __builtin_trap();
        if (Graba(copia) != primera) __builtin_trap();
        for (int32_t tick = 0; tick < 3; ++tick) gestor.Actualiza();
    } else if (!gestor.IsSinPendientes() || gestor.configurado != 0) {
        __builtin_trap();
    }
    PonMundoGrabaCarga(nullptr);
    return 0;
}
