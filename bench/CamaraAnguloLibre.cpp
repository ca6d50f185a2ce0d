// The search for a free camera turn at its worst case, on the demo's outdoor map: a spot inside the wall band
// that no direction sees, so every one of the 324 turns is tried. Beside it:
// - the brute force: every turn's sight test made, then the first free one taken;
// - the 18 distinct directions: turns 20 degrees apart repeat after 18 steps (to within a few
//   units of binary angle), so testing each direction once answers the same at an 18th of the
//   rays. It is kept for comparison only: its turns differ from the searched ones by those units.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include "ObjetivosBench.h"
#include <memory>
#include <vector>

#include "Juego/Geometria/CargadorSectores.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "formatos/EscritorSectores.h"
#include "formatos/GeometriaDemo.h"

namespace {

constexpr uint32_t k40Grados = 0x1C71C71Cu;

// The demo's outdoor map, read as the game reads it.
struct Demo {
    std::unique_ptr<ListaGeometriasEscenario> lista;
    GeometriaEscenario* geometria = nullptr;
    PosMundo cerrado;
    Demo()
    {
        const std::vector<uint8_t> bytes = demo::EscribeSector(demo::SectorDemoExterior());
        CargadorSectores cargador;
        if (cargador.Prepara(1) != 0 || cargador.CargaSectorDeMemoria(bytes.data(), bytes.size(), "DEMO", 0) != 0) {
            std::fprintf(stderr, "the demo map does not load\n");
            std::exit(1);
        }
        cargador.MarcaPoligonosCubiertos();
        lista = cargador.TomaLista();
        geometria = lista->GetGeometria(0);
        cerrado = {200.0f, 300.0f, 0.0f, geometria->GetPoligonoBajoPunto(200.0f, 300.0f, 10000.0f)};
        uint32_t giro = 0, inclinacion = 0;
        if (!cerrado.poligono || BuscaAnguloLibre(cerrado, 0, k40Grados, giro, inclinacion) != kIntentosAnguloLibre ||
            giro != 0) {
            std::fprintf(stderr, "the spot in the wall band is seen from somewhere: not the worst case\n");
            std::exit(1);
        }
    }
};

Demo& LaDemo()
{
    static Demo demo;
    return demo;
}

bool Libre(const Demo& d, uint32_t giro)
{
    return d.geometria->IntersectaRayoAngulo(Vector3D{d.cerrado.x, d.cerrado.y, d.cerrado.z}, giro, k40Grados,
                                             d.cerrado.poligono, nullptr, nullptr, nullptr);
}

void BM_BuscaAnguloLibre(benchmark::State& estado)
{
    Demo& d = LaDemo();
    for (auto _ : estado) {
        uint32_t giro = 0, inclinacion = 0;
        benchmark::DoNotOptimize(BuscaAnguloLibre(d.cerrado, 0x10000000u, k40Grados, giro, inclinacion));
        benchmark::DoNotOptimize(giro);
    }
    estado.SetItemsProcessed(estado.iterations() * kIntentosAnguloLibre);
}
BENCHMARK(BM_BuscaAnguloLibre);

void BM_FuerzaBruta(benchmark::State& estado)
{
    Demo& d = LaDemo();
    for (auto _ : estado) {
        std::array<bool, kIntentosAnguloLibre> libres{};
        for (int32_t i = 0; i < kIntentosAnguloLibre; ++i)
            libres[size_t(i)] = Libre(d, GiroIntentoAnguloLibre(0x10000000u, i));
        int32_t primero = -1;
        for (int32_t i = 0; i < kIntentosAnguloLibre && primero < 0; ++i)
            if (libres[size_t(i)]) primero = i;
        benchmark::DoNotOptimize(primero);
    }
    estado.SetItemsProcessed(estado.iterations() * kIntentosAnguloLibre);
}
BENCHMARK(BM_FuerzaBruta);

void BM_DieciochoDirecciones(benchmark::State& estado)
{
    Demo& d = LaDemo();
    for (auto _ : estado) {
        int32_t primero = -1;
        for (int32_t i = 0; i < 18 && primero < 0; ++i)
            if (Libre(d, GiroIntentoAnguloLibre(0x10000000u, i))) primero = i;
        benchmark::DoNotOptimize(primero);
    }
    estado.SetItemsProcessed(estado.iterations() * kIntentosAnguloLibre);
}
BENCHMARK(BM_DieciochoDirecciones);

const std::vector<ObjetivoBench> kObjetivos = {
    {"the search beside the brute force over the same 324 turns", "BM_BuscaAnguloLibre", "BM_FuerzaBruta", 0.9},
    {"the search beside one test per distinct direction (comparison only)", "BM_BuscaAnguloLibre",
     "BM_DieciochoDirecciones", -1.0},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
