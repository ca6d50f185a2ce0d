// Particle systems in particles per second (the report's figure per millisecond is this / 1000):
// the heaviest ready-made system, the boat's broad wake (2400 additive squares of about 3 x 3
// pixels at steady state), stepped, projected and drawn once per iteration onto a 640 x 480
// RGB565 frame, beside two baselines that touch the same number of pixels: memset, and a plain
// loop adding one colour with saturation (what the additive squares do, without the particles).
#include "ObjetivosBench.h"

#include "EngineGrafico/Efectos/AleatorioEfectos.h"
#include "EngineGrafico/Efectos/GEParteParticulas.h"
#include "EngineGrafico/Efectos/GEPresetsParticulas.h"
#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr int32_t kAncho = 640, kAlto = 480;

// Screen x = world x, screen y = -world y / 2 - z.
GETransformacion Camara()
{
    GETransformacion t;
    t.m0 = 1.0f;
    t.m5 = -0.5f;
    t.m7 = -0.5f;
    t.m8 = -1.0f;
    return t;
}

struct Escena {
    GESuperficieMemoria superficie;
    GELienzo lienzo;
    GEParticulasChapoteo sistema;
    GEParteParticulas parte;
    GETransformacion camara = Camara();
    ContextoVista contexto{0, 0, &camara};
    EscalaVista escala;
    OrigenVista origen;
    int64_t pixelesPorFrame = 0;

    Escena()
    {
        superficie.CreaOffscreen(kAncho, kAlto, 16, 0xF800, 0x07E0, 0x001F);
        lienzo.InicializaSuperficie(&superficie);
        ReiniciaAleatorioEfectos();
        const float centro[3] = {320.0f, -480.0f, 0.0f}, quieto[3] = {0, 0, 0};
        sistema.Crea(600, centro, quieto, 5);
        sistema.Enciende();
        parte.Crea(&sistema);
        for (int i = 0; i < 400; ++i) sistema.Actualiza();  // steady state: every particle alive
        Frame();
        pixelesPorFrame = CuentaPixeles();
    }
    void Frame()
    {
        sistema.Actualiza();
        parte.CalculaVista(0, contexto, camara.origen, 0, escala, 0);
        parte.Pinta(lienzo, 0, contexto, origen, nullptr);
    }
    // The pixels the squares of the live particles cover, as the drawing computes them.
    int64_t CuentaPixeles()
    {
        int64_t n = 0;
        const GEEmisorParticulas& e = *sistema.GetEmisor(0);
        for (uint32_t i = 0; i < e.numParticulas; ++i) {
            const GEParticula& p = e.particulas[i];
            if (!p.IsViva()) continue;
            const float medio = p.escala < 1.0f ? 0.5f : p.escala * 0.5f;
            const int32_t lado = int32_t(p.pantalla[0].x + medio) - int32_t(p.pantalla[0].x - medio);
            const int32_t alto = int32_t(p.pantalla[0].y + medio) - int32_t(p.pantalla[0].y - medio);
            n += int64_t(lado) * alto;
        }
        return n;
    }
};

Escena& E()
{
    static Escena e;
    return e;
}

void ParticulasEstela(benchmark::State& estado)
{
    Escena& e = E();
    for (auto _ : estado) {
        e.Frame();
        benchmark::ClobberMemory();
    }
    estado.SetItemsProcessed(estado.iterations() * int64_t(e.sistema.CuentaVivas()));
    estado.counters["pixeles"] = double(e.pixelesPorFrame);
}

// The baselines report the same items (particles) so their rates compare directly.
void MemsetMismosPixeles(benchmark::State& estado)
{
    Escena& e = E();
    std::vector<uint16_t> destino(size_t(e.pixelesPorFrame), 0x1234);
    for (auto _ : estado) {
        std::memset(destino.data(), 0x55, destino.size() * 2);
        benchmark::ClobberMemory();
    }
    estado.SetItemsProcessed(estado.iterations() * int64_t(e.sistema.CuentaVivas()));
}

void SumaMismosPixeles(benchmark::State& estado)
{
    Escena& e = E();
    std::vector<uint16_t> destino(size_t(e.pixelesPorFrame), 0x1234);
    for (auto _ : estado) {
        for (uint16_t& p : destino) p = static_cast<uint16_t>(SumaColor565(p, 0x0821));
        benchmark::ClobberMemory();
    }
    estado.SetItemsProcessed(estado.iterations() * int64_t(e.sistema.CuentaVivas()));
}

}  // namespace

BENCHMARK(MemsetMismosPixeles);
BENCHMARK(SumaMismosPixeles);
BENCHMARK(ParticulasEstela);

namespace {

const std::vector<ObjetivoBench> kObjetivos = {
    {"broad wake stepped and drawn / memset of its pixels", "ParticulasEstela", "MemsetMismosPixeles", -1},
    {"broad wake stepped and drawn / additive loop over its pixels", "ParticulasEstela", "SumaMismosPixeles", -1},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
