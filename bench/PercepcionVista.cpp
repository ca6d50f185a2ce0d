// The visions of 100 soldiers against 200 characters, per tick: soldiers and characters scattered
// over a square of 3000 units of one scene, the characters walking one step of 4 units a tick
// along their headings and bouncing off the sides; each soldier's vision looks 700 units ahead
// over a wedge of 90 degrees.
//
// BM_Visiones ticks every vision as the world does (`VistaTriangular::Actualiza`: the seen lists
// aged every tick, a scan on every second tick over the presence grid's cells under the view
// area), with the grid refilled every tick. BM_TodosLosPares is the brute-force baseline of the
// same questions: every soldier judges every character every tick with the same rules
// (`IsBichoVisto`) after computing its bands and area.
//
// At start-up both sides are compared: after one scan of every vision, its list holds exactly the
// characters the brute force sees; the program says so, or says how many differ. The goal is 2 ms
// a tick.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/RejillasColisionEscena.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Percepcion/LineasVista.h"
#include "Juego/Percepcion/VistaTriangular.h"
#include "ObjetivosBench.h"

namespace {

constexpr int32_t kSoldados = 100;
constexpr int32_t kPersonajes = 200;
constexpr float kLado = 3000.0f;
constexpr float kPaso = 4.0f;
constexpr uint32_t kCategoria = 0x2;

// The plain floor lets every sight line through; nothing blocks.
class EntornoLibre : public EntornoLineasVista {
public:
    bool IsGeometriaLibre(PoligonoMapa* p, const Vector3D&, const Vector3D&) override { return p != nullptr; }
    bool AlgunOcluyente(bool (*)(Bicho*, const void*), const void*) override { return false; }
    int32_t GetNumVolumenesEspeciales() override { return 0; }
};

class Escena {
public:
    Escena()
    {
        InstalacionJuego::PublicaMundo(&mundo);
        PonEntornoLineasVista(&entorno);
        PonPropio(geometria.rejillaColision2, CreaRejillaColision(0.0f, 0.0f, kLado, kLado), &LiberaRejillaColision);
        suelo.geometria = &geometria;
        std::mt19937 azar(98);
        std::uniform_real_distribution<float> pos(0.0f, kLado), rumbo(0.0f, 6.2831853f);
        for (int32_t i = 0; i < kSoldados + kPersonajes; ++i) {
            auto b = std::make_unique<Bicho>();
            b->SetNombre(("b" + std::to_string(i)).c_str());
            b->PonPosicion({pos(azar), pos(azar), 0.0f});
            const float a = rumbo(azar);
            b->SetAngulo(uint32_t(int64_t(double(a) * 683565275.576)));
            b->SetPoligono(&suelo);
            b->SetEstadoFisico(FST_ANDANDO);
            // The soldiers look for the characters' category, which they do not carry.
            b->SetEstado(PALABRA_CRIATURA, i < kSoldados ? 0u : kCategoria);
            pasos.push_back({kPaso * std::cos(a), kPaso * std::sin(a)});
            bichos.push_back(std::move(b));
        }
        for (int32_t i = 0; i < kSoldados; ++i) {
            auto v = std::make_unique<VistaTriangular>();
            v->Lee(nullptr, bichos[size_t(i)].get());
            v->SetAmplitud(0x40000000u);
            v->mascaraObjetivos = kCategoria;
            visiones.push_back(std::move(v));
        }
    }
    ~Escena()
    {
        visiones.clear();
        bichos.clear();
        PonEntornoLineasVista(nullptr);
        InstalacionJuego::PublicaMundo(nullptr);
    }
    // The characters walk one step; the presence grid is refilled as the world does every tick.
    void Mueve()
    {
        for (int32_t i = kSoldados; i < kSoldados + kPersonajes; ++i) {
            Bicho& b = *bichos[size_t(i)];
            Vector3D p = b.GetPosicion();
            Punto2D& d = pasos[size_t(i)];
            if (p.x + d.x < 0.0f || p.x + d.x > kLado) d.x = -d.x;
            if (p.y + d.y < 0.0f || p.y + d.y > kLado) d.y = -d.y;
            b.PonPosicion({p.x + d.x, p.y + d.y, 0.0f});
        }
        geometria.rejillaColision2->Vacia();
        for (auto& b : bichos) geometria.rejillaColision2->AnadeBicho(b.get());
    }
    void Visiones()
    {
        for (auto& v : visiones) v->Actualiza();
    }
    // What the brute force sees: soldier by soldier, the characters in order.
    int32_t TodosLosPares(std::vector<std::set<const Bicho*>>* vistos)
    {
        int32_t n = 0;
        for (int32_t i = 0; i < kSoldados; ++i) {
            VistaTriangular& v = *visiones[size_t(i)];
            PosOjos ojo;
            v.GetPosOjos(ojo);
            v.CalculaAlcances();
            v.CalculaArea(ojo);
            for (int32_t j = kSoldados; j < kSoldados + kPersonajes; ++j) {
                Bicho* b = bichos[size_t(j)].get();
                if (v.VeBicho(b, ojo)) {
                    ++n;
                    if (vistos) (*vistos)[size_t(i)].insert(b);
                }
            }
        }
        return n;
    }

    Mundo mundo;
    EntornoLibre entorno;
    GeometriaEscenario geometria;
    PoligonoMapa suelo;
    std::vector<std::unique_ptr<Bicho>> bichos;
    std::vector<Punto2D> pasos;
    std::vector<std::unique_ptr<VistaTriangular>> visiones;
};

Escena& GetEscena()
{
    static Escena* e = [] {
        auto* nueva = new Escena;
        nueva->Mueve();
        // Two ticks: every vision scans once, with the characters standing still.
        nueva->Visiones();
        nueva->Visiones();
        std::vector<std::set<const Bicho*>> fuerza(kSoldados);
        const int32_t pares = nueva->TodosLosPares(&fuerza);
        int32_t diferencias = 0;
        for (int32_t i = 0; i < kSoldados; ++i) {
            std::set<const Bicho*> lista;
            const ListaVistos& l = nueva->visiones[size_t(i)]->GetBichosVistos();
            for (int32_t k = 0; k < l.GetCuenta(); ++k) lista.insert(l[k].bicho.Get());
            if (lista != fuerza[size_t(i)]) ++diferencias;
        }
        if (diferencias == 0)
            std::printf("check: both sides agree: %d pairs seen by %d soldiers\n", pares, kSoldados);
        else
            std::printf("check: THE TWO SIDES DIFFER for %d soldiers\n", diferencias);
        return nueva;
    }();
    return *e;
}

void BM_Visiones(benchmark::State& state)
{
    Escena& e = GetEscena();
    for (auto _ : state) {
        e.Mueve();
        e.Visiones();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kSoldados);
}
BENCHMARK(BM_Visiones)->Unit(benchmark::kMicrosecond);

// Baseline: every soldier asks about every character every tick.
void BM_TodosLosPares(benchmark::State& state)
{
    Escena& e = GetEscena();
    for (auto _ : state) {
        e.Mueve();
        benchmark::DoNotOptimize(e.TodosLosPares(nullptr));
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kSoldados);
}
BENCHMARK(BM_TodosLosPares)->Unit(benchmark::kMicrosecond);

const std::vector<ObjetivoBench> kObjetivos = {
    {"100 visions against 200 characters, a tick, <= 2 ms", "BM_Visiones", kTiempoMaximo, 0.002},
    {"visions / all pairs", "BM_Visiones", "BM_TodosLosPares", -1},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
