// Fuzz target: a bicho's save record as the world reads it back from a saved game. A record that
// loads must save again and load back into the same bytes; one that fails must leave the bicho
// unloaded.
//
// At start-up the demo data set is mounted (DemoMontada.h) and the demo mission's world is read,
// as the game reads it: the records' names of other bichos, entes, dummies, polygons and
// positions resolve against that world, as they do while a saved world is read, and the parts
// a record names are the game's own. Without the data set the target still runs, with this
// library's parts only and no world: every name then loads as none.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "DemoMontada.h"
#include "GrabaOTrampa.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mundo/CargaMundoMision.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

// The world the names resolve against, for the whole run; null without the demo data set.
Mundo* g_mundo = nullptr;
std::unique_ptr<GanchoGrabaMundo> g_nombres;

// At exit the world is released as the game releases it: its lists keep their nodes in memory
// pools, which leak checks do not look through.
void LiberaMundo()
{
    PonMundoGrabaCarga(nullptr);
    g_nombres.reset();
    if (!g_mundo) return;
    g_mundo->Libera();
    delete g_mundo;
    g_mundo = nullptr;
    InstalacionJuego::PublicaMundo(nullptr);
    InstalacionJuego::Instancia().TerminaMision();
}

std::vector<uint8_t> Graba(Bicho& b)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return b.Graba(direccion, flujo); });
}

// The demo mission's world read; false, with what failed in `error`, when it cannot be.
bool LeeMundoDemo(std::string& error)
{
    if (!fuzz_demo::MontaDemo(fuzz_demo::CarpetaDemo(), error)) return false;
    g_mundo = fuzz_demo::PreparaMundo();
    if (!g_mundo) {
        error = "the mission's drawing buffers cannot be made";
        return false;
    }
    if (CargaMundoMision(*g_mundo, "DATA\\MISIONES\\DEMO\\", "DEMO.MIS") != 0) {
        error = "the demo mission's world does not load";
        LiberaMundo();
        return false;
    }
    // Registered after the read, so that it runs before the exit releases what the read made.
    std::atexit(&LiberaMundo);
    g_nombres = std::make_unique<GanchoGrabaMundo>(*g_mundo);
    PonMundoGrabaCarga(g_nombres.get());
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_demo::PonOpciones();
    std::string error;
    if (!LeeMundoDemo(error))
        std::fprintf(stderr, "fuzz_RegistroBicho: runs without the demo world (%s): names load as none\n",
                     error.c_str());
    return 0;
}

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
