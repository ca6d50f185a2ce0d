// The mine detector's sweep, run on every tick of a walk with the detector out: it visits every
// entity of the world's list and tells the mines within reach. Here the world holds 10, 100 or
// 1,000 mines spread over a 4,000-unit square, and the character walks across it. Beside it, the
// same mines kept in a uniform grid of 200-unit cells, where a lookup visits only the cells the
// detector's radius touches (the least a sweep that must find every mine in reach can cost).
// Both count the mines they find; the counter "minas" is how many were in reach per tick.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Personajes/AUDetectarExplosivos.h"
#include "base/CLista.h"
#include "base/CPoolMemoria.h"

namespace {

constexpr float kLado = 4000.0f;
constexpr float kRadio = 150.0f;
constexpr float kCelda = 200.0f;
constexpr int32_t kCeldas = int32_t(kLado / kCelda);
constexpr int32_t kPasos = 64;  // the walk's positions, one per tick

struct Campo {
    std::vector<std::unique_ptr<Bicho>> minas;
    std::vector<std::array<int32_t, 8>> datos;
    CLista<Bicho*> lista;
    std::vector<std::vector<Bicho*>> rejilla;
    Bicho personaje;

    explicit Campo(int32_t n) : datos(size_t(n)), rejilla(size_t(kCeldas * kCeldas))
    {
        InicializaPools();
        uint32_t semilla = 12345;
        auto azar = [&semilla] {
            semilla = semilla * 1664525u + 1013904223u;
            return float(semilla >> 8) / float(1u << 24);
        };
        for (int32_t i = 0; i < n; ++i) {
            auto m = std::make_unique<Bicho>();
            datos[size_t(i)].fill(0);
            m->SetTipoCompor(39, datos[size_t(i)].data());
            m->PonPosicion({azar() * kLado, azar() * kLado, 0.0f});
            lista.Anade(m.get());
            const Vector3D& p = m->GetPosicion();
            rejilla[size_t(Celda(p.y) * kCeldas + Celda(p.x))].push_back(m.get());
            minas.push_back(std::move(m));
        }
        personaje.SetTipoCompor(0, nullptr);
    }
    ~Campo() { lista.Vacia(); }
    static int32_t Celda(float v)
    {
        const int32_t c = int32_t(v / kCelda);
        return c < 0 ? 0 : (c >= kCeldas ? kCeldas - 1 : c);
    }
    void Coloca(int32_t paso)
    {
        const float t = float(paso) / float(kPasos);
        personaje.PonPosicion({t * kLado, 0.5f * kLado, 0.0f});
    }
    int32_t BuscaEnRejilla(float radioCuadrado)
    {
        const Vector3D& p = personaje.GetPosicion();
        int32_t encontradas = 0;
        for (int32_t cy = Celda(p.y - kRadio); cy <= Celda(p.y + kRadio); ++cy)
            for (int32_t cx = Celda(p.x - kRadio); cx <= Celda(p.x + kRadio); ++cx)
                for (Bicho* m : rejilla[size_t(cy * kCeldas + cx)])
                    if (DistanciaCuadDentroDeRadio(&personaje, m) < radioCuadrado) {
                        m->RecibeEvento(AUDetectarExplosivos::EVENTO_DETECTADA, nullptr);
                        ++encontradas;
                    }
        return encontradas;
    }
};

void BM_BarridoDetector(benchmark::State& state)
{
    Campo campo(int32_t(state.range(0)));
    const float r2 = kRadio * kRadio;
    int64_t encontradas = 0, ticks = 0;
    int32_t paso = 0;
    for (auto _ : state) {
        campo.Coloca(paso++ % kPasos);
        encontradas += AUDetectarExplosivos::Barre(&campo.personaje, r2, campo.lista);
        ++ticks;
    }
    state.counters["minas"] = double(encontradas) / double(ticks);
}

void BM_RejillaUniforme(benchmark::State& state)
{
    Campo campo(int32_t(state.range(0)));
    const float r2 = kRadio * kRadio;
    int64_t encontradas = 0, ticks = 0;
    int32_t paso = 0;
    for (auto _ : state) {
        campo.Coloca(paso++ % kPasos);
        encontradas += campo.BuscaEnRejilla(r2);
        ++ticks;
    }
    state.counters["minas"] = double(encontradas) / double(ticks);
}

BENCHMARK(BM_BarridoDetector)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_RejillaUniforme)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
