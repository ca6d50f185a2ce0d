// The context cursor action over the demo scene: its cursor (`GetCursor`) and its pointer move
// (`MueveRaton`, then the cursor again, as the interface asks on every move) at 1,000 pointer
// positions of the outdoor scenario's view, with the commando selected; beside them, the geometry
// queries that give each position its pick (the viewer's floor polygon and bicho under the
// pointer). The goal: one position under 1 % of the 40 ms tick, and the whole sweep of 1,000 too.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Ordenes/AccionCursorContextual.h"
#include "ObjetivosBench.h"
#include "base/CPoolMemoria.h"
#include "comun/EscenaDemo.h"

namespace {

constexpr int32_t kAncho = 640, kAlto = 480;
constexpr int32_t kColumnas = 40, kFilas = 25;  // 1,000 positions

struct Barrido {
    escena_demo::EscenaDemo escena;
    std::vector<PuntoCursor> puntos;
    Bicho* comando = nullptr;
    AccionCursorContextual accion;
    bool valido = false;
    std::string error;

    Barrido()
    {
        error = "the memory pools cannot be made";
        if (InicializaPools() != 0) return;  // as the program at start-up
        error = escena.Carga(BRDL_DIR_DEMO, 1);
        if (!error.empty()) return;
        error = "the demo scene is not shown";
        if (!escena.Muestra(escena_demo::kEncuadreRecorrido, kAncho, kAlto)) return;
        error = "the demo scene has no commando";
        comando = escena.GetMundo().BuscaBicho("Comando");
        const int32_t fila[] = {1, 1, 0, 20, 21, 0};
        if (!comando || accion.InicializaFila(fila) != 0) return;
        error.clear();
        puntos = Pica();
        valido = true;
    }
    // The pick of every position, as the viewer makes it.
    std::vector<PuntoCursor> Pica()
    {
        std::vector<PuntoCursor> salida(size_t(kColumnas * kFilas));
        for (int32_t f = 0; f < kFilas; ++f)
            for (int32_t c = 0; c < kColumnas; ++c) {
                PuntoCursor& p = salida[size_t(f * kColumnas + c)];
                escena.GetVisor().BuscaPuntoCursor(p, (c * kAncho) / kColumnas + 8, (f * kAlto) / kFilas + 9);
            }
        return salida;
    }
};

Barrido& GetBarrido()
{
    static Barrido b;
    return b;
}

void BM_PicaPosiciones(benchmark::State& estado)
{
    Barrido& b = GetBarrido();
    if (!b.valido) return estado.SkipWithError(b.error.c_str());
    for (auto _ : estado) benchmark::DoNotOptimize(b.Pica().data());
    estado.SetItemsProcessed(int64_t(estado.iterations()) * kColumnas * kFilas);
}

void BM_GetCursorContextual(benchmark::State& estado)
{
    Barrido& b = GetBarrido();
    if (!b.valido) return estado.SkipWithError(b.error.c_str());
    int64_t suma = 0;
    for (auto _ : estado)
        for (const PuntoCursor& p : b.puntos) suma += b.accion.GetCursor(p, b.comando);
    benchmark::DoNotOptimize(suma);
    estado.SetItemsProcessed(int64_t(estado.iterations()) * kColumnas * kFilas);
    // What the positions hold: a floor polygon, a bicho under the pointer.
    int32_t conSuelo = 0, conBicho = 0;
    for (const PuntoCursor& p : b.puntos) {
        conSuelo += p.PoligonoSuelo ? 1 : 0;
        conBicho += p.BichoCursor ? 1 : 0;
    }
    estado.counters["con_suelo"] = conSuelo;
    estado.counters["con_bicho"] = conBicho;
}

void BM_MueveRatonContextual(benchmark::State& estado)
{
    Barrido& b = GetBarrido();
    if (!b.valido) return estado.SkipWithError(b.error.c_str());
    EventoRatonMundo evento;
    evento.tipo = 513;
    int64_t suma = 0;
    for (auto _ : estado)
        for (const PuntoCursor& p : b.puntos) {
            evento.punto = p;
            b.accion.MueveRaton(evento, b.comando);
            suma += b.accion.GetCursor(evento.punto, b.comando);
        }
    benchmark::DoNotOptimize(suma);
    estado.SetItemsProcessed(int64_t(estado.iterations()) * kColumnas * kFilas);
}

BENCHMARK(BM_PicaPosiciones)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetCursorContextual)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MueveRatonContextual)->Unit(benchmark::kMicrosecond);

// 1 % of the 40 ms tick is 0.4 ms: for one position, and for the whole sweep of 1,000.
const std::vector<ObjetivoBench> kObjetivos = {
    {"cursor of 1,000 positions, <= 0.4 ms", "BM_GetCursorContextual", kTiempoMaximo, 0.0004},
    {"move and cursor of 1,000 positions, <= 0.4 ms", "BM_MueveRatonContextual", kTiempoMaximo, 0.0004},
    {"cursor / the picks of the same positions", "BM_GetCursorContextual", "BM_PicaPosiciones", -1},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
