// Fuzz target: the vision-cone display's block of a saved world (a presence word, the created
// flag and the watched character by name). The name "Vigia" finds a character of a small world,
// with a vision of its own; any other name finds none. A block that loads must save again into
// bytes that load back and save the same, with an area started on the watched character's
// vision; one that fails must leave the display without area and without a watched character.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "../tests/comun/MundoGrabaCargaVacio.h"
#include "GrabaOTrampa.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Percepcion/DibujoConoVista.h"
#include "Juego/Percepcion/VistaTriangular.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

class MundoNombres : public MundoGrabaCargaVacio {
public:
    Bicho vigia;
    VistaTriangular vision;
    MundoNombres()
    {
        vigia.SetNombre("Vigia");
        vigia.SetVista(&vision);
        vision.Lee(nullptr, &vigia);
    }
    ~MundoNombres() { vigia.SetVista(nullptr); }
    const char* NombreBicho(const Bicho* b) override { return b->GetNombre(); }
    Bicho* BuscaBicho(const char* n) override { return std::strcmp(n, vigia.GetNombre()) == 0 ? &vigia : nullptr; }
};

std::vector<uint8_t> Graba(Mundo& m)
{
    return GrabaOTrampa(
        [&](int32_t direccion, FlujoGrabaCarga* flujo) { return !m.GrabaCargaConoVista(direccion, flujo); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    static MundoNombres nombres;
    PonMundoGrabaCarga(&nombres);
    {
        Mundo mundo;
        FlujoLecturaMemoria lectura;
        lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
        if (!mundo.GrabaCargaConoVista(CARGA, &lectura)) {
            const DibujoConoVista* d = mundo.Gestores().GetVistaEnemigo().get();
            if (d && (d->IsCreado() || d->GetArea() || d->GetBichoObservado())) __builtin_trap();
        } else {
            if (const DibujoConoVista* d = mundo.Gestores().GetVistaEnemigo().get()) {
                if (d->IsCreado() != (d->GetArea() != nullptr)) __builtin_trap();
                if (d->GetBichoObservado() && !d->GetArea()->IsActiva()) __builtin_trap();
            }
            const std::vector<uint8_t> primera = Graba(mundo);
            Mundo copia;
            FlujoLecturaMemoria relectura;
            relectura.SetDatos(primera.data(), static_cast<uint32_t>(primera.size()));
            if (!copia.GrabaCargaConoVista(CARGA, &relectura) || Graba(copia) != primera) __builtin_trap();
        }
    }
    PonMundoGrabaCarga(nullptr);
    return 0;
}
