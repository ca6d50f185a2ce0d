// The senses' pass of one tick for 100 soldiers, each seeing 20 characters (enemies, bodies,
// items to notice, doors; random state words from a fixed seed) and posted nothing: every soldier
// classifies what it sees by the first matching row, keeps the best candidate by priority and the
// producers' tie-breaks (nearer wins), applies the seeing delay and files the winner into its
// priority-ordered queue. Beside it, the same classification on a flat array of the seen
// characters' words with a `std::priority_queue` per soldier (the best candidate pushed each
// tick, equal priorities kept in arrival order).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <queue>
#include <random>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Percepcion/SentidosMundo.h"
#include "Juego/Percepcion/VistaTriangular.h"
#include "ObjetivosBench.h"

namespace {

constexpr int32_t kSoldados = 100;
constexpr int32_t kVistos = 20;

class MundoBench : public CaraMundoSentidos {
public:
    int32_t GetEscenarioDePoligono(const PoligonoMapa* p) override { return p != nullptr ? 0 : -1; }
};

class VistaBench : public VistaTriangular {
public:
    ListaVistos& Bichos() { return bichosVistos; }
};

// State words the seen characters carry: enemies, a body, things that draw attention, a door and
// plain characters that give nothing.
constexpr uint32_t kEstados[] = {0x2, 0x2, 0x2, 0x200000, 0x800, 0x1000, 0x8000, 0x40, 0x0, 0x4000000};

struct Escena {
    MundoBench cara;
    PoligonoMapa suelo;
    std::vector<std::unique_ptr<Bicho>> vistos;  // kSoldados x kVistos
    std::vector<std::unique_ptr<Bicho>> soldados;
    std::vector<std::unique_ptr<VistaBench>> vistas;
    Escena()
    {
        PonCaraMundoSentidos(&cara);
        std::mt19937 azar(4321);
        for (int32_t s = 0; s < kSoldados; ++s) {
            auto soldado = std::make_unique<Bicho>();
            soldado->PonPosicion({float(s * 10), 0, 0});
            soldado->SetPoligono(&suelo);
            auto vista = std::make_unique<VistaBench>();
            vista->flagsVista |= VISTA_ACTIVA;
            soldado->SetVista(vista.get());
            for (int32_t v = 0; v < kVistos; ++v) {
                auto b = std::make_unique<Bicho>();
                b->PonPosicion({float(azar() % 2000), float(azar() % 2000), 0});
                b->SetPoligono(&suelo);
                b->PonEstado(PALABRA_CRIATURA, kEstados[azar() % std::size(kEstados)]);
                EntradaVisto* e = vista->Bichos().Anade();
                e->bicho.Enlaza(b.get());
                e->posicion = b->GetPosicion();
                e->poligono = &suelo;
                vistos.push_back(std::move(b));
            }
            soldados.push_back(std::move(soldado));
            vistas.push_back(std::move(vista));
        }
    }
    ~Escena()
    {
        for (auto& s : soldados) s->SetVista(nullptr);
        PonCaraMundoSentidos(nullptr);
    }
};

void BM_SentidosSoldados(benchmark::State& state)
{
    Escena m;
    std::vector<std::unique_ptr<Sentidos>> sentidos;
    for (auto& soldado : m.soldados) {
        sentidos.push_back(std::make_unique<Sentidos>());
        sentidos.back()->Inicializa();
        sentidos.back()->SetDueno(soldado.get());
        sentidos.back()->PonFlagsAlerta(ALERTA_SOLDADO);
    }
    for (auto _ : state) {
        for (auto& s : sentidos) {
            s->Actualiza();
            // The behaviour takes the front, so that every tick files a candidate anew.
            s->TerminaEstimulo();
            s->cuerposVistos.Vacia();
        }
        benchmark::DoNotOptimize(sentidos[0]->estimulo.tipo);
    }
    state.SetItemsProcessed(state.iterations() * kSoldados * kVistos);
}
BENCHMARK(BM_SentidosSoldados);

// The flat baseline: the seen characters' state word and squared distance side by side; a switch
// for the first matching row; the best by priority then distance; a heap per soldier.
struct Visto {
    uint32_t estado;
    float distancia;
};
struct Entrada {
    int32_t prioridad;
    uint32_t orden;
    int32_t tipo;
    int32_t indice;
};
struct Menor {
    bool operator()(const Entrada& a, const Entrada& b) const
    {
        return a.prioridad != b.prioridad ? a.prioridad < b.prioridad : a.orden > b.orden;
    }
};

int32_t Clasifica(uint32_t e)
{
    if (e & 0x20) return 1;
    if (e & 0x2) return 4;
    if (e & 0x200000) return 31;
    if (e & 0x40) return 0;
    if (e & 0x800) return 8;
    if (e & 0x1000) return 41;
    if (e & 0x8000) return 45;
    if (e & 0x4000000) return 16;
    return 0;
}

void BM_ArrayPriorityQueue(benchmark::State& state)
{
    Escena m;
    std::vector<Visto> vistos(size_t(kSoldados) * kVistos);
    for (int32_t s = 0; s < kSoldados; ++s)
        for (int32_t v = 0; v < kVistos; ++v) {
            const Bicho& b = *m.vistos[size_t(s * kVistos + v)];
            const Vector3D& p = m.soldados[size_t(s)]->GetPosicion();
            const float dx = b.GetPosicion().x - p.x, dy = b.GetPosicion().y - p.y;
            vistos[size_t(s * kVistos + v)] = {b.GetEstado(PALABRA_CRIATURA), dx * dx + dy * dy};
        }
    std::vector<std::priority_queue<Entrada, std::vector<Entrada>, Menor>> colas(kSoldados);
    uint32_t orden = 0;
    for (auto _ : state) {
        for (int32_t s = 0; s < kSoldados; ++s) {
            int32_t mejor = 0, indice = -1;
            float distancia = 0.0f;
            for (int32_t v = 0; v < kVistos; ++v) {
                const Visto& x = vistos[size_t(s * kVistos + v)];
                const int32_t tipo = Clasifica(x.estado);
                if (tipo == 0) continue;
                const int32_t p = PrioridadEstimulo(tipo), pm = PrioridadEstimulo(mejor);
                if (p > pm || (p == pm && x.distancia < distancia)) {
                    mejor = tipo;
                    indice = v;
                    distancia = x.distancia;
                }
            }
            auto& cola = colas[size_t(s)];
            if (mejor != 0) cola.push({PrioridadEstimulo(mejor), orden++, mejor, indice});
            if (!cola.empty()) cola.pop();
        }
        benchmark::DoNotOptimize(colas[0].size());
    }
    state.SetItemsProcessed(state.iterations() * kSoldados * kVistos);
}
BENCHMARK(BM_ArrayPriorityQueue);

const std::vector<ObjetivoBench> kObjetivos = {
    // The senses do more than the baseline (tracked references, gates, the delay, the queue's
    // replacement rules); this shows the price.
    {"senses pass, 100 soldiers x 20 seen / flat array + priority_queue", "BM_SentidosSoldados",
     "BM_ArrayPriorityQueue", -1.0},
    {"senses pass, 100 soldiers x 20 seen a tick", "BM_SentidosSoldados", kTiempoMaximo, 1e-3},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
