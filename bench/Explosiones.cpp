// Ten grenade blasts over 300 creatures, each grown and applied tick by tick as the world applies it
// (every creature of the collision list given the volume test and, when the sphere touches it, the
// two line tests of the scenario's geometry, each struck once), beside a brute-force loop that grows
// the same spheres and tests every creature's cylinder without any line test. On the open floor
// every line is free, so both strike the same creatures.
#include "Juego/Armas/Explosion.h"

#include "CriaturasEnSuelo.h"
#include "ObjetivosBench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kCriaturas = 300;
constexpr int kExplosiones = 10;
constexpr float kLado = 1000.0f;
constexpr float kRadio = 10.0f;
constexpr float kAltura = 50.0f;

struct Escena : bench::CriaturasEnSuelo {
    Escena() : CriaturasEnSuelo(kCriaturas, kLado, kRadio, kAltura, 4321)
    {
        if (!listo) return;
        for (int i = 0; i < kExplosiones; ++i)
            centros.push_back({aleatorio.Siguiente(kLado), aleatorio.Siguiente(kLado), 0});
    }
    // The blasts made and run by the world until each has ended; the creatures struck.
    int ComoMundo()
    {
        for (bench::ComporCuenta& c : compors) c.golpes = 0;
        for (const Vector3D& c : centros) mundo.CreaExplosion(c, suelo, EXPLOSION_GRANADA, nullptr);
        while (!mundo.Efectos().GetExplosiones().IsVacia()) mundo.ActualizaExplosiones();
        return Golpes();
    }
    // The same spheres grown by the kind's row, every creature's cylinder tested on every applied
    // tick, each struck once per blast; no line test.
    int Fuerza()
    {
        const DatosExplosion& d = GetDatosExplosion(EXPLOSION_GRANADA);
        int golpes = 0;
        std::vector<char> golpeado(bichos.size());
        for (const Vector3D& c : centros) {
            std::fill(golpeado.begin(), golpeado.end(), 0);
            float radio = d.radioInicial;
            for (int tick = 1; tick < d.duracion; ++tick) {
                radio = std::min(radio + d.crecimiento, d.radioMaximo);
                for (size_t k = 0; k < bichos.size(); ++k) {
                    if (golpeado[k]) continue;
                    const Vector3D& p = bichos[k].GetPosicion();
                    const float dx = p.x - c.x, dy = p.y - c.y, alcance = radio + kRadio;
                    if (dx * dx + dy * dy > alcance * alcance || c.z < p.z - radio || c.z > p.z + kAltura + radio)
                        continue;
                    golpeado[k] = 1;
                    ++golpes;
                }
            }
        }
        return golpes;
    }

    std::vector<Vector3D> centros;
};

Escena& GetEscena()
{
    static Escena escena;
    return escena;
}

void BM_ExplosionesComoMundo(benchmark::State& state)
{
    Escena& e = GetEscena();
    if (!e.listo) {
        state.SkipWithError("no scene");
        return;
    }
    // The brute force must strike the creatures the world strikes.
    const int golpes = e.ComoMundo();
    if (golpes != e.Fuerza()) {
        state.SkipWithError("the brute force strikes other creatures than the world");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(e.ComoMundo());
    state.counters["golpes"] = golpes;
    state.SetItemsProcessed(int64_t(state.iterations()) * kExplosiones);
}

void BM_CilindrosSinLineas(benchmark::State& state)
{
    Escena& e = GetEscena();
    if (!e.listo) {
        state.SkipWithError("no scene");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(e.Fuerza());
    state.SetItemsProcessed(int64_t(state.iterations()) * kExplosiones);
}

}  // namespace

BENCHMARK(BM_ExplosionesComoMundo);
BENCHMARK(BM_CilindrosSinLineas);

namespace {

const std::vector<ObjetivoBench> kObjetivos = {
    {"10 grenade blasts over 300 creatures, with the volume and line tests / a brute-force cylinder loop",
     "BM_ExplosionesComoMundo", "BM_CilindrosSinLineas", -1},
    // Half a percent of a 40 ms tick, for the whole life of ten blasts.
    {"10 grenade blasts over 300 creatures, their whole lives, <= 0.2 ms", "BM_ExplosionesComoMundo", kTiempoMaximo,
     200e-6},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
