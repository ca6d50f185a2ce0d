// Fuzz target: the world's chunk of a saved game, read into an empty world. A chunk that loads
// must save again and load back into the same bytes; one that fails must leave the world empty.
//
// At start-up the demo data set is mounted as the game mounts its data (file system, data files,
// the game's parts installed, every class registered), the demo mission's world section is kept
// and one world is prepared as the game prepares one before it reads a saved game: each input is
// read into that world, so a demo save loads whole (sector files reread, scenarios rebuilt), and
// released from it again. What does not depend on the input is done once. The data set is
// looked for as DemoMontada.h says. Without it the target still runs, over a small world section
// and no data folder: seeds that name a sector file then stop there cleanly, the others reach
// every later block.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "DemoMontada.h"
#include "GrabaOTrampa.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "data/FicheroDatos.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

using fuzz_demo::DatosDemo;

DatosDemo* g_demo = nullptr;

// A small world section of its own, for a run without the demo data set.
const NodoDatos* SeccionPropia()
{
    static FicheroDatosTexto fichero;
    static const NodoDatos* seccion = []() -> const NodoDatos* {
        if (fichero.LeeTexto("T[\n  .MUNDO [\n    .ENCOMBATE 0\n  ]\n]\n", nullptr) != 0 || !fichero.GetRaiz())
            return nullptr;
        return fichero.GetRaiz();
    }();
    return seccion;
}

const NodoDatos* Seccion() { return g_demo ? g_demo->seccion : SeccionPropia(); }

// The world every input is read into, made once and prepared as the game prepares a world before
// it reads a saved game into it; the current world for the whole run. Each read starts from the
// world's initial values and each input releases what it read, so the world is empty again
// between inputs; preparing a world (the mission's drawing buffers, the animators' mission) does
// not depend on the input and took a quarter of each input's time.
Mundo* g_mundo = nullptr;

Mundo* PreparaMundo()
{
    if (g_demo) return fuzz_demo::PreparaMundo();
    auto* m = new Mundo;
    m->SetEntidades(&EntidadesMundo::Instancia());
    InstalacionJuego::PublicaMundo(m);
    return m;
}

int32_t Carga(Mundo& m, const uint8_t* datos, size_t n)
{
    FlujoLecturaMemoria f;
    f.SetDatos(datos, uint32_t(n));
    return !m.LlamaConNodo(Seccion(), 0, &f);
}

std::vector<uint8_t> Graba(Mundo& m)
{
    return GrabaOTrampa([&](int32_t d, FlujoGrabaCarga* f) { return !m.GrabaCargaBloque(d, f); });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_demo::PonOpciones();
    std::string error;
    g_demo = fuzz_demo::MontaDemo(fuzz_demo::CarpetaDemo(), error);
    if (!g_demo)
        std::fprintf(stderr,
                     "fuzz_MundoGuardado: runs without the demo data set (%s): saved demo worlds cannot load whole\n",
                     error.c_str());
    g_mundo = PreparaMundo();
    if (!g_mundo) __builtin_trap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    if (n > (1u << 20) || !Seccion()) return 0;
    Mundo& m = *g_mundo;
    std::vector<uint8_t> una;
    if (Carga(m, datos, n) != 0) {
        if (m.IsCargado() != 0 || m.Listas().GetBichos().GetElementos().GetCuenta() != 0 ||
            m.Listas().GetEntes().GetCuenta() != 0 || m.CargaPartida().GetTablaNombresBichos() ||
            m.CargaPartida().GetTablaNombresEntes() || m.Gestores().GetEscenarios())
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
