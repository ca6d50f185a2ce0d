// The wall-section builder per tick on a floor of 30 x 30 squares of 100 units, with 200 bodies
// (cylinders of radius 12) taking a small step every tick, and with only a tenth of them moving.
// Beside it, the plainest way to find the same cuts: each body's circle tested against every
// edge of the squares around it, with no occupants, sections, regions or contours kept.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/CargadorSectores.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/CreadorTramosPared.h"
#include "Juego/Mapa/VolumenColision.h"
#include "formatos/EscritorSectores.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <deque>
#include <memory>
#include <vector>

namespace {

constexpr int kCeldas = 30;
constexpr float kCelda = 100.0f;
constexpr float kLado = kCeldas * kCelda;
constexpr float kRadio = 12.0f;
constexpr int kCuerpos = 200;

struct Sucesion {
    uint32_t x = 12345;
    float Siguiente(float maximo)
    {
        x = x * 214013u + 2531011u;
        return static_cast<float>((x >> 16) & 0x7fff) / 32767.0f * maximo;
    }
};

struct Escena {
    Escena()
    {
        demo::MallaSector malla;
        for (int j = 0; j < kCeldas; ++j) {
            for (int i = 0; i < kCeldas; ++i) {
                const float x0 = i * kCelda, y0 = j * kCelda;
                demo::PoligonoSector& p =
                    malla.Anade({{x0, y0}, {x0 + kCelda, y0}, {x0 + kCelda, y0 + kCelda}, {x0, y0 + kCelda}});
                demo::PonPlano(p, 0);
                p.flags |= POLIGONO_TRANSITABLE;
            }
        }
        const std::vector<uint8_t> bytes = demo::EscribeSector(malla.Termina("B", {}));
        CargadorSectores cargador;
        if (cargador.Prepara(1) == 0 && cargador.CargaSectorDeMemoria(bytes.data(), bytes.size(), "B.SEC", 0) == 0)
            lista = cargador.TomaLista();
        g = lista ? lista->GetGeometria(0) : nullptr;
        volumen.SetCilindro(50, kRadio);
        for (int i = 0; i < kCuerpos; ++i) {
            Bicho& b = bichos.emplace_back();
            b.posicion = {s.Siguiente(kLado - 1), s.Siguiente(kLado - 1), 0};
            b.volumenColision = &volumen;
            Coloca(b);
            esqu.push_back(&b);
        }
    }
    ~Escena()
    {
        for (Bicho& b : bichos) b.volumenColision = nullptr;
    }
    PoligonoMapa* PoligonoEn(float x, float y) const
    {
        const int i = std::min(kCeldas - 1, static_cast<int>(x / kCelda));
        const int j = std::min(kCeldas - 1, static_cast<int>(y / kCelda));
        return g->GetPoligonoPorIndice(j * kCeldas + i);
    }
    void Coloca(Bicho& b) { b.poligono = PoligonoEn(b.posicion.x, b.posicion.y); }
    // Every `paso`-th body takes a small step, kept inside the floor.
    void Mueve(int paso)
    {
        for (size_t k = 0; k < bichos.size(); k += static_cast<size_t>(paso)) {
            Bicho& b = bichos[k];
            b.posicion.x = std::fmod(b.posicion.x + s.Siguiente(6.0f) - 3.0f + kLado, kLado - 1);
            b.posicion.y = std::fmod(b.posicion.y + s.Siguiente(6.0f) - 3.0f + kLado, kLado - 1);
            Coloca(b);
        }
    }
    std::unique_ptr<ListaGeometriasEscenario> lista;
    GeometriaEscenario* g = nullptr;
    VolumenColision volumen;
    std::deque<Bicho> bichos;
    std::vector<Bicho*> esqu;
    Sucesion s;
};

void Constructor(benchmark::State& state, int paso)
{
    Escena e;
    if (e.g == nullptr) {
        state.SkipWithError("the scene does not load");
        return;
    }
    CreadorTramosPared creador;
    creador.Inicializa();
    for (Bicho* b : e.esqu) creador.AnadeBicho(b);
    creador.Actualiza(e.esqu.data(), static_cast<int32_t>(e.esqu.size()));
    for (auto _ : state) {
        e.Mueve(paso);
        creador.Actualiza(e.esqu.data(), static_cast<int32_t>(e.esqu.size()));
        benchmark::DoNotOptimize(creador.GetProcesados().data());
    }
    state.SetItemsProcessed(state.iterations() * kCuerpos);
}

void BM_ConstructorTramos_TodosSeMueven(benchmark::State& state) { Constructor(state, 1); }
void BM_ConstructorTramos_UnoDeCadaDiez(benchmark::State& state) { Constructor(state, 10); }

// The cuts alone: every body against every edge of the 3 x 3 squares around it.
void BM_Referencia_CortesPorFuerzaBruta(benchmark::State& state)
{
    Escena e;
    if (e.g == nullptr) {
        state.SkipWithError("the scene does not load");
        return;
    }
    for (auto _ : state) {
        e.Mueve(1);
        int32_t cortes = 0;
        for (const Bicho& b : e.bichos) {
            const int ci = static_cast<int>(b.posicion.x / kCelda), cj = static_cast<int>(b.posicion.y / kCelda);
            for (int j = std::max(0, cj - 1); j <= std::min(kCeldas - 1, cj + 1); ++j) {
                for (int i = std::max(0, ci - 1); i <= std::min(kCeldas - 1, ci + 1); ++i) {
                    const PoligonoMapa* p = e.g->GetPoligonoPorIndice(j * kCeldas + i);
                    for (uint16_t k = 0; k < p->numTramos; ++k) {
                        const TramoPoligono& t = p->tramos[k];
                        const float ax = t.origen->x - b.posicion.x, ay = t.origen->y - b.posicion.y;
                        const float aa = t.dx * t.dx + t.dy * t.dy;
                        const float bb = 2.0f * (ax * t.dx + ay * t.dy);
                        const float cc = ax * ax + ay * ay - kRadio * kRadio;
                        const float d = bb * bb - 4.0f * aa * cc;
                        if (d < 0.0f) continue;
                        const float r = std::sqrt(d);
                        const float s0 = (-bb - r) / (2.0f * aa), s1 = (-bb + r) / (2.0f * aa);
                        cortes += (s1 >= 0.0f && s0 < 1.0f) ? (s0 > 0.0f) + (s1 < 1.0f) : 0;
                    }
                }
            }
        }
        benchmark::DoNotOptimize(cortes);
    }
    state.SetItemsProcessed(state.iterations() * kCuerpos);
}

BENCHMARK(BM_ConstructorTramos_TodosSeMueven);
BENCHMARK(BM_ConstructorTramos_UnoDeCadaDiez);
BENCHMARK(BM_Referencia_CortesPorFuerzaBruta);

}  // namespace
