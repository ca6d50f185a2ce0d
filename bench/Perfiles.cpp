// Rewriting the profiles file after a change: ten profiles of twenty results each, written field
// by field into memory, then to a new file beside the old one that takes its place once written
// whole. Beside it, the fastest honest baseline: the same bytes written to the file at once (open,
// one write, close), with no replacement.
#include "../tests/comun/CarpetaUnica.h"
#include "Juego/Mision/ListaMisiones.h"
#include "Juego/Mision/Perfiles.h"
#include "data/FicheroDatos.h"
#include "data/FlujoFicheroMemoria.h"
#include "data/SistemaFicheros.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Twenty missions whose file names and folders all have rows in the code tables.
const char* const kLista = R"((
  [ .MIS TU01 ] [ .MIS TU02 ] [ .MIS SB ] [ .MIS ECL ] [ .MIS TU04 ] [ .MIS TK ] [ .MIS TU05 ]
  [ .MIS SH ] [ .MIS PA ] [ .MIS HL ] [ .MIS BU ] [ .MIS KW ] [ .MIS IS ] [ .MIS PT ] [ .MIS QZ ]
  [ .MIS CZ ] [ .MIS TU03 ] [ .MIS DEMO ] [ .MIS SB_NOCTURNA .DIR SB ] [ .MIS TU01A .DIR TU01 ]
))";

constexpr int32_t kPerfiles = 10;

// The profiles over a folder of their own, each with a result for every mission of the list.
struct Campana {
    fs::path carpeta = CreaCarpetaUnica("brdl_bench_perfiles_");
    SistemaFicheros sistema;
    FicheroDatosTexto fichero;
    ListaMisiones lista;
    Perfiles perfiles;

    Campana()
    {
        fs::remove_all(carpeta);
        fs::create_directories(carpeta / "OUTPUT");
        sistema.Inicializa((carpeta.string() + "/").c_str());
        fichero.LeeTexto(kLista, nullptr);
        lista.LeeRaiz(fichero.GetRaiz(), "LISTA");
        PonListaMisiones(&lista);
        perfiles.PonSistemaFicheros(&sistema);
        for (int32_t p = 0; p < kPerfiles; ++p) {
            ProgresoCampana* progreso = perfiles.BuscaProgreso(perfiles.Crea(("Perfil " + std::to_string(p)).c_str()));
            for (int32_t m = 0; m < lista.GetNumMisiones(); ++m) {
                const EntradaMision* e = lista.GetMision(m);
                progreso->ActivaMision(e->carpeta.c_str(), e->ficheroMision.c_str());
            }
        }
    }
    ~Campana()
    {
        PonListaMisiones(nullptr);
        perfiles.Libera();
        fs::remove_all(carpeta);
    }
    std::vector<uint8_t> Bytes() const
    {
        FlujoFicheroMemoria flujo;
        perfiles.EscribeEn(&flujo);
        return flujo.GetDatos();
    }
};

void BM_ReescribePerfiles(benchmark::State& estado)
{
    Campana campana;
    const int64_t tamano = int64_t(campana.Bytes().size());
    for (auto _ : estado)
        if (!campana.perfiles.Graba()) estado.SkipWithError("the profiles file could not be written");
    estado.SetBytesProcessed(int64_t(estado.iterations()) * tamano);
    estado.counters["bytes"] = double(tamano);
}

void BM_EscribeMismosBytes(benchmark::State& estado)
{
    Campana campana;
    const std::vector<uint8_t> bytes = campana.Bytes();
    const std::string ruta = (campana.carpeta / "OUTPUT" / "PERFILES.DAT").string();
    for (auto _ : estado) {
        std::FILE* f = std::fopen(ruta.c_str(), "wb");
        if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size())
            estado.SkipWithError("the file could not be written");
        if (f != nullptr) std::fclose(f);
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * int64_t(bytes.size()));
}

BENCHMARK(BM_ReescribePerfiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EscribeMismosBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
