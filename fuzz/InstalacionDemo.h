// An install folder of a fuzz target's own, in the system's temporary folder, with the demo data
// set's packs mounted over it and the game's parts installed, as the game does: a mission or a
// saved game written there finds the demo's own sector, scenario, bicho and base files in the
// packs. The data set is looked for as `fuzz_demo::CarpetaDemo` says. Once made it stays so for
// the run.
#pragma once

#include <filesystem>
#include <random>
#include <string>

#include "DemoMontada.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Registros/Registros.h"
#include "data/Dificultad.h"
#include "data/GestorFicherosDatos.h"
#include "data/SistemaFicheros.h"

namespace fuzz_demo {

struct Instalacion {
    std::filesystem::path carpeta;
    SistemaFicheros sistema;
    GestorFicherosDatos gestor;
};

// The install folder "<prefijo><random number>" with "OUTPUT" and the folder `subcarpeta` below
// it (none when empty); null, with what failed in `error`, when it cannot be made.
inline Instalacion* MontaInstalacion(const char* prefijo, const std::filesystem::path& subcarpeta, std::string& error)
{
    const std::string demo = CarpetaDemo();
    if (demo.empty()) {
        error = "no demo folder is named";
        return nullptr;
    }
    auto* i = new Instalacion;
    std::error_code ec;
    i->carpeta = std::filesystem::temp_directory_path(ec) / (prefijo + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(i->carpeta / "OUTPUT", ec);
    if (!ec && !subcarpeta.empty()) std::filesystem::create_directories(i->carpeta / subcarpeta, ec);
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

}  // namespace fuzz_demo
