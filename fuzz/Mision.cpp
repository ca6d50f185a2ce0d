// Fuzz target: a mission file, loaded as a mission of the demo's folder. A mission that loads must
// be a loaded mission with its world and unload whole; one that fails must leave nothing loaded: no
// mission, no world and no mission string table.
//
// At start-up the demo data set's packs are mounted over an install folder of the target's own
// (in the system's temporary folder), and the game's parts are installed, as the game does. Each
// input is written there as the mission file "DATA\MISIONES\DEMO\FUZZ.MIS": the demo's own
// sector, scenario, bicho and base files (in the packs) are then found beside it. The data set is
// looked for in the folder named by the environment variable BRDL_DIR_DEMO, else in the build's
// own; without it every input fails cleanly.
//
// The scenario views build their occlusion masks and load their camera views when first shown,
// not while the mission loads (DemoMontada.h's options and "NoPreloadCam"): they come from the
// data set whatever the input holds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "InstalacionDemo.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "base/ServiciosBase.h"

namespace {

fuzz_demo::Instalacion* g_instalacion = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_demo::PonOpciones();
    std::string error;
    g_instalacion =
        fuzz_demo::MontaInstalacion("fuzz_mision_", std::filesystem::path("DATA") / "MISIONES" / "DEMO", error);
    if (!g_instalacion) std::fprintf(stderr, "fuzz_Mision: runs without the demo data set (%s)\n", error.c_str());
    InstalacionJuego::Instancia().SetOpcionLinea(&fuzz_demo::OpcionLinea);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    if (!g_instalacion || n > (4u << 20)) return 0;
    {
        std::ofstream f(g_instalacion->carpeta / "DATA" / "MISIONES" / "DEMO" / "FUZZ.MIS",
                        std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(datos), std::streamsize(n));
    }
    Mision mision;
    if (mision.Carga("DEMO", "FUZZ") != 0) {
        if (mision.IsCargada() || g_Mundo || g_TablaTextosMision || mision.GetVisores()) __builtin_trap();
        return 0;
    }
    if (!mision.IsCargada() || !g_Mundo) __builtin_trap();
    mision.Descarga();
    if (g_Mundo || g_TablaTextosMision) __builtin_trap();
    return 0;
}
