// The draw order of one layer of mutually overlapping objects (every pair overlaps on the screen,
// so the whole layer is one group): the full sort the renderer runs each frame (projection into
// the view, grouping, ordering), the grouping and ordering alone on records already projected,
// and a layer with a quarter of outline references. Beside them, std::sort of the same objects
// by a plain depth key, the order a renderer without sorting references would use.
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "EngineGrafico/Raster/GEOrdenCapa.h"

#include "ObjetivosBench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct Capa {
    GETransformacion t;
    ContextoVista contexto;
    std::vector<std::unique_ptr<GEObjetoGrafico>> objetos;
    std::vector<GEObjetoGrafico*> lista;

    // n objects in a 10 x 40 patch of ground, tall enough that every screen rectangle overlaps
    // every other; with `contornos`, every fourth one is a box instead of a cylinder.
    Capa(int32_t n, bool contornos)
    {
        const float origen[3] = {400, 300, 0};
        t.Inicializa(0x10000000, 0x2AAAAAAA, origen);
        contexto = {0x10000000, 0x2AAAAAAA, &t};
        uint32_t semilla = 12345;
        auto azar = [&semilla](float max) {
            semilla = semilla * 214013u + 2531011u;
            return float((semilla >> 16) & 0x7FFF) / 32768.0f * max;
        };
        for (int32_t i = 0; i < n; ++i) {
            auto o = std::make_unique<GEObjetoGrafico>();
            o->Inicializa();
            o->posicionReferencia[0] = azar(10.0f);
            o->posicionReferencia[1] = azar(40.0f);
            GEReferenciaOrden& r = o->GetReferencia();
            if (contornos && i % 4 == 0) {
                const float plano[4] = {0, 0, 1, -60};
                r.SetPlano(4, plano);
                Punto2D* v = r.GetVertices();
                v[0] = {-6, -2};
                v[1] = {6, -2};
                v[2] = {6, 2};
                v[3] = {-6, 2};
                o->angulo = int32_t(azar(65536.0f)) << 16;
            } else {
                r.SetPunto(8.0f, 60.0f);
            }
            lista.push_back(o.get());
            objetos.push_back(std::move(o));
        }
    }
};

void OrdenaCapaCompleta(benchmark::State& state, bool contornos)
{
    Capa capa(int32_t(state.range(0)), contornos);
    ReservaNodosDibujo reserva;
    for (auto _ : state) {
        NodoDibujo* n = OrdenaCapa(reserva, capa.lista.data(), uint32_t(capa.lista.size()), 0, capa.contexto, nullptr);
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_OrdenaCapa(benchmark::State& state) { OrdenaCapaCompleta(state, false); }
void BM_OrdenaCapaConContornos(benchmark::State& state) { OrdenaCapaCompleta(state, true); }

// Grouping and ordering only: the records are projected once, before timing.
void BM_OrdenaGruposProyectados(benchmark::State& state)
{
    Capa capa(int32_t(state.range(0)), false);
    for (GEObjetoGrafico* o : capa.lista) o->ProyectaEnVista(0, capa.contexto, nullptr);
    ReservaNodosDibujo reserva;
    for (auto _ : state) {
        reserva.Vacia();
        NodoDibujo* grupos = nullptr;
        for (GEObjetoGrafico* o : capa.lista) InsertaNodoDibujo(reserva.Toma(o), grupos, 0);
        OrdenaGruposDibujo(grupos, 0);
        benchmark::DoNotOptimize(grupos);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The baseline: the same objects sorted by their depth along the view (farthest first).
void BM_StdSortProfundidad(benchmark::State& state)
{
    Capa capa(int32_t(state.range(0)), false);
    std::vector<GEObjetoGrafico*> orden;
    const GETransformacion& t = capa.t;
    for (auto _ : state) {
        orden = capa.lista;
        std::sort(orden.begin(), orden.end(), [&t](const GEObjetoGrafico* a, const GEObjetoGrafico* b) {
            return t.Profundidad(a->posicionReferencia) > t.Profundidad(b->posicionReferencia);
        });
        benchmark::DoNotOptimize(orden.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_OrdenaCapa)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OrdenaCapaConContornos)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OrdenaGruposProyectados)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StdSortProfundidad)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

namespace {

const std::vector<ObjetivoBench> kObjetivos = {
    {"draw order of a layer, 1,000 overlapping objects", "BM_OrdenaCapa/1000", kTiempoMaximo, 0.5e-3},
    {"the same / std::sort of the objects by depth", "BM_OrdenaCapa/1000", "BM_StdSortProfundidad/1000", -1},
    {"1,000 overlapping objects, a quarter of them outlines", "BM_OrdenaCapaConContornos/1000", kTiempoMaximo, -1},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
