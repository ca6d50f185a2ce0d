// The armed bullet impacts of one tick: 50 gunners' impacts among 500 creatures, each impact tested
// as the world tests it (every creature of the collision list, in order, the first that passes
// taking the hit), beside a test backed by a grid of the creatures that gives the same answers,
// and beside a plain scan of the creatures' positions, the least any test of every creature costs.
#include "Juego/Armas/ImpactoBala.h"
#include "Juego/Armas/ImpactosMundo.h"
#include "Juego/Comun/Bandos.h"

#include "CriaturasEnSuelo.h"
#include "ObjetivosBench.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kCriaturas = 500;
constexpr int kTiradores = 50;
constexpr float kLado = 2000.0f;
constexpr float kRadio = 10.0f;
constexpr float kCelda = 64.0f;
constexpr int kCeldas = int(kLado / kCelda) + 1;

struct Escena : bench::CriaturasEnSuelo {
    Escena() : CriaturasEnSuelo(kCriaturas, kLado, kRadio, 50, 12345)
    {
        PonOperacionesImpacto(&operaciones);
        if (!listo) return;
        int n = 0;
        for (Bicho& b : bichos) {
            // The gunners are enemies; the rest are on the allied side their impacts hurt.
            const int32_t bando = n++ < kTiradores ? BANDO_ALEMAN : BANDO_ALIADO;
            b.SetBandoDefinido(bando);
            b.SetBandoActual(bando);
            x.push_back(b.GetPosicion().x);
            y.push_back(b.GetPosicion().y);
        }
        bench::Aleatorio& s = aleatorio;
        // Each gunner's impact near a creature, or in the open for every third one.
        for (int i = 0; i < kTiradores; ++i) {
            const Vector3D& q = bichos[size_t(kTiradores + i * 7)].GetPosicion();
            const Vector3D punto = i % 3 == 2 ? Vector3D{s.Siguiente(kLado), s.Siguiente(kLado), 0}
                                              : Vector3D{q.x + s.Siguiente(15.0f), q.y + s.Siguiente(15.0f), 0};
            puntos.push_back(punto);
            impactos.push_back(std::make_unique<ImpactoBala2>());
        }
        celdas.assign(size_t(kCeldas * kCeldas), {});
        for (int i = 0; i < kCriaturas; ++i) celdas[Celda(x[size_t(i)], y[size_t(i)])].push_back(i);
    }
    ~Escena() { PonOperacionesImpacto(nullptr); }
    static size_t Celda(float px, float py)
    {
        const int i = std::min(kCeldas - 1, std::max(0, int(px / kCelda)));
        const int j = std::min(kCeldas - 1, std::max(0, int(py / kCelda)));
        return size_t(j * kCeldas + i);
    }
    // Every impact started and armed again, as a fresh tick's would be.
    void Arma()
    {
        for (int i = 0; i < kTiradores; ++i) {
            impactos[size_t(i)]->Inicia(&bichos[size_t(i)], &puntos[size_t(i)], suelo, 5, false, false, false, false,
                                        0);
            impactos[size_t(i)]->Arma(false);
        }
    }
    // The creature the grid finds for an impact: the first in world order among the creatures of
    // the cells the widened radius reaches that the impact may hurt; -1 none.
    int PrimeroRejilla(ImpactoBase& impacto) const
    {
        const Vector3D& p = impacto.GetPosicion();
        const float alcance = kRadio + impacto.GetRadio();
        int mejor = -1;
        const int i0 = std::max(0, int((p.x - alcance) / kCelda)),
                  i1 = std::min(kCeldas - 1, int((p.x + alcance) / kCelda));
        const int j0 = std::max(0, int((p.y - alcance) / kCelda)),
                  j1 = std::min(kCeldas - 1, int((p.y + alcance) / kCelda));
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i)
                for (int k : celdas[size_t(j * kCeldas + i)]) {
                    if (mejor >= 0 && k > mejor) continue;
                    const float dx = x[size_t(k)] - p.x, dy = y[size_t(k)] - p.y;
                    if (dx * dx + dy * dy <= alcance * alcance && impacto.PuedeDanar(&bichos[size_t(k)])) mejor = k;
                }
        return mejor;
    }

    OperacionesImpactoBalas operaciones;
    std::vector<Vector3D> puntos;
    std::vector<std::unique_ptr<ImpactoBala2>> impactos;
    std::vector<float> x, y;
    std::vector<std::vector<int>> celdas;
};

Escena& GetEscena()
{
    static Escena escena;
    return escena;
}

// The creature each impact hits as the world tests it, by the hit counts of one pass.
std::vector<int> PrimerosMundo(Escena& e)
{
    for (bench::ComporCuenta& c : e.compors) c.golpes = 0;
    e.Arma();
    std::vector<int> primeros;
    for (auto& impacto : e.impactos) {
        std::vector<int> antes;
        for (bench::ComporCuenta& c : e.compors) antes.push_back(c.golpes);
        e.mundo.ImpactaBichos(impacto.get());
        int primero = -1;
        for (size_t k = 0; k < e.compors.size(); ++k)
            if (e.compors[k].golpes != antes[k]) primero = int(k);
        primeros.push_back(primero);
    }
    return primeros;
}

void BM_ImpactosComoMundo(benchmark::State& state)
{
    Escena& e = GetEscena();
    if (!e.listo) {
        state.SkipWithError("no scene");
        return;
    }
    for (auto _ : state) {
        e.Arma();
        for (auto& impacto : e.impactos) e.mundo.ImpactaBichos(impacto.get());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kTiradores);
}

void BM_ImpactosRejilla(benchmark::State& state)
{
    Escena& e = GetEscena();
    if (!e.listo) {
        state.SkipWithError("no scene");
        return;
    }
    // The grid must give the world's answers.
    const std::vector<int> mundo = PrimerosMundo(e);
    std::vector<int> rejilla;
    for (auto& impacto : e.impactos) rejilla.push_back(e.PrimeroRejilla(*impacto));
    if (rejilla != mundo) {
        state.SkipWithError("the grid's answers differ from the world's");
        return;
    }
    int golpes = 0;
    for (int k : mundo) golpes += k >= 0 ? 1 : 0;
    for (auto _ : state) {
        e.Arma();
        for (auto& impacto : e.impactos) {
            const int k = e.PrimeroRejilla(*impacto);
            if (k >= 0) impacto->ImpactaBicho(&e.bichos[size_t(k)]);
        }
        benchmark::ClobberMemory();
    }
    state.counters["golpes"] = golpes;
    state.SetItemsProcessed(int64_t(state.iterations()) * kTiradores);
}

// Every impact against every creature's position: the squared distance alone.
void BM_BarridoPosiciones(benchmark::State& state)
{
    Escena& e = GetEscena();
    if (!e.listo) {
        state.SkipWithError("no scene");
        return;
    }
    const float alcance = 2.0f * kRadio;
    for (auto _ : state) {
        int cerca = 0;
        for (const Vector3D& p : e.puntos)
            for (size_t k = 0; k < e.x.size(); ++k) {
                const float dx = e.x[k] - p.x, dy = e.y[k] - p.y;
                cerca += dx * dx + dy * dy <= alcance * alcance ? 1 : 0;
            }
        benchmark::DoNotOptimize(cerca);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kTiradores);
}

}  // namespace

BENCHMARK(BM_ImpactosComoMundo);
BENCHMARK(BM_ImpactosRejilla);
BENCHMARK(BM_BarridoPosiciones);

namespace {

const std::vector<ObjetivoBench> kObjetivos = {
    {"50 armed impacts among 500 creatures, every creature tested / a plain scan of the positions",
     "BM_ImpactosComoMundo", "BM_BarridoPosiciones", -1},
    {"the same answers from a grid / every creature tested", "BM_ImpactosRejilla", "BM_ImpactosComoMundo", -1},
    // Half a percent of a 40 ms tick.
    {"50 armed impacts among 500 creatures, every creature tested, <= 0.2 ms", "BM_ImpactosComoMundo", kTiempoMaximo,
     200e-6},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
