// The world's contact pass between the moved and the still bodies: 300 bodies that moved this tick
// and 300 that did not, cylinders of radius 10 to 30 and height 60 scattered over a square of 2000
// units, the moved ones walking one step of 4 units per tick along their own headings and bouncing
// off the square's sides.
//
// BM_PasadaPorPares runs the world's pass itself (`ControlAtropello::Actualiza`): every moved body
// is tested against every later moved body and every still body, as the pass does. BM_RejillaUniforme
// is the same set of tests through a uniform grid of 64-unit cells rebuilt every tick: each moved
// body is tested only against the bodies entered in the cells within reach of it (its radius plus
// the largest radius), each pair once.
//
// At start-up both sides are run over some ticks: the contacts must be the same; the program says
// so, or says where they differ. The goal is the world's tick of 40 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/PruebasVolumenes.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Mundo/ControlAtropello.h"
#include "ObjetivosBench.h"

namespace {

constexpr int32_t kMovidos = 300;
constexpr int32_t kQuietos = 300;
constexpr float kLado = 2000.0f;
constexpr float kPaso = 4.0f;
constexpr float kRadioMax = 30.0f;
constexpr float kCelda = 64.0f;
constexpr int32_t kTicksComprobados = 50;
constexpr int32_t kCeldas = int32_t(kLado / kCelda) + 1;  // per side

// A body that counts the contacts it is told of.
class Cuerpo : public Bicho {
public:
    void RecibeEvento(int32_t codigo, void* otro) override
    {
        if (codigo == EVENTO_CONTACTO) tocados.push_back(static_cast<Bicho*>(otro));
    }
    std::vector<Bicho*> tocados;
    float dx = 0.0f, dy = 0.0f;
    int32_t indice = 0;
};

class Mundo600 : public EntornoContactos {
public:
    Mundo600()
    {
        std::mt19937 azar(85);
        std::uniform_real_distribution<float> pos(0.0f, kLado), radio(10.0f, kRadioMax), rumbo(0.0f, 6.2831853f);
        for (int32_t i = 0; i < kMovidos + kQuietos; ++i) {
            auto c = std::make_unique<Cuerpo>();
            c->indice = i;
            c->SetTipoColision(COLISION_OTRO);
            c->SetEscenario(0);
            c->SetPoligono(&suelo);
            c->PonPosicion({pos(azar), pos(azar), 0.0f});
            auto* v = new Cilindro;
            v->SetCilindro(60.0f, radio(azar));
            c->SetVolumenColision(v);
            if (i < kMovidos) {
                const float a = rumbo(azar);
                c->dx = kPaso * std::cos(a), c->dy = kPaso * std::sin(a);
            }
            cuerpos.push_back(std::move(c));
        }
        control.Inicializa();
    }

    // The moved bodies take their step and are flagged as moved.
    void Mueve()
    {
        for (int32_t i = 0; i < kMovidos; ++i) {
            Cuerpo& c = *cuerpos[size_t(i)];
            Vector3D p = c.GetPosicion();
            if (p.x + c.dx < 0.0f || p.x + c.dx > kLado) c.dx = -c.dx;
            if (p.y + c.dy < 0.0f || p.y + c.dy > kLado) c.dy = -c.dy;
            p.x += c.dx, p.y += c.dy;
            c.PonPosicion(p);
            c.PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
        }
    }
    void Olvida()
    {
        for (auto& c : cuerpos) c->tocados.clear();
    }

    // The same pairs through a uniform grid rebuilt from the bodies.
    void Rejilla()
    {
        constexpr int32_t n = kCeldas;
        if (celdas.empty()) celdas.resize(size_t(n * n));
        for (auto& celda : celdas) celda.clear();
        auto indice = [](float v) { return std::clamp(int32_t(v / kCelda), 0, kCeldas - 1); };
        for (size_t i = 0; i < cuerpos.size(); ++i) {
            const Vector3D& p = cuerpos[i]->GetPosicion();
            celdas[size_t(indice(p.y) * n + indice(p.x))].push_back(int32_t(i));
        }
        for (int32_t i = 0; i < kMovidos; ++i) {
            Cuerpo* a = cuerpos[size_t(i)].get();
            a->QuitaEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
            const Vector3D& p = a->GetPosicion();
            const float alcance = a->GetVolumenColision()->radio + kRadioMax;
            for (int32_t f = indice(p.y - alcance); f <= indice(p.y + alcance); ++f)
                for (int32_t c = indice(p.x - alcance); c <= indice(p.x + alcance); ++c)
                    for (int32_t j : celdas[size_t(f * n + c)]) {
                        // Each pair of moved bodies once, as the pass does.
                        if (j < kMovidos && j <= i) continue;
                        Cuerpo* b = cuerpos[size_t(j)].get();
                        if (!ChocanVolumenes(*a->GetVolumenColision(), p, 0, *b->GetVolumenColision(), b->GetPosicion(),
                                             0))
                            continue;
                        a->RecibeEvento(EVENTO_CONTACTO, b);
                        b->RecibeEvento(EVENTO_CONTACTO, a);
                    }
        }
    }

    uint32_t AvanzaMarcaVisita() override { return ++marca; }
    void VaciaRejillas() override {}
    RejillaColision* GetRejilla(int32_t) override { return nullptr; }
    GeometriaEscenario* GetGeometria(int32_t) override { return nullptr; }
    int32_t GetNumEscenarios() override { return 1; }
    void RecorreColisionables(const std::function<void(Bicho*)>& visita) override
    {
        for (auto& c : cuerpos) visita(c.get());
    }
    void AplicaPoligonoEspecial(Bicho*) override {}
    void AplicaCambiosSector() override {}
    void RecorreZonasOcupacion(int32_t, const std::function<void(ZonaOcupacion&)>&) override {}
    void RecorreCablesDinamicos(const std::function<void(CableDinamico&)>&) override {}

    PoligonoMapa suelo;
    std::vector<std::unique_ptr<Cuerpo>> cuerpos;
    std::vector<std::vector<int32_t>> celdas;
    ControlAtropello control;
    uint32_t marca = 0;
};

// The bodies each body was told it touched, by their numbers, sorted, for every body.
std::vector<std::vector<int32_t>> Contactos(Mundo600& m)
{
    std::vector<std::vector<int32_t>> r;
    for (auto& c : m.cuerpos) {
        r.emplace_back();
        for (Bicho* otro : c->tocados) r.back().push_back(static_cast<Cuerpo*>(otro)->indice);
        std::sort(r.back().begin(), r.back().end());
    }
    return r;
}

Mundo600& GetMundo()
{
    static Mundo600* m = [] {
        auto* nuevo = new Mundo600;
        // Two worlds from the same seed, one through each side, tick after tick.
        Mundo600 otro;
        int32_t diferencias = 0;
        size_t contactos = 0;
        for (int32_t t = 0; t < kTicksComprobados; ++t) {
            nuevo->Mueve(), otro.Mueve();
            nuevo->Olvida(), otro.Olvida();
            nuevo->control.Actualiza(*nuevo);
            otro.Rejilla();
            const auto a = Contactos(*nuevo), b = Contactos(otro);
            for (size_t i = 0; i < a.size(); ++i) {
                contactos += a[i].size();
                if (a[i] != b[i]) ++diferencias;
            }
        }
        if (diferencias == 0)
            std::printf("check: both sides agree over %d ticks: %zu contact messages\n", kTicksComprobados, contactos);
        else
            std::printf("check: THE TWO SIDES DIFFER for %d bodies\n", diferencias);
        return nuevo;
    }();
    return *m;
}

void BM_PasadaPorPares(benchmark::State& state)
{
    Mundo600& m = GetMundo();
    for (auto _ : state) {
        m.Mueve();
        m.Olvida();
        m.control.Actualiza(m);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * (kMovidos + kQuietos));
}
BENCHMARK(BM_PasadaPorPares)->Unit(benchmark::kMicrosecond);

// Baseline: the same contacts through a uniform grid.
void BM_RejillaUniforme(benchmark::State& state)
{
    Mundo600& m = GetMundo();
    for (auto _ : state) {
        m.Mueve();
        m.Olvida();
        m.Rejilla();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * (kMovidos + kQuietos));
}
BENCHMARK(BM_RejillaUniforme)->Unit(benchmark::kMicrosecond);

const std::vector<ObjetivoBench> kObjetivos = {
    {"300 moved and 300 still bodies, pairwise, within the 40 ms tick", "BM_PasadaPorPares", kTiempoMaximo, 0.040},
    {"pairwise pass / uniform grid", "BM_PasadaPorPares", "BM_RejillaUniforme", -1},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
