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
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "Juego/Mapa/MallaEscenarios.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/Registros.h"
#include "base/ServiciosBase.h"
#include "data/Dificultad.h"
#include "data/GestorFicherosDatos.h"
#include "data/SistemaFicheros.h"

#ifndef BRDL_DIR_DEMO
#define BRDL_DIR_DEMO ""
#endif

namespace {

namespace fs = std::filesystem;

struct Instalacion {
    fs::path carpeta;
    SistemaFicheros sistema;
    GestorFicherosDatos gestor;
};

Instalacion* g_instalacion = nullptr;

std::string CarpetaDemo()
{
    const char* entorno = std::getenv("BRDL_DIR_DEMO");
    std::string carpeta = entorno && *entorno ? entorno : BRDL_DIR_DEMO;
    if (!carpeta.empty() && carpeta.back() != '/') carpeta += '/';
    return carpeta;
}

// The install folder with the demo's packs; null, with what failed, when it cannot be made.
Instalacion* Monta(std::string& error)
{
    const std::string demo = CarpetaDemo();
    if (demo.empty()) {
        error = "no demo folder is named";
        return nullptr;
    }
    auto* i = new Instalacion;
    std::error_code ec;
    i->carpeta = fs::temp_directory_path(ec) / ("fuzz_mision_" + std::to_string(std::random_device{}()));
    fs::create_directories(i->carpeta / "OUTPUT", ec);
    fs::create_directories(i->carpeta / "DATA" / "MISIONES" / "DEMO", ec);
    if (ec || i->sistema.Inicializa((i->carpeta.string() + "/").c_str()) != 0 ||
        i->sistema.Monta((demo + "DATA2.PCK").c_str(), false) != 0 ||
        i->sistema.Monta((demo + "DATA.PCK").c_str(), false) != 0) {
        error = "the demo packs of " + demo + " cannot be mounted";
        delete i;
        return nullptr;
    }
    g_SistemaFicheros = &i->sistema;
    i->gestor.Inicializa();
    g_GestorFicherosDatos = &i->gestor;
    PonFuncionDificultad([] { return 1; });
    if (InstalacionJuego::Instancia().Instala() != 0) {
        error = "the game's parts cannot be installed";
        return i;
    }
    InicializaRegistrosClases();
    return i;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    IniciaServiciosBase();
    std::string error;
    g_instalacion = Monta(error);
    if (!g_instalacion) std::fprintf(stderr, "fuzz_Mision: runs without the demo data set (%s)\n", error.c_str());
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
