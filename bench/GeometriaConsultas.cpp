// The scene's most asked questions beside the brute-force answer over the same polygons:
// - the floor under a point on a generated scene of 5000 polygons (a 100 x 50 mesh of quads on
//   terraced ground, less one, and a deck over it), through the polygon grid and by a scan of
//   every polygon with the same rule;
// - lines of sight on the demo map, 100 soldiers each looking at 10 targets, through the grid
//   walk and by testing every polygon of the scene against each line.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "Juego/Geometria/CargadorSectores.h"
#include "Juego/Geometria/ConsultaLinea.h"
#include "formatos/EscritorSectores.h"
#include "formatos/GeometriaDemo.h"

namespace {

constexpr int kColumnas = 100, kFilas = 50;
constexpr float kLado = 40.0f;

demo::SectorDescrito Malla()
{
    demo::MallaSector malla;
    for (int f = 0; f < kFilas; ++f)
        for (int c = 0; c < kColumnas; ++c) {
            if (c == 0 && f == 0) continue;
            const float x = float(c) * kLado, y = float(f) * kLado;
            demo::PoligonoSector& p = malla.Anade({{x, y}, {x + kLado, y}, {x + kLado, y + kLado}, {x, y + kLado}});
            demo::PonPlano(p, float(((c / 7) + (f / 5)) % 4) * 30.0f);
            p.flags |= 1;
        }
    demo::PoligonoSector& puente = malla.Anade({{400, 400}, {800, 400}, {800, 440}, {400, 440}}, true);
    demo::PonPlano(puente, 120.0f);
    puente.flags |= 1;
    return malla.Termina("BANCO", {"ZONA"});
}

std::unique_ptr<ListaGeometriasEscenario> Carga(const demo::SectorDescrito& sector)
{
    const std::vector<uint8_t> bytes = demo::EscribeSector(sector);
    CargadorSectores cargador;
    if (cargador.Prepara(1) != 0 || cargador.CargaSectorDeMemoria(bytes.data(), bytes.size(), "BANCO", 0) != 0)
        return nullptr;
    cargador.MarcaPoligonosCubiertos();
    return cargador.TomaLista();
}

// Points over the whole mesh at heights from -10 to 130.
std::vector<Vector3D> Puntos(size_t n)
{
    std::mt19937 azar(12345);
    std::uniform_real_distribution<float> x(0.0f, kColumnas * kLado), y(0.0f, kFilas * kLado), z(-10.0f, 130.0f);
    std::vector<Vector3D> puntos(n);
    for (Vector3D& p : puntos) p = {x(azar), y(azar), z(azar)};
    return puntos;
}

// The floor rule over every polygon of the scene.
PoligonoMapa* BajoPuntoBarrido(const GeometriaEscenario& g, float x, float y, float z)
{
    float mejor = 1.0001e8f;
    PoligonoMapa* resultado = nullptr;
    for (uint32_t i = 0; i < g.GetNumPoligonosTotal() && mejor > 0.1f; ++i) {
        PoligonoMapa* p = g.GetPoligonoPorIndice(int32_t(i));
        if (!p->ContienePunto(x, y)) continue;
        const float d = z - p->GetAlturaEn(x, y);
        if (d > -0.1f && d < mejor) mejor = d, resultado = p;
    }
    return resultado;
}

void BM_PoligonoBajoPunto_Rejilla(benchmark::State& estado)
{
    auto lista = Carga(Malla());
    const GeometriaEscenario& g = *lista->GetGeometria(0);
    const std::vector<Vector3D> puntos = Puntos(4096);
    size_t i = 0;
    for (auto _ : estado) {
        const Vector3D& p = puntos[i++ & 4095];
        benchmark::DoNotOptimize(g.GetPoligonoBajoPunto(p.x, p.y, p.z));
    }
    estado.SetItemsProcessed(int64_t(estado.iterations()));
}

void BM_PoligonoBajoPunto_Barrido(benchmark::State& estado)
{
    auto lista = Carga(Malla());
    const GeometriaEscenario& g = *lista->GetGeometria(0);
    const std::vector<Vector3D> puntos = Puntos(4096);
    size_t i = 0;
    for (auto _ : estado) {
        const Vector3D& p = puntos[i++ & 4095];
        benchmark::DoNotOptimize(BajoPuntoBarrido(g, p.x, p.y, p.z));
    }
    estado.SetItemsProcessed(int64_t(estado.iterations()));
}

// 100 soldiers at eye height on the demo map's floor, and 10 targets each.
struct Escena {
    std::unique_ptr<ListaGeometriasEscenario> lista;
    std::vector<Vector3D> soldados, objetivos;
};

Escena Demo()
{
    Escena e;
    e.lista = Carga(demo::SectorDemoExterior());
    GeometriaEscenario& g = *e.lista->GetGeometria(0);
    std::mt19937 azar(777);
    std::uniform_real_distribution<float> x(10.0f, 3060.0f), y(10.0f, 2040.0f);
    const auto Punto = [&]() {
        for (;;) {
            const float px = x(azar), py = y(azar);
            PoligonoMapa* p = g.GetPoligonoBajoPunto(px, py, 1000.0f);
            if (p && p->IsTransitable()) return Vector3D{px, py, p->GetAlturaEn(px, py) + 18.0f};
        }
    };
    for (int i = 0; i < 100; ++i) e.soldados.push_back(Punto());
    for (int i = 0; i < 1000; ++i) e.objetivos.push_back(Punto());
    return e;
}

void BM_LineasVision100x10_Rejilla(benchmark::State& estado)
{
    Escena e = Demo();
    GeometriaEscenario& g = *e.lista->GetGeometria(0);
    int64_t libres = 0;
    for (auto _ : estado) {
        libres = 0;
        for (size_t s = 0; s < 100; ++s)
            for (size_t k = 0; k < 10; ++k) libres += g.IsLineaVisionLibre(e.soldados[s], e.objetivos[s * 10 + k]);
        benchmark::DoNotOptimize(libres);
    }
    estado.counters["libres"] = double(libres);
    estado.SetItemsProcessed(int64_t(estado.iterations()) * 1000);
}

void BM_LineasVision100x10_Barrido(benchmark::State& estado)
{
    Escena e = Demo();
    GeometriaEscenario& g = *e.lista->GetGeometria(0);
    std::vector<PoligonoMapa*> todos;
    for (uint32_t i = 0; i < g.GetNumPoligonosTotal(); ++i) todos.push_back(g.GetPoligonoPorIndice(int32_t(i)));
    int64_t libres = 0;
    for (auto _ : estado) {
        libres = 0;
        for (size_t s = 0; s < 100; ++s)
            for (size_t k = 0; k < 10; ++k) {
                const Vector3D& a = e.soldados[s];
                const Vector3D& b = e.objetivos[s * 10 + k];
                ConsultaLinea q;
                q.flags = LINEA_OCLUSORES;
                q.inicio = a;
                q.delta = {b.x - a.x, b.y - a.y, b.z - a.z};
                q.celda = todos.data();
                q.cuenta = int32_t(todos.size());
                g.IntersectaCelda(q);
                libres += !q.tramo && !q.poligono;
            }
        benchmark::DoNotOptimize(libres);
    }
    estado.counters["libres"] = double(libres);
    estado.SetItemsProcessed(int64_t(estado.iterations()) * 1000);
}

BENCHMARK(BM_PoligonoBajoPunto_Rejilla);
BENCHMARK(BM_PoligonoBajoPunto_Barrido);
BENCHMARK(BM_LineasVision100x10_Rejilla)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LineasVision100x10_Barrido)->Unit(benchmark::kMicrosecond);

}  // namespace
