// Fuzz target: the world's chunk of a saved game, read into an empty world. A chunk that loads
// must save again and load back into the same bytes; one that fails must leave the world empty.
//
// At start-up the demo data set is mounted as the game mounts its data (file system, data files,
// the game's parts installed, every class registered), the demo mission's world section is kept
// and one world is prepared as the game prepares one before it reads a saved game: each input is
// read into that world, so a demo save loads whole (sector files reread, scenarios rebuilt), and
// released from it again. What does not depend on the input is done once. The data set is
// looked for in the folder named by the environment variable BRDL_DIR_DEMO, else in the build's
// own. Without it the target still runs, over a small world section and no data folder: seeds
// that name a sector file then stop there cleanly, the others reach every later block.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Escenarios/VistaEscenarioGrafica.h"
#include "Juego/Mundo/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/Registros.h"
#include "Juego/Sonido/Lluvia.h"
#include "GrabaOTrampa.h"
#include "base/ServiciosBase.h"
#include "data/Configuracion.h"
#include "data/Dificultad.h"
#include "data/FicheroDatos.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GestorFicherosDatos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "data/SistemaFicheros.h"

#ifndef BRDL_DIR_DEMO
#define BRDL_DIR_DEMO ""
#endif

namespace {

// The demo data set mounted for the whole run, and the demo mission's world section.
struct DatosDemo {
    SistemaFicheros sistema;
    GestorFicherosDatos gestor;
    FicheroDatos* mision = nullptr;
    const NodoDatos* seccion = nullptr;
};

DatosDemo* g_demo = nullptr;

// The folder of the demo data set, ending in a separator; empty when none is named.
std::string CarpetaDemo()
{
    const char* entorno = std::getenv("BRDL_DIR_DEMO");
    std::string carpeta = entorno && *entorno ? entorno : BRDL_DIR_DEMO;
    if (!carpeta.empty() && carpeta.back() != '/') carpeta += '/';
    return carpeta;
}

// Mounts the demo data set of the folder; null, with what failed in `error`, when it cannot.
// Once the game's parts are installed they stay so for the run (the target never ends them).
DatosDemo* MontaDemo(const std::string& carpeta, std::string& error)
{
    if (carpeta.empty()) {
        error = "no demo folder is named";
        return nullptr;
    }
    auto* demo = new DatosDemo;
    if (demo->sistema.Inicializa(carpeta.c_str()) != 0 || demo->sistema.Monta((carpeta + "DATA2.PCK").c_str(), false) != 0) {
        error = carpeta + "DATA2.PCK cannot be mounted";
        delete demo;
        return nullptr;
    }
    g_SistemaFicheros = &demo->sistema;
    demo->gestor.Inicializa();
    g_GestorFicherosDatos = &demo->gestor;
    PonFuncionDificultad([] { return 1; });
    demo->mision = demo->gestor.Carga("DATA\\MISIONES\\DEMO\\MISION.DAT", nullptr);
    demo->seccion = demo->mision && demo->mision->GetRaiz() ? demo->mision->GetRaiz()->GetHijo("MUNDO") : nullptr;
    if (!demo->seccion || InstalacionJuego::Instancia().Instala() != 0) {
        error = demo->seccion ? "the game's parts cannot be installed" : "the demo mission's world section cannot be read";
        if (demo->mision) demo->gestor.LiberaFichero(demo->mision);
        PonFuncionDificultad(nullptr);
        g_GestorFicherosDatos = nullptr;
        g_SistemaFicheros = nullptr;
        delete demo;
        return nullptr;
    }
    // As at the program's start: every registered class can be named by a save.
    InicializaRegistrosClases();
    return demo;
}

// A small world section of its own, for a run without the demo data set.
const NodoDatos* SeccionPropia()
{
    static FicheroDatosTexto fichero;
    static const NodoDatos* seccion = []() -> const NodoDatos* {
        if (fichero.LeeTexto("T[\n  .MUNDO [\n    .ENCOMBATE 0\n  ]\n]\n", nullptr) != 0 || !fichero.GetRaiz()) return nullptr;
        return fichero.GetRaiz();
    }();
    return seccion;
}

const NodoDatos* Seccion() { return g_demo ? g_demo->seccion : SeccionPropia(); }

// The scenario views load their camera views when they are first shown, as with the command-line
// option "NoPreloadCam": their pictures and water come from the data set whatever the save holds,
// and reading them took most of what was left of each input's time.
bool OpcionLinea(const char* opcion) { return std::strcmp(opcion, "NoPreloadCam") == 0; }
ServiciosEscenario3D g_vistasSinPrecarga = [] {
    ServiciosEscenario3D s;
    s.opcionLinea = &OpcionLinea;
    return s;
}();

// The world every input is read into, made once and prepared as the game prepares a world before
// it reads a saved game into it; the current world for the whole run. Each read starts from the
// world's initial values and each input releases what it read, so the world is empty again
// between inputs; preparing a world (the mission's drawing buffers, the animators' mission) does
// not depend on the input and took a quarter of each input's time.
Mundo* g_mundo = nullptr;

Mundo* PreparaMundo()
{
    auto* m = new Mundo;
    if (!g_demo) {
        m->SetEntidades(&EntidadesMundo::Instancia());
    } else {
        if (InstalacionJuego::Instancia().PreparaMundo(*m) != 0) __builtin_trap();
        m->SetServiciosEscenarios({&CreaVistaEscenario, &CreaLluvia, &g_vistasSinPrecarga});
    }
    g_Mundo = m;
    return m;
}

int32_t Carga(Mundo& m, const uint8_t* datos, size_t n)
{
    FlujoLecturaMemoria f;
    f.SetDatos(datos, uint32_t(n));
    return m.LlamaConNodo(Seccion(), 0, &f);
}

std::vector<uint8_t> Graba(Mundo& m)
{
    return GrabaOTrampa([&](int32_t d, FlujoGrabaCarga* f) { return m.GrabaCargaBloque(d, f); });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // As at the program's start: the memory pools the world's lists take their nodes from.
    IniciaServiciosBase();
    // The options of the run. The scenario views' occlusion masks are built when a view is first
    // shown ("CARGADINAMICA_MASKSVOL"), not while a saved world is read: they come from the data
    // set whatever the save holds, and building them took most of each input's time. Background
    // blocks load directly, with no worker thread per world.
    static Configuracion opciones;
    opciones.cargaDinamicaMasksVol = true;
    opciones.cargaDinamica = false;
    g_Configuracion = &opciones;
    std::string error;
    g_demo = MontaDemo(CarpetaDemo(), error);
    if (!g_demo)
        std::fprintf(stderr, "fuzz_MundoGuardado: runs without the demo data set (%s): saved demo worlds cannot load whole\n",
                     error.c_str());
    g_mundo = PreparaMundo();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    if (n > (1u << 20) || !Seccion()) return 0;
    Mundo& m = *g_mundo;
    std::vector<uint8_t> una;
    if (Carga(m, datos, n) != 0) {
        if (m.cargado != 0 || m.bichos.GetElementos().GetCuenta() != 0 || m.entes.GetCuenta() != 0 ||
            m.tablaNombresBichos || m.tablaNombresEntes || m.escenarios)
            __builtin_trap();
    } else {
        una = Graba(m);
    }
    m.Libera();
    // Bytes that save back as they were read have been read and saved already: reading them
    // again would repeat this very input.
    if (una.empty() || (una.size() == n && std::memcmp(una.data(), datos, n) == 0)) return 0;
    // The saved bytes read into the world again save the same bytes again.
    if (Carga(m, una.data(), una.size()) != 0) __builtin_trap();
    if (Graba(m) != una) __builtin_trap();
    m.Libera();
    return 0;
}
