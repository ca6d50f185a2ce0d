// The patrols' stimulus queues over one tick: 10 patrols, each handed what its four soldiers see
// (four lists of 10 entries over the patrol's 20 characters, so that one character is often seen
// by several soldiers), each entry classified by the rules, appended unless an equal stimulus is
// queued, the queue pruned of the 30 stimuli the patrol remembers handling, sorted by urgency
// with equal kinds kept in order, this tick's targets gathered, the queue drained and closed.
//
// Beside it, the same work on flat arrays: the same rules for the flags the data uses
// (alert-free sightings of flags 1 and 14 far from the soldiers, flags 11, 19, 27, 37 and 40,
// bodies reported once), duplicates and handled stimuli found through hash sets,
// `std::stable_sort` by kind. Before timing, both are run on the same tick and must give the same
// kinds from the same characters in the same order and the same targets.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/IA/Patrullas/ColaEstimulosPatrulla.h"
#include "Juego/IA/Patrullas/EntePatrulla.h"
#include "Juego/Percepcion/Vista.h"
#include "ObjetivosBench.h"

namespace {

constexpr int32_t kPatrullas = 10;
constexpr int32_t kSoldados = 4;
constexpr int32_t kVistosPorSoldado = 10;
constexpr int32_t kPersonajes = 20;
constexpr int32_t kRecordados = 30;
// Far from every soldier, so that sightings depend on the patrol's mood alone.
constexpr float kLejos = 5000.0f;

uint64_t Flags(const Bicho* b)
{
    return uint64_t(b->GetEstado(PALABRA_CRIATURA)) | (uint64_t(b->GetEstado(PALABRA_CRIATURA_2)) << 32);
}

struct Patrulla {
    // A calm patrol whose members are the soldiers, none of them watching out.
    std::unique_ptr<EntePatrulla> ente = std::make_unique<EntePatrulla>();
    std::vector<std::unique_ptr<Bicho>> soldados;
    std::vector<std::unique_ptr<Bicho>> personajes;
    std::vector<ListaVistos> listas;  // one per soldier
    std::vector<EstimuloPatrulla> recordados;
};

struct Datos {
    PoligonoMapa suelo;
    std::vector<Patrulla> patrullas;
    Datos() : patrullas(kPatrullas)
    {
        std::mt19937 azar(4242);
        const int32_t flags[] = {1, 14, 11, 19, 27, 37, 40, 2};
        for (Patrulla& p : patrullas) {
            for (int32_t s = 0; s < kSoldados; ++s) {
                p.soldados.push_back(std::make_unique<Bicho>());
                p.soldados.back()->SetPoligono(&suelo);
                p.ente->AnadeMiembro(p.soldados.back().get(), true);
            }
            for (int32_t i = 0; i < kPersonajes; ++i) {
                auto b = std::make_unique<Bicho>();
                b->PonPosicion({kLejos + float(i) * 10.0f, 0, 0});
                b->SetPoligono(&suelo);
                const int32_t f = flags[azar() % std::size(flags)];
                b->SetBandoActual(f == 2 ? BANDO_ALEMAN : BANDO_ALIADO);
                b->PonEstado(f < 32 ? PALABRA_CRIATURA : PALABRA_CRIATURA_2, 1u << (f % 32));
                p.personajes.push_back(std::move(b));
            }
            p.listas.resize(kSoldados);
            for (ListaVistos& l : p.listas)
                for (int32_t v = 0; v < kVistosPorSoldado; ++v)
                    l.Anade()->bicho.Enlaza(p.personajes[azar() % kPersonajes].get());
            // Handled stimuli: half of them name characters the patrol sees, with the kind a
            // calm patrol gives them.
            for (int32_t r = 0; r < kRecordados; ++r) {
                EstimuloPatrulla e;
                Bicho* b = p.personajes[azar() % kPersonajes].get();
                const uint64_t f = Flags(b);
                e.tipo = r % 2 == 0 ? 46 : 29;
                if ((f >> 14) & 1) e.tipo = 47;
                if ((f >> 11) & 1) e.tipo = 14;
                e.SetFuente(b);
                e.posicion = {b->GetPosicion().x, b->GetPosicion().y, b->GetPosicion().z, b->GetPoligono()};
                e.vida = 1 << 30;  // remembered for every iteration of the run
                p.recordados.push_back(e);
            }
        }
    }
};

// ---- The patrol queue ---------------------------------------------------------------------------

struct Resultado {
    std::vector<std::pair<int32_t, const Bicho*>> estimulos;
    size_t objetivos = 0;
};

void PreparaColas(std::vector<ColaEstimulosPatrulla>& colas, Datos& d)
{
    for (int32_t i = 0; i < kPatrullas; ++i) {
        colas[size_t(i)].Inicializa();
        colas[size_t(i)].SetPatrulla(d.patrullas[size_t(i)].ente.get());
        for (const EstimuloPatrulla& e : d.patrullas[size_t(i)].recordados) colas[size_t(i)].Ignora(e);
    }
}

void TickCola(ColaEstimulosPatrulla& cola, Patrulla& p, Resultado* resultado)
{
    for (const ListaVistos& l : p.listas) cola.ProcesaPercepcion(&l, nullptr, nullptr);
    cola.Actualiza();
    if (resultado != nullptr) resultado->objetivos = cola.GetObjetivos().size();
    for (EstimuloPatrulla e = cola.Extrae(); e.valido && e.tipo != ESTIMULO_PATRULLA_FIN; e = cola.Extrae()) {
        if (resultado != nullptr) resultado->estimulos.emplace_back(e.tipo, e.GetFuente());
        benchmark::DoNotOptimize(e.tipo);
    }
    cola.CierraTick();
}

void BM_ColaPatrulla(benchmark::State& state)
{
    Datos d;
    std::vector<ColaEstimulosPatrulla> colas(kPatrullas);
    PreparaColas(colas, d);
    for (auto _ : state)
        for (int32_t i = 0; i < kPatrullas; ++i) TickCola(colas[size_t(i)], d.patrullas[size_t(i)], nullptr);
    state.SetItemsProcessed(state.iterations() * kPatrullas * kSoldados * kVistosPorSoldado);
}
BENCHMARK(BM_ColaPatrulla);

// ---- Flat arrays, hash sets and std::stable_sort -------------------------------------------------

struct Registro {
    int32_t tipo;
    const Bicho* fuente;
    float x, y, z;
    const PoligonoMapa* poligono;
    bool operator==(const Registro&) const = default;
};
struct HashRegistro {
    size_t operator()(const Registro& r) const
    {
        const size_t h = std::hash<const void*>()(r.fuente) ^ (size_t(uint32_t(r.tipo)) * 0x9E3779B97F4A7C15ull);
        return h ^ std::hash<float>()(r.x) ^ (std::hash<float>()(r.y) << 1) ^ (std::hash<float>()(r.z) << 2);
    }
};

struct ColaPlana {
    std::vector<Registro> cola;
    std::unordered_set<Registro, HashRegistro> encolados;
    std::unordered_map<Registro, int32_t, HashRegistro> memoria;
    std::unordered_set<const Bicho*> cuerpos;
    std::vector<const Bicho*> objetivos;
    std::unordered_set<const Bicho*> conObjetivo;

    // The rules the data reaches, in the queue's order, for a calm patrol far from its soldiers.
    int32_t Clasifica(const Bicho* c)
    {
        const uint64_t f = Flags(c);
        auto flag = [&](int32_t n) { return ((f >> n) & 1) != 0; };
        if (flag(11)) return 14;
        if (flag(2) && c->GetBandoActual() == BANDO_ALEMAN && cuerpos.insert(c).second) return 21;
        if (flag(19)) return 29;
        if (flag(27)) return 30;
        if (flag(37)) return 31;
        if (flag(2) && c->GetBandoActual() == BANDO_ALEMAN) return 37;
        if (flag(40)) return 40;
        if (flag(1)) return 46;
        if (flag(14)) return 47;
        return ESTIMULO_PATRULLA_NINGUNO;
    }
};

void TickPlano(ColaPlana& q, Patrulla& p, Resultado* resultado)
{
    q.cola.clear();
    q.encolados.clear();
    for (const ListaVistos& l : p.listas)
        for (int32_t i = l.GetCuenta() - 1; i >= 0; --i) {
            const Bicho* c = l[i].bicho.Get();
            const int32_t tipo = q.Clasifica(c);
            if (tipo == ESTIMULO_PATRULLA_NINGUNO) continue;
            const Vector3D& pos = c->GetPosicion();
            const Registro r{tipo, c, pos.x, pos.y, pos.z, c->GetPoligono()};
            if (q.encolados.insert(r).second) q.cola.push_back(r);
        }
    std::erase_if(q.cola, [&](const Registro& r) { return q.memoria.count(r) != 0; });
    for (auto it = q.memoria.begin(); it != q.memoria.end();)
        it = it->second-- == 1 ? q.memoria.erase(it) : std::next(it);
    std::stable_sort(q.cola.begin(), q.cola.end(),
                     [](const Registro& a, const Registro& b) { return a.tipo < b.tipo; });
    // Targets: a calm patrol's allies only when marked (kind 14).
    q.objetivos.clear();
    q.conObjetivo.clear();
    for (const Registro& r : q.cola)
        if (r.tipo == 14 && !((Flags(r.fuente) >> 5) & 1) && q.conObjetivo.insert(r.fuente).second)
            q.objetivos.push_back(r.fuente);
    if (resultado != nullptr) resultado->objetivos = q.objetivos.size();
    for (const Registro& r : q.cola) {
        if (resultado != nullptr) resultado->estimulos.emplace_back(r.tipo, r.fuente);
        benchmark::DoNotOptimize(r.tipo);
    }
}

void PreparaPlanas(std::vector<ColaPlana>& colas, Datos& d)
{
    for (int32_t i = 0; i < kPatrullas; ++i)
        for (const EstimuloPatrulla& e : d.patrullas[size_t(i)].recordados)
            colas[size_t(i)]
                .memoria[{e.tipo, e.GetFuente(), e.posicion.x, e.posicion.y, e.posicion.z, e.posicion.poligono}] =
                e.vida;
}

void BM_StableSortHash(benchmark::State& state)
{
    Datos d;
    std::vector<ColaPlana> colas(kPatrullas);
    PreparaPlanas(colas, d);
    for (auto _ : state)
        for (int32_t i = 0; i < kPatrullas; ++i) TickPlano(colas[size_t(i)], d.patrullas[size_t(i)], nullptr);
    state.SetItemsProcessed(state.iterations() * kPatrullas * kSoldados * kVistosPorSoldado);
}
BENCHMARK(BM_StableSortHash);

// Both give the same stimuli, in the same order, and the same number of targets, over two ticks
// (the second sees the bodies already reported).
bool MismoTrabajo()
{
    Datos d;
    std::vector<ColaEstimulosPatrulla> colas(kPatrullas);
    std::vector<ColaPlana> planas(kPatrullas);
    PreparaColas(colas, d);
    PreparaPlanas(planas, d);
    for (int32_t tick = 0; tick < 2; ++tick)
        for (int32_t i = 0; i < kPatrullas; ++i) {
            Resultado a, b;
            TickCola(colas[size_t(i)], d.patrullas[size_t(i)], &a);
            TickPlano(planas[size_t(i)], d.patrullas[size_t(i)], &b);
            if (a.estimulos != b.estimulos || a.objetivos != b.objetivos || a.estimulos.empty()) return false;
        }
    return true;
}

const bool kComprobado = [] {
    if (MismoTrabajo()) return true;
    std::fprintf(stderr, "the patrol queue and its baseline disagree on the same tick\n");
    std::abort();
}();

const std::vector<ObjetivoBench> kObjetivos = {
    {"patrol queues, 10 patrols x 40 sightings / stable_sort + hash sets", "BM_ColaPatrulla", "BM_StableSortHash", 0.5},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
