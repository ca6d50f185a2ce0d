// The demo data set mounted for a fuzz target's whole run, as the game mounts its data: the file
// system over the data folder and its pack, the data-file manager, the game's parts installed,
// every class registered, the effects library and the global parameters read, with the options
// the targets read saves under. The data set is looked
// for in the folder named by the environment variable BRDL_DIR_DEMO, else in the build's own
// (BRDL_DIR_DEMO as the target's compile definition). Once mounted it stays so for the run.
#pragma once

#include <cstdlib>
#include <cstring>
#include <string>

#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "EngineGrafico/Grafico2D/GELibreriaFX.h"
#include "Juego/Escenarios/VistaEscenarioGrafica.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/Registros.h"
#include "Juego/Sonido/Lluvia.h"
#include "base/ServiciosBase.h"
#include "data/Configuracion.h"
#include "data/Dificultad.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"
#include "data/ParGlobal.h"
#include "data/SistemaFicheros.h"

#ifndef BRDL_DIR_DEMO
#define BRDL_DIR_DEMO ""
#endif

namespace fuzz_demo {

struct DatosDemo {
    SistemaFicheros sistema;
    GestorFicherosDatos gestor;
    FicheroDatos* mision = nullptr;
    const NodoDatos* seccion = nullptr;  // the demo mission's world section
    // The effects library and the global parameters, which saved effects and canisters need.
    GELibreriaFX fx;
    ParGlobal parametros;
};

// The folder of the demo data set, ending in a separator; empty when none is named.
inline std::string CarpetaDemo()
{
    const char* entorno = std::getenv("BRDL_DIR_DEMO");
    std::string carpeta = entorno && *entorno ? entorno : BRDL_DIR_DEMO;
    if (!carpeta.empty() && carpeta.back() != '/') carpeta += '/';
    return carpeta;
}

// The options of the run, as at the program's start (the memory pools the world's lists take
// their nodes from are made too). The scenario views' occlusion masks are built when a view is
// first shown ("CARGADINAMICA_MASKSVOL"), not while a world is read: they come from the data set
// whatever the input holds, and building them took most of each input's time. Background blocks
// load directly, with no worker thread per world.
inline void PonOpciones()
{
    IniciaServiciosBase();
    static Configuracion opciones;
    opciones.cargaDinamicaMasksVol = true;
    opciones.cargaDinamica = false;
    g_Configuracion = &opciones;
}

// Mounts the demo data set of the folder; null, with what failed in `error`, when it cannot.
inline DatosDemo* MontaDemo(const std::string& carpeta, std::string& error)
{
    if (carpeta.empty()) {
        error = "no demo folder is named";
        return nullptr;
    }
    auto* demo = new DatosDemo;
    if (demo->sistema.Inicializa(carpeta.c_str()) != 0 ||
        demo->sistema.Monta((carpeta + "DATA2.PCK").c_str(), false) != 0) {
        error = carpeta + "DATA2.PCK cannot be mounted";
        delete demo;
        return nullptr;
    }
    g_SistemaFicheros = &demo->sistema;
    demo->gestor.Inicializa();
    g_GestorFicherosDatos = &demo->gestor;
    PonFuncionDificultad([] { return 1; });
    demo->mision = demo->gestor.Carga("DATA\\MISIONES\\DEMO\\DEMO.MIS", nullptr);
    demo->seccion = demo->mision && demo->mision->GetRaiz() ? demo->mision->GetRaiz()->GetHijo("MUNDO") : nullptr;
    if (!demo->seccion || InstalacionJuego::Instancia().Instala() != 0) {
        error =
            demo->seccion ? "the game's parts cannot be installed" : "the demo mission's world section cannot be read";
        if (demo->mision) demo->gestor.LiberaFichero(demo->mision);
        PonFuncionDificultad(nullptr);
        g_GestorFicherosDatos = nullptr;
        g_SistemaFicheros = nullptr;
        delete demo;
        return nullptr;
    }
    // As at the program's start: every registered class can be named by a save, the effects'
    // pictures and the global parameters are read.
    InicializaRegistrosClases();
    if (demo->fx.Carga(GELibreriaFX::FICHERO_DEFECTO) == 0) g_LibreriaFX = &demo->fx;
    if (demo->parametros.Inicializa() == 0) g_ParGlobal = &demo->parametros;
    return demo;
}

// The scenario views load their camera views when they are first shown, as with the command-line
// option "NoPreloadCam": their pictures and water come from the data set whatever the input
// holds, and reading them took most of what was left of each input's time.
inline bool OpcionLinea(const char* opcion) { return std::strcmp(opcion, "NoPreloadCam") == 0; }
inline ServiciosEscenario3D* VistasSinPrecarga()
{
    static ServiciosEscenario3D servicios = [] {
        ServiciosEscenario3D s;
        s.opcionLinea = &OpcionLinea;
        return s;
    }();
    return &servicios;
}

// A world prepared as the game prepares one before it reads a mission or a saved game into it,
// made the current world; null when the mission's drawing buffers cannot be made.
inline Mundo* PreparaMundo()
{
    auto* m = new Mundo;
    if (InstalacionJuego::Instancia().PreparaMundo(*m) != 0) {
        delete m;
        return nullptr;
    }
    m->SetServiciosEscenarios({&CreaVistaEscenario, &CreaLluvia, VistasSinPrecarga()});
    InstalacionJuego::PublicaMundo(m);
    return m;
}

}  // namespace fuzz_demo
