// The node pool and the pooled list against the heap and std::list, side by side in one run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <list>
#include <vector>

#include "base/CLista.h"
#include "base/CPoolMemoria.h"

namespace {

constexpr int N = 1000;

void BM_PoolPideLibera(benchmark::State& state)
{
    CPoolMemoria pool;
    pool.Inicializa(24, 4000);
    std::vector<void*> e(N);
    for (auto _ : state) {
        for (int i = 0; i < N; ++i) e[i] = pool.Pide();
        for (int i = 0; i < N; ++i) pool.Libera(e[i]);
        benchmark::DoNotOptimize(e.data());
    }
    state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(BM_PoolPideLibera);

void BM_HeapNewDelete(benchmark::State& state)
{
    struct Nodo {
        void* a;
        void* b;
        uintptr_t v;
    };
    std::vector<Nodo*> e(N);
    for (auto _ : state) {
        for (int i = 0; i < N; ++i) e[i] = new Nodo{};
        for (int i = 0; i < N; ++i) delete e[i];
        benchmark::DoNotOptimize(e.data());
    }
    state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(BM_HeapNewDelete);

void BM_CListaLlenaRecorreVacia(benchmark::State& state)
{
    AseguraPoolNodos();
    CLista<int> lista;
    for (auto _ : state) {
        for (int i = 0; i < N; ++i) lista.Anade(i);
        int64_t suma = 0;
        CIteradorLista<int> it;
        for (it.Inicia(&lista, true); !it.IsFinal(); it.Avanza()) suma += it.Actual();
        it.Termina();
        lista.Vacia();
        benchmark::DoNotOptimize(suma);
    }
    state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(BM_CListaLlenaRecorreVacia);

void BM_StdListLlenaRecorreVacia(benchmark::State& state)
{
    std::list<int> lista;
    for (auto _ : state) {
        for (int i = 0; i < N; ++i) lista.push_back(i);
        int64_t suma = 0;
        for (int v : lista) suma += v;
        lista.clear();
        benchmark::DoNotOptimize(suma);
    }
    state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(BM_StdListLlenaRecorreVacia);

}  // namespace
