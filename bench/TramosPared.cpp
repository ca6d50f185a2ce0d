// The wall-section builder per tick on a floor of 30 x 30 squares of 100 units, with 200 bodies
// (cylinders of radius 12) each taking a small step every tick along its round, and with only a
// tenth of them moving. Beside it, the plainest way to find the same cuts: each body's
// circle tested against every edge of the squares around it, with no occupants, sections, regions
// or contours kept. The program counts the memory allocations made while a builder runs its ticks
// (after a whole round to warm it up), per tick: a builder in its steady state asks for none; and
// the memory it keeps for reuse.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/CargadorSectores.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/CreadorTramosPared.h"
#include "Juego/Mapa/VolumenColision.h"
#include "formatos/EscritorSectores.h"

#include "ObjetivosBench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <memory>
#include <new>
#include <vector>

// Every allocation of the program goes through here, counted while `g_Contando` is set. (The
// deallocation functions free what these return, which the compiler cannot see.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<bool> g_Contando{false};
std::atomic<int64_t> g_Asignaciones{0};

void* Reserva(size_t n, size_t alineacion)
{
    if (g_Contando.load(std::memory_order_relaxed)) g_Asignaciones.fetch_add(1, std::memory_order_relaxed);
    if (n == 0) n = 1;
    void* p = alineacion <= alignof(std::max_align_t)
                  ? std::malloc(n)
                  : std::aligned_alloc(alineacion, (n + alineacion - 1) / alineacion * alineacion);
    return p;
}
}  // namespace

void* operator new(size_t n)
{
    if (void* p = Reserva(n, 0)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t n) { return operator new(n); }
void* operator new(size_t n, std::align_val_t a)
{
    if (void* p = Reserva(n, size_t(a))) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t n, std::align_val_t a) { return operator new(n, a); }
void* operator new(size_t n, const std::nothrow_t&) noexcept { return Reserva(n, 0); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return Reserva(n, 0); }
void* operator new(size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return Reserva(n, size_t(a)); }
void* operator new[](size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return Reserva(n, size_t(a)); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

constexpr int kCeldas = 30;
constexpr float kCelda = 100.0f;
constexpr float kLado = kCeldas * kCelda;
constexpr float kRadio = 12.0f;
constexpr int kCuerpos = 200;
constexpr float kRonda = 60.0f;
constexpr int kPasosRonda = 360;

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
        for (int i = 0; i < kPasosRonda; ++i) {
            const double a = 2.0 * 3.14159265358979323846 * i / kPasosRonda;
            ronda.push_back({float(kRonda * std::cos(a)), float(kRonda * std::sin(a))});
        }
        for (int i = 0; i < kCuerpos; ++i) {
            Bicho& b = bichos.emplace_back();
            b.PonPosicion({s.Siguiente(kLado - 1), s.Siguiente(kLado - 1), 0});
            origenes.push_back(b.GetPosicion());
            b.SetVolumenColision(&volumen);
            Coloca(b);
            esqu.push_back(&b);
        }
    }
    ~Escena()
    {
        for (Bicho& b : bichos) b.SueltaVolumenColision();
    }
    PoligonoMapa* PoligonoEn(float x, float y) const
    {
        const int i = std::min(kCeldas - 1, static_cast<int>(x / kCelda));
        const int j = std::min(kCeldas - 1, static_cast<int>(y / kCelda));
        return g->GetPoligonoPorIndice(j * kCeldas + i);
    }
    void Coloca(Bicho& b) { b.SetPoligono(PoligonoEn(b.GetPosicion().x, b.GetPosicion().y)); }
    // Every `paso`-th body takes a step (about 1 unit) along its round: a circle of radius kRonda
    // about where it started, kept inside the floor, walked in kPasosRonda steps from its own
    // starting point. After one round everything repeats: the builder's steady state.
    void Mueve(int paso)
    {
        ++tick;
        for (size_t k = 0; k < bichos.size(); k += static_cast<size_t>(paso)) {
            Bicho& b = bichos[k];
            const Punto2D& d = ronda[(k * 37 + size_t(tick)) % kPasosRonda];
            Vector3D p = b.GetPosicion();
            p.x = std::clamp(origenes[k].x + d.x, 0.0f, kLado - 1.0f);
            p.y = std::clamp(origenes[k].y + d.y, 0.0f, kLado - 1.0f);
            b.PonPosicion(p);
            Coloca(b);
        }
    }
    std::unique_ptr<ListaGeometriasEscenario> lista;
    GeometriaEscenario* g = nullptr;
    VolumenColision volumen;
    std::deque<Bicho> bichos;
    std::vector<Vector3D> origenes;
    std::vector<Punto2D> ronda;
    int64_t tick = 0;
    std::vector<CuerpoBicho*> esqu;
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
    for (CuerpoBicho* b : e.esqu) creador.AnadeBicho(b);
    creador.Actualiza(e.esqu.data(), static_cast<int32_t>(e.esqu.size()));
    // A round to warm up: the builder then reuses what it holds.
    for (int tick = 0; tick <= kPasosRonda; ++tick) {
        e.Mueve(paso);
        creador.Actualiza(e.esqu.data(), static_cast<int32_t>(e.esqu.size()));
    }
    g_Asignaciones = 0;
    g_Contando = true;
    for (auto _ : state) {
        e.Mueve(paso);
        creador.Actualiza(e.esqu.data(), static_cast<int32_t>(e.esqu.size()));
        benchmark::DoNotOptimize(creador.GetProcesados().data());
    }
    g_Contando = false;
    state.SetItemsProcessed(state.iterations() * kCuerpos);
    state.counters["asignaciones_por_tick"] =
        benchmark::Counter(double(g_Asignaciones.load()), benchmark::Counter::kAvgIterations);
    state.counters["memoria_propia_bytes"] = double(creador.GetMemoria());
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
            const int ci = static_cast<int>(b.GetPosicion().x / kCelda),
                      cj = static_cast<int>(b.GetPosicion().y / kCelda);
            for (int j = std::max(0, cj - 1); j <= std::min(kCeldas - 1, cj + 1); ++j) {
                for (int i = std::max(0, ci - 1); i <= std::min(kCeldas - 1, ci + 1); ++i) {
                    const PoligonoMapa* p = e.g->GetPoligonoPorIndice(j * kCeldas + i);
                    for (uint16_t k = 0; k < p->numTramos; ++k) {
                        const TramoPoligono& t = p->tramos[k];
                        const float ax = t.origen->x - b.GetPosicion().x, ay = t.origen->y - b.GetPosicion().y;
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

BENCHMARK(BM_ConstructorTramos_TodosSeMueven)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConstructorTramos_UnoDeCadaDiez)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Referencia_CortesPorFuerzaBruta)->Unit(benchmark::kMicrosecond);

const std::vector<ObjetivoBench> kObjetivos = {
    {"wall-section builder, 200 moving bodies, per tick", "BM_ConstructorTramos_TodosSeMueven", kTiempoMaximo, 100e-6},
    {"  allocations per tick in its steady state", "BM_ConstructorTramos_TodosSeMueven",
     std::string(kContador) + "asignaciones_por_tick", 0},
    {"the same, a tenth of them moving: allocations per tick", "BM_ConstructorTramos_UnoDeCadaDiez",
     std::string(kContador) + "asignaciones_por_tick", 0},
    {"builder, all moving / the cuts alone by brute force", "BM_ConstructorTramos_TodosSeMueven",
     "BM_Referencia_CortesPorFuerzaBruta", -1},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
