// Loading the demo mission (its file, base file, sector files, scenarios, libraries and everything
// the mission makes) beside reading the bytes of every file that load opens; and saving the loaded
// mission as a game beside one write of as many bytes to a file. The goals keep the mission's own
// work within a few times the reading and the writing that it cannot avoid.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "DemoMontada.h"
#include "ObjetivosBench.h"
#include "Juego/Mapa/MallaEscenarios.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Registros/Registros.h"
#include "base/CPoolMemoria.h"
#include "data/GestorFicherosDatos.h"
#include "data/SistemaFicheros.h"

namespace {

namespace fs = std::filesystem;

// The demo data set with the game's parts in.
struct Demo : DemoMontada {
    bool listo;
    Demo() : DemoMontada("bench_mision_"), listo(montada) {}
};

Demo& GetDemo()
{
    static Demo demo;
    return demo;
}

// The names of the files a load opens, collected through the file system's notice.
std::set<std::string> g_abiertos;
void Anota(const char* texto) { g_abiertos.insert(texto); }

void BM_CargaMision(benchmark::State& state)
{
    Demo& demo = GetDemo();
    if (!demo.listo) {
        state.SkipWithError("the demo data set cannot be mounted");
        return;
    }
    for (auto _ : state) {
        Mision mision;
        if (mision.Carga("DEMO", "DEMO") != 0) {
            state.SkipWithError("the demo mission does not load");
            return;
        }
        mision.Descarga();
    }
}
BENCHMARK(BM_CargaMision)->Unit(benchmark::kMillisecond);

// Every file the mission's load opens, read whole.
void BM_LeeFicherosMision(benchmark::State& state)
{
    Demo& demo = GetDemo();
    if (!demo.listo) {
        state.SkipWithError("the demo data set cannot be mounted");
        return;
    }
    {
        g_abiertos.clear();
        SistemaFicheros::PonFuncionAviso(&Anota);
        Mision mision;
        mision.Carga("DEMO", "DEMO");
        mision.Descarga();
        SistemaFicheros::PonFuncionAviso(nullptr);
    }
    int64_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& nombre : g_abiertos) {
            size_t tamano = 0;
            std::unique_ptr<char[]> datos = LeeFicheroEntero(nombre.c_str(), &tamano);
            benchmark::DoNotOptimize(datos.get());
            bytes += int64_t(tamano);
        }
    }
    state.SetBytesProcessed(bytes);
    state.counters["ficheros"] = double(g_abiertos.size());
}
BENCHMARK(BM_LeeFicherosMision)->Unit(benchmark::kMillisecond);

void BM_GrabaPartida(benchmark::State& state)
{
    Demo& demo = GetDemo();
    Mision mision;
    if (!demo.listo || mision.Carga("DEMO", "DEMO") != 0) {
        state.SkipWithError("the demo mission does not load");
        return;
    }
    for (auto _ : state)
        if (mision.GrabaPartida("OUTPUT\\BENCH.SAV") != 0) {
            state.SkipWithError("the game is not saved");
            break;
        }
    state.SetBytesProcessed(int64_t(state.iterations()) *
                            int64_t(fs::file_size(demo.carpeta / "OUTPUT" / "BENCH.SAV")));
    mision.Descarga();
}
BENCHMARK(BM_GrabaPartida)->Unit(benchmark::kMillisecond);

// One write of as many bytes as the saved game holds, to a new file put in place of the old one.
void BM_EscribeFichero(benchmark::State& state)
{
    Demo& demo = GetDemo();
    const fs::path partida = demo.carpeta / "OUTPUT" / "BENCH.SAV";
    std::error_code ec;
    const auto tamano = fs::exists(partida, ec) ? fs::file_size(partida) : uintmax_t(28000);
    const std::vector<char> bytes(size_t(tamano), 'x');
    const fs::path nuevo = demo.carpeta / "OUTPUT" / "ESCRITO.NUEVO";
    const fs::path destino = demo.carpeta / "OUTPUT" / "ESCRITO.SAV";
    for (auto _ : state) {
        {
            std::ofstream f(nuevo, std::ios::binary | std::ios::trunc);
            f.write(bytes.data(), std::streamsize(bytes.size()));
        }
        fs::rename(nuevo, destino, ec);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_EscribeFichero)->Unit(benchmark::kMillisecond);

const std::vector<ObjetivoBench> kObjetivos = {
    {"demo mission load vs reading its files", "BM_CargaMision", "BM_LeeFicherosMision", 0.2},
    {"saved game vs one write of its bytes", "BM_GrabaPartida", "BM_EscribeFichero", 0.1},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
