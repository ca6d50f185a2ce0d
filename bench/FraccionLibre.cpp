// What stands beyond a crossing: the pedestrian's `FraccionLibre` visits every creature of the
// world (and the solid volume of each) to find how much of a step past a passage is free. Here
// with 10, 100 and 1,000 creatures spread over a scene of 2,000 by 2,000, the step 40 long across
// the middle; beside it, the same question asked of a uniform grid of 50-unit cells holding the
// same creatures, which visits only the cells the step's swept band touches.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/CargadorSectores.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/SegmentosVolumen.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Mundo/ListasMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "base/GeneradorAleatorio.h"
#include "formatos/EscritorSectores.h"

namespace {

constexpr float kLado = 2000.0f;
constexpr float kRadio = 12.0f;
constexpr float kCelda = 50.0f;
constexpr int kCeldas = static_cast<int>(kLado / kCelda);
const Punto2D kInicio{990.0f, 1000.0f};
const Punto2D kPaso{40.0f, 0.0f};

std::unique_ptr<ListaGeometriasEscenario> Escena()
{
    demo::MallaSector malla;
    demo::PoligonoSector& p = malla.Anade({{0, 0}, {kLado, 0}, {kLado, kLado}, {0, kLado}});
    demo::PonPlano(p, 0.0f);
    p.flags |= POLIGONO_TRANSITABLE;
    const std::vector<uint8_t> bytes = demo::EscribeSector(malla.Termina("BANCO", {"ZONA"}));
    CargadorSectores cargador;
    if (cargador.Prepara(1) != 0 || cargador.CargaSectorDeMemoria(bytes.data(), bytes.size(), "BANCO.SEC", 0) != 0)
        return nullptr;
    return cargador.TomaLista();
}

// The world's creatures: a walker at the crossing and `n` others scattered over the scene, away
// from the step (so that every one is visited and none ends the search early).
struct Mundo_ {
    explicit Mundo_(int n)
    {
        lista = Escena();
        if (!lista) return;
        suelo = lista->GetGeometria(0)->GetPoligonoPorIndice(0);
        anterior = g_Mundo;
        InstalacionJuego::PublicaMundo(&mundo);
        Pon(yo, kInicio.x, kInicio.y);
        motor.SetBicho(&yo);
        GeneradorAleatorio azar;
        azar.Siembra("FraccionLibre");
        for (int i = 0; i < n; ++i) {
            otros.push_back(std::make_unique<Bicho>());
            Bicho& b = *otros.back();
            float x = 0.0f, y = 0.0f;
            do {
                x = static_cast<float>(azar.Siguiente() % 20000) * 0.1f;
                y = static_cast<float>(azar.Siguiente() % 20000) * 0.1f;
            } while (std::fabs(y - kInicio.y) < 3.0f * kRadio);
            Pon(b, x, y);
        }
        for (auto& b : otros) mundo.Listas().GetBichos().lista.Anade(b.get());
        mundo.Listas().GetBichos().lista.Anade(&yo);
    }
    ~Mundo_()
    {
        mundo.Listas().GetBichos().lista.Vacia();
        if (lista) InstalacionJuego::PublicaMundo(anterior);
    }
    void Pon(Bicho& b, float x, float y)
    {
        auto* v = new VolumenColision;
        v->SetCilindro(44.0f, kRadio);
        b.SetVolumenColision(v);
        b.PonPosicion({x, y, 0.0f});
        b.SetPoligono(suelo);
    }
    std::unique_ptr<ListaGeometriasEscenario> lista;
    PoligonoMapa* suelo = nullptr;
    Mundo mundo;
    Mundo* anterior = nullptr;
    Bicho yo;
    MotorPeaton motor;
    std::vector<std::unique_ptr<Bicho>> otros;
};

// The grid baseline: creature centres by cell; the query walks the cells the step's band (the
// step widened by the radius) covers and cuts each circle met with the step.
struct Rejilla {
    explicit Rejilla(const std::vector<std::unique_ptr<Bicho>>& bichos) : celdas(static_cast<size_t>(kCeldas * kCeldas))
    {
        for (const auto& b : bichos) {
            const Vector3D& p = b->GetPosicion();
            const int cx = std::clamp(static_cast<int>(p.x / kCelda), 0, kCeldas - 1);
            const int cy = std::clamp(static_cast<int>(p.y / kCelda), 0, kCeldas - 1);
            celdas[static_cast<size_t>(cy * kCeldas + cx)].push_back(Punto2D{p.x, p.y});
        }
    }
    float Libre(Punto2D inicio, Punto2D paso) const
    {
        const float x0 = std::min(inicio.x, inicio.x + paso.x) - kRadio;
        const float x1 = std::max(inicio.x, inicio.x + paso.x) + kRadio;
        const float y0 = std::min(inicio.y, inicio.y + paso.y) - kRadio;
        const float y1 = std::max(inicio.y, inicio.y + paso.y) + kRadio;
        const float a = paso.x * paso.x + paso.y * paso.y;
        float menor = 1.0f;
        for (int cy = std::max(0, static_cast<int>(y0 / kCelda)); cy <= std::min(kCeldas - 1, int(y1 / kCelda)); ++cy)
            for (int cx = std::max(0, static_cast<int>(x0 / kCelda)); cx <= std::min(kCeldas - 1, int(x1 / kCelda));
                 ++cx)
                for (const Punto2D& c : celdas[static_cast<size_t>(cy * kCeldas + cx)]) {
                    const float fx = inicio.x - c.x, fy = inicio.y - c.y;
                    const float b = fx * paso.x + fy * paso.y;
                    const float cc = fx * fx + fy * fy - kRadio * kRadio;
                    const float d = b * b - a * cc;
                    if (d < 0.0f || a == 0.0f) continue;
                    const float t = cc <= 0.0f ? 0.0f : (-b - std::sqrt(d)) / a;
                    if (t >= 0.0f && t < menor) menor = t;
                }
        return menor;
    }
    std::vector<std::vector<Punto2D>> celdas;
};

void BM_FraccionLibre_TodosLosBichos(benchmark::State& estado)
{
    Mundo_ m(static_cast<int>(estado.range(0)));
    if (!m.lista) return estado.SkipWithError("the scene did not load");
    Desplazamiento paso{};
    paso.destino = {kInicio.x + kPaso.x, kInicio.y, 0.0f};
    paso.poligono = m.suelo;
    m.motor.SetPosReferencia({kInicio.x, kInicio.y, 0.0f});
    for (auto _ : estado) benchmark::DoNotOptimize(m.motor.FraccionLibre(paso, kPaso));
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(BM_FraccionLibre_TodosLosBichos)->Arg(10)->Arg(100)->Arg(1000);

void BM_FraccionLibre_RejillaUniforme(benchmark::State& estado)
{
    Mundo_ m(static_cast<int>(estado.range(0)));
    if (!m.lista) return estado.SkipWithError("the scene did not load");
    const Rejilla rejilla(m.otros);
    for (auto _ : estado) benchmark::DoNotOptimize(rejilla.Libre(kInicio, kPaso));
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(BM_FraccionLibre_RejillaUniforme)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
