// Camino building per second over 64 fixed corridors of a generated grid scene (3,600 square
// cells, a quarter of them walls, placed by a fixed seed; each corridor the shortest chain of
// cells between two free ones), through the game's Camino builder and through a plain funnel over
// the same crossed edges (string pulling alone: no clearance from edge ends, no floor heights, no
// postures). Before timing, the builder with no margin must put every waypoint within 0.011 of the
// plain funnel's (it only nudges points off edge ends by 0.01).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <queue>
#include <random>
#include <vector>

#include "Juego/Navegacion/Camino.h"
#include "Juego/Navegacion/ConstruyeCamino.h"
#include "Juego/Navegacion/ResultadoRuta.h"
#include "RejillaGenerada.h"

namespace {

constexpr float kLado = 10.0f;
constexpr int kLadoRejilla = 60;
constexpr int kCorredores = 64;

struct Corredor {
    std::vector<PoligonoMapa*> poligonos;
    Vector3D desde, hasta;
};

struct Escena {
    std::unique_ptr<ListaGeometriasEscenario> lista;
    GeometriaEscenario* g = nullptr;
    std::vector<Corredor> corredores;
};

int32_t TramoHacia(const PoligonoMapa* p, const PoligonoMapa* q)
{
    for (uint16_t i = 0; i < p->numTramos; ++i)
        if (p->tramos[i].vecino == q) return i;
    return -1;
}

Escena Genera()
{
    std::mt19937 azar(4321);
    banco::RejillaGenerada r = banco::GeneraRejilla(kLadoRejilla, kLadoRejilla, kLado, azar);
    const std::vector<bool>& libre = r.libre;
    Escena e;
    if (r.g == nullptr) return e;
    e.lista = std::move(r.lista);
    e.g = r.g;
    const int n = kLadoRejilla * kLadoRejilla;
    std::uniform_int_distribution<int> celda(0, n - 1);
    while (int(e.corredores.size()) < kCorredores) {
        const int a = celda(azar), b = celda(azar);
        if (!libre[size_t(a)] || !libre[size_t(b)] || a == b) continue;
        std::vector<int> padre(size_t(n), -2);
        std::queue<int> cola;
        padre[size_t(a)] = -1;
        cola.push(a);
        while (!cola.empty() && padre[size_t(b)] == -2) {
            const int i = cola.front();
            cola.pop();
            const int c = i % kLadoRejilla, f = i / kLadoRejilla;
            const int vecinos[4][2] = {{c + 1, f}, {c - 1, f}, {c, f + 1}, {c, f - 1}};
            for (const auto& v : vecinos) {
                if (v[0] < 0 || v[1] < 0 || v[0] >= kLadoRejilla || v[1] >= kLadoRejilla) continue;
                const int j = v[1] * kLadoRejilla + v[0];
                if (!libre[size_t(j)] || padre[size_t(j)] != -2) continue;
                padre[size_t(j)] = i;
                cola.push(j);
            }
        }
        if (padre[size_t(b)] == -2) continue;
        Corredor corredor;
        for (int i = b; i >= 0; i = padre[size_t(i)])
            corredor.poligonos.insert(corredor.poligonos.begin(), e.g->GetPoligonoPorIndice(i));
        corredor.desde = r.Centro(a);
        corredor.hasta = r.Centro(b);
        e.corredores.push_back(std::move(corredor));
    }
    return e;
}

void LlenaResultado(const Corredor& c, ResultadoRuta& r)
{
    r.Reserva(static_cast<int32_t>(c.poligonos.size()));
    for (size_t i = 0; i < c.poligonos.size(); ++i) {
        LocalizacionMapa& l = r.GetPasos()[i];
        l.poligono = c.poligonos[i];
        if (i + 1 < c.poligonos.size()) l.indiceTramoSalida = TramoHacia(c.poligonos[i], c.poligonos[i + 1]);
    }
    r.poligonoInicio = c.poligonos.front();
    r.poligonoDestino = c.poligonos.back();
    r.inicioDirecto[0] = c.desde.x, r.inicioDirecto[1] = c.desde.y;
    r.finDirecto[0] = c.hasta.x, r.finDirecto[1] = c.hasta.y;
    r.directa = 0;
}

float Cruz(Punto2D o, Punto2D a, Punto2D b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The plain funnel: the corners of the pulled path, then each edge's crossing with it.
void EmbudoPlano(const Corredor& c, std::vector<Punto2D>& cruces)
{
    struct Portal {
        Punto2D izq, der;
    };
    std::vector<Portal> portales;
    for (size_t i = 0; i + 1 < c.poligonos.size(); ++i) {
        const TramoPoligono& t = c.poligonos[i]->tramos[TramoHacia(c.poligonos[i], c.poligonos[i + 1])];
        portales.push_back({*t.destino, *t.origen});
    }
    const int n = int(portales.size());
    const Punto2D fin{c.hasta.x, c.hasta.y};
    std::vector<std::pair<Punto2D, int>> vertices{{{c.desde.x, c.desde.y}, -1}};
    Punto2D apice = vertices[0].first, izq = apice, der = apice;
    int iIzq = -1, iDer = -1;
    const auto igual = [](Punto2D a, Punto2D b) {
        return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) < 0.1f;
    };
    for (int i = 0; i <= n; ++i) {
        const Portal p = i < n ? portales[size_t(i)] : Portal{fin, fin};
        if (igual(apice, der) || Cruz(apice, der, p.der) >= 0.0f) {
            if (igual(apice, der) || igual(apice, izq) || Cruz(apice, izq, p.der) < 0.0f) {
                der = p.der;
                iDer = i;
            } else {
                vertices.push_back({izq, iIzq});
                apice = der = izq;
                iDer = iIzq;
                i = iIzq;
                continue;
            }
        }
        if (igual(apice, izq) || Cruz(apice, izq, p.izq) <= 0.0f) {
            if (igual(apice, izq) || igual(apice, der) || Cruz(apice, der, p.izq) > 0.0f) {
                izq = p.izq;
                iIzq = i;
            } else {
                vertices.push_back({der, iDer});
                apice = izq = der;
                iIzq = iDer;
                i = iDer;
                continue;
            }
        }
    }
    vertices.push_back({fin, n});
    cruces.assign(size_t(n), {});
    for (size_t v = 0; v + 1 < vertices.size(); ++v) {
        const Punto2D a = vertices[v].first, b = vertices[v + 1].first;
        for (int i = vertices[v].second + 1; i <= vertices[v + 1].second && i < n; ++i) {
            const Portal& q = portales[size_t(i)];
            if (i == vertices[v + 1].second) {
                cruces[size_t(i)] = b;
                continue;
            }
            // a + s d = der + t e, solved for t.
            const Punto2D d{b.x - a.x, b.y - a.y}, e{q.izq.x - q.der.x, q.izq.y - q.der.y};
            const float den = e.x * d.y - e.y * d.x;
            const float num = (a.x - q.der.x) * d.y - (a.y - q.der.y) * d.x;
            const float t = den == 0.0f ? 0.5f : std::fmin(1.0f, std::fmax(0.0f, num / den));
            cruces[size_t(i)] = {q.der.x + t * e.x, q.der.y + t * e.y};
        }
    }
}

Escena& GetEscena()
{
    static Escena escena = [] {
        Escena e = Genera();
        // Both must agree before anything is timed.
        BichoCamino bicho;
        for (const Corredor& c : e.corredores) {
            ResultadoRuta r;
            Camino camino;
            std::vector<Punto2D> cruces;
            LlenaResultado(c, r);
            if (ConstruyeCamino(&bicho, &camino, &r, 0.0f, 0, 0, nullptr) != 0) std::abort();
            EmbudoPlano(c, cruces);
            if (int(cruces.size()) != camino.GetNumEtapas()) std::abort();
            for (int32_t i = 1; i <= camino.GetNumEtapas(); ++i) {
                const Vector3D& p = camino.GetEtapa(i)->punto;
                if (std::fabs(p.x - cruces[size_t(i - 1)].x) > 0.011f ||
                    std::fabs(p.y - cruces[size_t(i - 1)].y) > 0.011f)
                    std::abort();
            }
        }
        return e;
    }();
    return escena;
}

void BM_ConstruyeCamino(benchmark::State& state)
{
    Escena& e = GetEscena();
    std::vector<std::unique_ptr<ResultadoRuta>> resultados;
    for (const Corredor& c : e.corredores) {
        resultados.push_back(std::make_unique<ResultadoRuta>());
        LlenaResultado(c, *resultados.back());
    }
    BichoCamino bicho;
    Camino camino;
    for (auto _ : state)
        for (const auto& r : resultados)
            benchmark::DoNotOptimize(ConstruyeCamino(&bicho, &camino, r.get(), 0.0f, 0, 0, nullptr));
    state.SetItemsProcessed(state.iterations() * kCorredores);
}

void BM_EmbudoPlano(benchmark::State& state)
{
    Escena& e = GetEscena();
    std::vector<Punto2D> cruces;
    for (auto _ : state)
        for (const Corredor& c : e.corredores) {
            EmbudoPlano(c, cruces);
            benchmark::DoNotOptimize(cruces.data());
        }
    state.SetItemsProcessed(state.iterations() * kCorredores);
}

}  // namespace

BENCHMARK(BM_ConstruyeCamino)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmbudoPlano)->Unit(benchmark::kMicrosecond);
