// Fuzz target: the world's chunk of a saved game, read into a fresh world. A chunk that loads must
// save again and load back into the same bytes; one that fails must leave the world empty.
//
// At start-up the demo data set is mounted as the game mounts its data (file system, data files,
// the game's parts installed, every class registered) and the demo mission's world section is
// kept: each input is then read into a world prepared as the game prepares one before it reads a
// saved game, so a demo save loads whole (sector files reread, scenarios rebuilt). The data set is
// looked for in the folder named by the environment variable BRDL_DIR_DEMO, else in the build's
// own. Without it the target still runs, over a small world section and no data folder: seeds
// that name a sector file then stop there cleanly, the others reach every later block.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Mundo/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/Registros.h"
#include "GrabaOTrampa.h"
#include "base/ServiciosBase.h"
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
    demo->mision = demo->gestor.Carga("DATA\\MISIONES\\DEMO\\DEMO.MIS", nullptr);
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

// A fresh world, made the current one: with the demo data set, prepared as the game prepares a
// world before it reads a saved game into it.
void Prepara(Mundo& m)
{
    if (!g_demo) m.SetEntidades(&EntidadesMundo::Instancia());
    else if (InstalacionJuego::Instancia().PreparaMundo(m) != 0) __builtin_trap();
    g_Mundo = &m;
}

// The world freed, and with the demo data set the mission's representations and buffers after it.
void Termina(Mundo& m)
{
    g_Mundo = &m;
    m.Libera();
    g_Mundo = nullptr;
    if (g_demo) InstalacionJuego::Instancia().TerminaMision();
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
    std::string error;
    g_demo = MontaDemo(CarpetaDemo(), error);
    if (!g_demo)
        std::fprintf(stderr, "fuzz_MundoGuardado: runs without the demo data set (%s): saved demo worlds cannot load whole\n",
                     error.c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    if (n > (1u << 20) || !Seccion()) return 0;
    std::vector<uint8_t> una;
    {
        Mundo m;
        Prepara(m);
        if (Carga(m, datos, n) != 0) {
            if (m.cargado != 0 || m.bichos.GetElementos().GetCuenta() != 0 || m.entes.GetCuenta() != 0 ||
                m.tablaNombresBichos || m.tablaNombresEntes || m.escenarios)
                __builtin_trap();
        } else {
            una = Graba(m);
        }
        Termina(m);
    }
    if (una.empty()) return 0;
    // The saved bytes read into another fresh world (only one world lives at a time, as in the
    // game: a prepared world takes the shared animation libraries over) save the same bytes again.
    Mundo otro;
    Prepara(otro);
    if (Carga(otro, una.data(), una.size()) != 0) __builtin_trap();
    if (Graba(otro) != una) __builtin_trap();
    Termina(otro);
    return 0;
}
