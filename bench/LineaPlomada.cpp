// The plumb line's dashes drawn for one tick: the 400 row offsets of the line image picked for a
// height and a phase, as a hanging character's line does every tick. Beside it, memcpy of the
// same 400 offsets from a table already made, the least any redraw of the row table can cost.
#include "EngineGrafico/Grafico2D/GEImagenRLE16.h"
#include "Juego/Motores/Peaton/LineaPlomada.h"

#include "ObjetivosBench.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr size_t kBytesFilas = sizeof(uint32_t) * FILAS_LINEA_PLOMADA;

void BM_DibujaLineaPlomada(benchmark::State& state)
{
    std::unique_ptr<GEImagenRLE16> imagen = LineaPlomada::CreaImagen();
    if (imagen == nullptr) {
        state.SkipWithError("no line image");
        return;
    }
    int32_t fase = 0;
    for (auto _ : state) {
        // A character 300 units up: about 230 visible rows, the rest transparent.
        LineaPlomada::DibujaFilas(*imagen, 300.0f, fase);
        fase -= 2;
        benchmark::DoNotOptimize(imagen->GetTablaFilas());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytesFilas));
}

void BM_MemcpyFilas(benchmark::State& state)
{
    std::vector<uint32_t> origen(FILAS_LINEA_PLOMADA, FILA_PLOMADA_CENTRO), destino(FILAS_LINEA_PLOMADA);
    for (auto _ : state) {
        std::memcpy(destino.data(), origen.data(), kBytesFilas);
        benchmark::DoNotOptimize(destino.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytesFilas));
}

}  // namespace

BENCHMARK(BM_DibujaLineaPlomada);
BENCHMARK(BM_MemcpyFilas);

namespace {

const std::vector<ObjetivoBench> kObjetivos = {
    {"plumb line rows of a tick / memcpy of the same offsets", "BM_DibujaLineaPlomada", "BM_MemcpyFilas", -1},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
