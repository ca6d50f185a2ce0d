// The demo data set as an installed game has it, for the benchmarks that load the demo mission:
// both packs, the backgrounds' folder (read straight from disk) and a writable OUTPUT, copied to a
// folder of its own and removed at the end; every other data file is read from the packs. The
// game's parts are installed, and the cursor actions made as the program makes them (the
// interface's question mode keeps one from loading on: a mission without them does not load).
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "Juego/Mision/InstalacionJuego.h"
#include "comun/TablaAccionesCursorPrueba.h"
#include "Juego/Registros/Registros.h"
#include "base/CPoolMemoria.h"
#include "data/GestorFicherosDatos.h"
#include "data/SistemaFicheros.h"

struct DemoMontada {
    std::filesystem::path carpeta;
    SistemaFicheros sistema;
    GestorFicherosDatos gestor;
    TablaAccionesCursorPrueba accionesCursor;
    // The data set is mounted and the game's parts installed.
    bool montada = false;

    // `prefijo` names the copy's folder.
    explicit DemoMontada(const char* prefijo)
    {
        namespace fs = std::filesystem;
        InicializaPools();
        const std::string demo = BRDL_DIR_DEMO;
        carpeta = fs::temp_directory_path() / (std::string(prefijo) + std::to_string(std::random_device{}()));
        std::error_code ec;
        fs::create_directories(carpeta / "DATA", ec);
        for (const char* pack : {"DATA.PCK", "DATA2.PCK"})
            if (!ec) fs::copy_file(fs::path(demo) / pack, carpeta / pack, ec);
        for (const char* suelta : {"DATA/FONDOS", "OUTPUT"})
            if (!ec) fs::copy(fs::path(demo) / suelta, carpeta / suelta, fs::copy_options::recursive, ec);
        if (ec || sistema.Inicializa((carpeta.string() + "/").c_str()) != 0 ||
            sistema.Monta((carpeta.string() + "/DATA2.PCK").c_str(), false) != 0 ||
            sistema.Monta((carpeta.string() + "/DATA.PCK").c_str(), false) != 0)
            return;
        g_SistemaFicheros = &sistema;
        gestor.Inicializa();
        g_GestorFicherosDatos = &gestor;
        InicializaRegistrosClases();
        montada = InstalacionJuego::Instancia().Instala() == 0;
    }
    ~DemoMontada()
    {
        std::error_code ec;
        std::filesystem::remove_all(carpeta, ec);
    }
    DemoMontada(const DemoMontada&) = delete;
    DemoMontada& operator=(const DemoMontada&) = delete;
};
