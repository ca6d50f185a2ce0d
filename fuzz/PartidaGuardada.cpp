// Fuzz target: a saved game file, loaded into a new mission. A file that loads must leave a loaded
// mission that saves again; one that fails must leave nothing loaded: no mission, no world and no
// mission string table.
//
// At start-up the demo data set's packs are mounted over an install folder of the target's own
// (in the system's temporary folder), and the game's parts are installed, as the game does: a
// saved demo game then finds its mission file and loads whole. Each input is written there as the
// save file "OUTPUT\FUZZ.SAV". The data set is looked for in the folder named by the environment
// variable BRDL_DIR_DEMO, else in the build's own; without it every input fails cleanly.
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
    g_instalacion = fuzz_demo::MontaInstalacion("fuzz_partida_", std::filesystem::path(), error);
    if (!g_instalacion)
        std::fprintf(stderr, "fuzz_PartidaGuardada: runs without the demo data set (%s)\n", error.c_str());
    InstalacionJuego::Instancia().SetOpcionLinea(&fuzz_demo::OpcionLinea);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    if (!g_instalacion || n > (4u << 20)) return 0;
    {
        std::ofstream f(g_instalacion->carpeta / "OUTPUT" / "FUZZ.SAV", std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(datos), std::streamsize(n));
    }
    Mision mision;
    if (mision.CargaPartida("OUTPUT\\FUZZ.SAV") != 0) {
        if (mision.IsCargada() || g_Mundo || g_TablaTextosMision || mision.GetVisores()) __builtin_trap();
        return 0;
    }
    if (!mision.IsCargada() || !g_Mundo) __builtin_trap();
    if (mision.GrabaPartida("OUTPUT\\FUZZ2.SAV") != 0) __builtin_trap();
    mision.Descarga();
    if (g_Mundo || g_TablaTextosMision) __builtin_trap();
    return 0;
}
