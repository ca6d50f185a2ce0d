// The soldiers' stimulus queues over one tick: 100 soldiers, each offered 20 candidate stimuli
// (random kinds, each aimed at one of 50 characters through tracked references) inserted in
// descending priority; then the behaviour replaces the front (takes it, and puts it back as
// another kind) and the senses trim each queue to its best four. Beside it, the same work on
// `std::priority_queue` over a flat array (a binary heap of the same records, ties kept in
// arrival order by a sequence number; the trim pops the best four and rebuilds).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <queue>
#include <random>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/IA/ColaEstimulos.h"
#include "ObjetivosBench.h"

namespace {

constexpr int32_t kSoldados = 100;
constexpr int32_t kCandidatos = 20;
constexpr int32_t kPersonajes = 50;
constexpr int32_t kQuedan = 4;
constexpr int32_t kTipos = 52;

struct Datos {
    std::vector<std::unique_ptr<Bicho>> personajes;
    std::vector<std::vector<Estimulo>> candidatos;  // per soldier
    int32_t prioridad[kTipos];
    Datos()
    {
        std::mt19937 azar(12345);
        for (int32_t t = 0; t < kTipos; ++t) prioridad[t] = int32_t(azar() % 16);
        for (int32_t i = 0; i < kPersonajes; ++i) personajes.push_back(std::make_unique<Bicho>());
        candidatos.resize(kSoldados);
        for (auto& lista : candidatos) {
            for (int32_t c = 0; c < kCandidatos; ++c) {
                Estimulo e;
                e.tipo = 1 + int32_t(azar() % (kTipos - 1));
                e.objetivo.SetBicho(personajes[azar() % kPersonajes].get());
                lista.push_back(e);
            }
        }
    }
    int32_t Prioridad(const Estimulo& e) const { return prioridad[e.tipo]; }
};

// Before the first stimulus of lower priority, so that equal priorities keep their arrival order.
void InsertaOrdenado(ColaEstimulos& cola, const Estimulo& e, const Datos& d)
{
    const int32_t p = d.Prioridad(e);
    IteradorCola it;
    for (it.Inicia(cola, false); !it.IsFin() && d.Prioridad(*it.Actual()) >= p; it.Siguiente()) {}
    it.InsertaAntes(e);
}

void BM_ColaEstimulos(benchmark::State& state)
{
    const Datos d;
    std::vector<ColaEstimulos> colas(kSoldados);
    for (auto _ : state) {
        for (int32_t s = 0; s < kSoldados; ++s) {
            ColaEstimulos& cola = colas[size_t(s)];
            for (const Estimulo& e : d.candidatos[size_t(s)]) InsertaOrdenado(cola, e, d);
            Estimulo frente;
            cola.ExtraeFrente(&frente);
            frente.tipo = frente.tipo % (kTipos - 1) + 1;
            InsertaOrdenado(cola, frente, d);
            IteradorCola it;
            int32_t n = 0;
            for (it.Inicia(cola, false); !it.IsFin();) {
                if (n++ < kQuedan) {
                    it.Siguiente();
                } else {
                    it.QuitaActual();
                }
            }
        }
        benchmark::DoNotOptimize(colas[0].GetFrente());
    }
    state.SetItemsProcessed(state.iterations() * kSoldados * kCandidatos);
}
BENCHMARK(BM_ColaEstimulos);

struct Entrada {
    int32_t prioridad;
    uint32_t orden;
    Estimulo estimulo;
};
struct Menor {
    bool operator()(const Entrada& a, const Entrada& b) const
    {
        return a.prioridad != b.prioridad ? a.prioridad < b.prioridad : a.orden > b.orden;
    }
};
using Monton = std::priority_queue<Entrada, std::vector<Entrada>, Menor>;

void BM_PriorityQueue(benchmark::State& state)
{
    const Datos d;
    std::vector<Monton> colas(kSoldados);
    std::vector<uint32_t> orden(kSoldados, 0);
    std::vector<Entrada> mejores;
    mejores.reserve(kQuedan);
    for (auto _ : state) {
        for (int32_t s = 0; s < kSoldados; ++s) {
            Monton& cola = colas[size_t(s)];
            uint32_t& n = orden[size_t(s)];
            for (const Estimulo& e : d.candidatos[size_t(s)]) cola.push({d.Prioridad(e), n++, e});
            Entrada frente = cola.top();
            cola.pop();
            frente.estimulo.tipo = frente.estimulo.tipo % (kTipos - 1) + 1;
            frente.prioridad = d.Prioridad(frente.estimulo);
            frente.orden = n++;
            cola.push(frente);
            mejores.clear();
            for (int32_t i = 0; i < kQuedan && !cola.empty(); ++i) {
                mejores.push_back(cola.top());
                cola.pop();
            }
            std::vector<Entrada> vacio;
            vacio.reserve(kCandidatos + kQuedan + 1);
            cola = Monton(Menor{}, std::move(vacio));
            for (Entrada& e : mejores) cola.push(e);
        }
        benchmark::DoNotOptimize(colas[0].top());
    }
    state.SetItemsProcessed(state.iterations() * kSoldados * kCandidatos);
}
BENCHMARK(BM_PriorityQueue);

const std::vector<ObjetivoBench> kObjetivos = {
    {"stimulus queues, 100 soldiers x 20 candidates / priority_queue", "BM_ColaEstimulos", "BM_PriorityQueue", 0.5},
    {"stimulus queues, 100 soldiers x 20 candidates a tick", "BM_ColaEstimulos", kTiempoMaximo, 1e-3},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
