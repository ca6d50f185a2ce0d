// Compiling the demo mission's script groups (GRUPOS.DAT: parsing the text, then reading it as the
// world does at mission load: each group's variables and members, each member script and the group
// script compiled) beside parsing the same text alone, the floor no compiler can go under. Both run in the loaded demo world, whose scenarios and bank of
// positions the scripts name. Throughput is the bytes of the file per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "DemoMontada.h"
#include "ObjetivosBench.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Registros/Registros.h"
#include "Juego/Script/EntornoScript.h"
#include "Juego/Script/ListaGruposScript.h"
#include "base/CPoolMemoria.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/SistemaFicheros.h"

namespace {

namespace fs = std::filesystem;

// The demo data set mounted from the build's packs, with the demo mission loaded.
struct Demo : DemoMontada {
    Mision mision;
    std::string texto;
    bool listo = false;

    Demo() : DemoMontada("bench_scripts_")
    {
        if (!montada || mision.Carga("DEMO", "DEMO") != 0) return;
        size_t tamano = 0;
        std::unique_ptr<char[]> datos = LeeFicheroEntero("DATA\\MISIONES\\DEMO\\GRUPOS.DAT", &tamano);
        if (!datos) return;
        texto.assign(datos.get(), tamano);
        const ListaGruposScript* grupos = GetEntornoScript().GetGruposScript();
        listo = grupos != nullptr && grupos->IsCargada() && !grupos->IsFallida();
    }
    ~Demo() { mision.Descarga(); }
};

Demo& GetDemo()
{
    static Demo demo;
    return demo;
}

void BM_CompilaScripts(benchmark::State& state)
{
    Demo& demo = GetDemo();
    if (!demo.listo) {
        state.SkipWithError("the demo mission does not load with its scripts");
        return;
    }
    for (auto _ : state) {
        FicheroDatosTexto fichero;
        fichero.LeeTexto(demo.texto.c_str(), nullptr);
        ListaGruposScript grupos;
        if (grupos.Lee(fichero.GetRaiz(), 0) != 0) {
            state.SkipWithError("a demo script does not compile");
            return;
        }
        benchmark::DoNotOptimize(grupos.GetNumGrupos());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(demo.texto.size()));
}
BENCHMARK(BM_CompilaScripts);

void BM_ParseaTexto(benchmark::State& state)
{
    Demo& demo = GetDemo();
    if (!demo.listo) {
        state.SkipWithError("the demo mission does not load with its scripts");
        return;
    }
    for (auto _ : state) {
        FicheroDatosTexto fichero;
        benchmark::DoNotOptimize(fichero.LeeTexto(demo.texto.c_str(), nullptr));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(demo.texto.size()));
}
BENCHMARK(BM_ParseaTexto);

const std::vector<ObjetivoBench> kObjetivos = {
    {"compiling the demo scripts vs parsing their text alone", "BM_CompilaScripts", "BM_ParseaTexto", 0.1},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
