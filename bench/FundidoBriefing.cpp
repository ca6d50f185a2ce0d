// The briefing's full-screen fade (STARTFADE) in frames per second on a 1280 x 1024 RGB565 frame:
// the blend of every pixel toward the colour at a half cover, beside memcpy of the same frame, in
// one run.
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "frontend/Briefing/ComandosMedios.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr int32_t kAncho = 1280, kAlto = 1024;

void BM_FundidoPantalla(benchmark::State& estado)
{
    GESuperficieMemoria superficie;
    superficie.CreaOffscreen(kAncho, kAlto, 16, 0xF800, 0x07E0, 0x001F);
    GEVistaSuperficie* vista = nullptr;
    if (superficie.Bloquea(vista) != 0) {
        estado.SkipWithError("the frame cannot be locked");
        return;
    }
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&superficie);
    lienzo.RellenaRect(GERect{0, 0, kAncho, kAlto}, 0x7BEF, 1);
    for (auto _ : estado) {
        CBFundido::Funde(lienzo, 0.5f, 0xF800);
        benchmark::DoNotOptimize(vista->pixeles);
        benchmark::ClobberMemory();
    }
    superficie.Desbloquea(vista);
    estado.SetItemsProcessed(int64_t(estado.iterations()) * kAncho * kAlto);
    estado.SetBytesProcessed(int64_t(estado.iterations()) * kAncho * kAlto * 2);
}

void BM_MemcpyPantalla(benchmark::State& estado)
{
    std::vector<uint16_t> origen(size_t(kAncho) * kAlto, 0x7BEF), destino(origen.size());
    for (auto _ : estado) {
        std::memcpy(destino.data(), origen.data(), origen.size() * 2);
        benchmark::DoNotOptimize(destino.data());
        benchmark::ClobberMemory();
    }
    estado.SetItemsProcessed(int64_t(estado.iterations()) * kAncho * kAlto);
    estado.SetBytesProcessed(int64_t(estado.iterations()) * kAncho * kAlto * 2);
}

BENCHMARK(BM_FundidoPantalla)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemcpyPantalla)->Unit(benchmark::kMicrosecond);

}  // namespace
