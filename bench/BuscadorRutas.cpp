// Route searches per second on the demo mission's exterior floor and on generated scenes of 2,000
// and 20,000 floor polygons (a grid of square cells, a quarter of them walls, placed by a fixed
// seed), for 100 fixed pairs of start and goal, through the game's route search (its memory of
// failed searches included) and through a plain A* over the same polygon graph with a binary heap
// (std::priority_queue, stale entries skipped), the same step costs, estimates and tie rule. Before
// timing, both must find a route for the same pairs, of the same length within the float rounding
// of a sum of steps; on the generated scenes the routes must also cross the same polygons.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "ObjetivosBench.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/RecorridoSegmento.h"
#include "Juego/Registros/Registros.h"
#include "base/CPoolMemoria.h"
#include "comun/EscenaDemo.h"
#include "Juego/Navegacion/AyudasBuscador.h"
#include "Juego/Navegacion/Buscador.h"
#include "Juego/Navegacion/ResultadoRuta.h"
#include "RejillaGenerada.h"

namespace {

constexpr float kLado = 10.0f;
constexpr int kPares = 100;

// The polygons both searches may cross: the walkable ones; on a floor with heights (the demo's
// river bed, its bridge), only the flat ones of the ground level with no one standing on them, so
// that no rule of height, cliff or occupant of the game's search has a part in the comparison.
bool IsApto(const PoligonoMapa* p, bool soloSuelo)
{
    return p->IsTransitable() && (!soloSuelo || (p->IsPlano() && p->c == 0.0f && !p->IsSuperior() &&
                                                 !(p->flags & POLIGONO_HAY_BICHOS_ESQUIVAR)));
}

// The scene's rules and nothing else: those polygons only, no passages.
class EntornoPlano : public EntornoBuscador {
public:
    bool soloSuelo = false;
    bool IsPoligonoApto(int32_t, const PoligonoMapa* p, const FlagsMovimiento*, bool) override
    {
        return IsApto(p, soloSuelo);
    }
    bool IsTransicionApta(int32_t, int32_t, const PoligonoMapa*, int32_t, const PoligonoMapa* hasta, int32_t,
                          const FlagsMovimiento*, bool, bool) override
    {
        return IsApto(hasta, soloSuelo);
    }
    bool IsTransicionAguaTierra(const PoligonoMapa*, const PoligonoMapa*) override { return false; }
    bool GetTransfer(const PoligonoMapa*, PuntoRuta&) override { return false; }
    Bicho* GetBichoSobrePoligono(const PoligonoMapa*) override { return nullptr; }
    bool IsPrimerByteLibre(const Bicho*) override { return false; }
    CLista<Bicho*>* GetMarcasEscala(PoligonoMapa*) override { return nullptr; }
    bool LeeMarcaEscala(const Bicho*, Vector3D&, uint8_t&, Bicho*&) override { return false; }
    bool LeeEscala(const Bicho*, EscalaRuta&) override { return false; }
    bool LeePuerta(const Bicho*, PuertaRuta&) override { return false; }
    bool LeeBicho(const Bicho*, BichoRuta&) override { return false; }
    bool IsVallaEspecial(const Bicho*) override { return false; }
    Bicho* GetEscalaActual(const Bicho*) override { return nullptr; }
};

struct Escena {
    std::unique_ptr<escena_demo::EscenaDemo> demo;  // the mission that holds the demo's floor
    bool mismosPoligonos = true;  // whether the two searches must cross the same polygons
    bool soloSuelo = false;  // only the ground level's flat polygons are searched
    std::unique_ptr<ListaGeometriasEscenario> lista;
    GeometriaEscenario* g = nullptr;
    struct Par {
        Vector3D desde, hasta;
        PoligonoMapa *pDesde, *pHasta;
    };
    std::vector<Par> pares;
};

Escena Genera(int columnas, int filas)
{
    std::mt19937 azar(1234);
    banco::RejillaGenerada r = banco::GeneraRejilla(columnas, filas, kLado, azar);
    Escena e;
    if (r.g == nullptr) return e;
    e.lista = std::move(r.lista);
    e.g = r.g;
    std::uniform_int_distribution<int> celda(0, columnas * filas - 1);
    while (int(e.pares.size()) < kPares) {
        const int a = celda(azar), b = celda(azar);
        if (!r.libre[size_t(a)] || !r.libre[size_t(b)] || a == b) continue;
        e.pares.push_back({r.Centro(a), r.Centro(b), e.g->GetPoligonoPorIndice(a), e.g->GetPoligonoPorIndice(b)});
    }
    return e;
}

// The demo mission's exterior floor, with pairs of walkable polygons' centres drawn by a fixed
// seed. The mission is loaded as the game loads it; only its floor is searched, under the plain
// scene's rules.
Escena EscenaDemo()
{
    Escena e;
    // As the program at start-up.
    if (InicializaPools() != 0) return e;
    InicializaRegistrosClases();
    e.demo = std::make_unique<escena_demo::EscenaDemo>();
    if (!e.demo->Carga(BRDL_DIR_DEMO, 2).empty()) return e;
    GeometriaEscenario* g = e.demo->GetMundo().GetGeometriaEscenarioPorNombre("EXTERIOR");
    if (g == nullptr) return e;
    std::vector<PoligonoMapa*> transitables;
    for (uint32_t i = 0; i < g->GetNumPoligonosTotal(); ++i)
        if (IsApto(g->GetPoligonoPorIndice(int32_t(i)), true))
            transitables.push_back(g->GetPoligonoPorIndice(int32_t(i)));
    if (transitables.size() < 2) return e;
    e.g = g;
    // Ties between routes of equal cost may fall either way over the demo's irregular polygons.
    e.mismosPoligonos = false;
    e.soloSuelo = true;
    std::mt19937 azar(1234);
    std::uniform_int_distribution<size_t> cual(0, transitables.size() - 1);
    while (int(e.pares.size()) < kPares) {
        PoligonoMapa* a = transitables[cual(azar)];
        PoligonoMapa* b = transitables[cual(azar)];
        if (a != b) e.pares.push_back({a->centro, b->centro, a, b});
    }
    return e;
}

// The plain A*: the same straight-line test, step costs, estimates, stamps and tie rule as the
// game's search, with its own open structure.
class AEstrellaPlano {
public:
    AEstrellaPlano(const GeometriaEscenario& g, bool soloSuelo)
        : numPoligonos(g.GetNumPoligonosTotal()), soloSuelo(soloSuelo)
    {
        marca.assign(numPoligonos, 0);
        abierto.assign(numPoligonos, -1);
    }

    // The polygons of the route (empty when straight, or when there is none); false when none.
    bool Busca(const Escena::Par& par, std::vector<int32_t>& ruta, float& coste)
    {
        ruta.clear();
        coste = -1.0f;
        if (Recta(par)) return true;
        ++sello;
        nodos.clear();
        cola = {};
        Nueva(par.pDesde, -1, -1, 0.0f, 0.0f);
        while (!cola.empty()) {
            const Entrada e = cola.top();
            cola.pop();
            Nodo& n = nodos[size_t(e.nodo)];
            if (n.orden != e.orden || n.cerrado) continue;
            if (n.poligono == par.pHasta) {
                coste = n.g;
                for (int32_t i = e.nodo; i >= 0; i = nodos[size_t(i)].padre)
                    ruta.insert(ruta.begin(), nodos[size_t(i)].poligono->indice);
                return true;
            }
            n.cerrado = true;
            abierto[size_t(n.poligono->indice)] = -1;
            Expande(e.nodo, par);
        }
        return false;
    }

private:
    struct Nodo {
        PoligonoMapa* poligono;
        int32_t padre;
        int32_t tramo;  // the edge of the parent's polygon crossed to get here
        float g, h;
        uint32_t orden;
        bool cerrado;
    };
    struct Entrada {
        float f;
        uint32_t orden;
        int32_t nodo;
        // The queue puts the greatest first: the lowest total, then the newest.
        bool operator<(const Entrada& o) const { return f != o.f ? f > o.f : orden < o.orden; }
    };

    bool Recta(const Escena::Par& par) const
    {
        RecorridoSegmento rec;
        if (rec.Empieza(par.desde, par.hasta, par.pDesde) != 0) return false;
        while (rec.Siguiente())
            if (!IsApto(rec.poligonoActual, soloSuelo)) return false;
        return !rec.terminado && rec.poligonoActual == par.pHasta;
    }

    void Nueva(PoligonoMapa* p, int32_t padre, int32_t tramo, float g, float h)
    {
        nodos.push_back({p, padre, tramo, g, h, ++orden, false});
        marca[size_t(p->indice)] = sello;
        abierto[size_t(p->indice)] = int32_t(nodos.size() - 1);
        cola.push({g + h, orden, int32_t(nodos.size() - 1)});
    }

    void Expande(int32_t i, const Escena::Par& par)
    {
        const Nodo n = nodos[size_t(i)];
        const PoligonoMapa* p = n.poligono;
        const TramoPoligono* entrada = n.padre >= 0 ? &nodos[size_t(n.padre)].poligono->tramos[n.tramo] : nullptr;
        const Punto2D inicio = entrada ? MedioTramo(*entrada, -1) : Plano(par.desde);
        for (int32_t k = 0; k < p->numTramos; ++k) {
            const TramoPoligono& t = p->tramos[k];
            PoligonoMapa* q = t.vecino;
            if (!q || !IsApto(q, soloSuelo)) continue;
            const Punto2D medio = MedioTramo(t, -1);
            const float media = ((entrada ? entrada->GetLongitud() : 0.0f) + t.GetLongitud()) * 0.5f;
            const float ancho = media > 125.0f ? 125.0f / media : 1.0f;
            const float g = n.g + Distancia2DPuntos(inicio, medio) * ancho;
            const float h = q == par.pHasta ? Distancia2DPuntos(medio, Plano(par.hasta))
                                            : Distancia2DPuntos(medio, Plano(q->centro)) +
                                                  Distancia2DPuntos(Plano(q->centro), Plano(par.hasta));
            if (marca[size_t(q->indice)] == sello) {
                const int32_t j = abierto[size_t(q->indice)];
                if (j < 0 || !(g + h < nodos[size_t(j)].g + nodos[size_t(j)].h)) continue;
                Nodo& m = nodos[size_t(j)];
                m.g = g, m.h = h, m.padre = i, m.tramo = k, m.orden = ++orden;
                cola.push({g + h, m.orden, j});
                continue;
            }
            Nueva(q, i, k, g, h);
        }
    }

    size_t numPoligonos;
    bool soloSuelo;
    std::vector<uint32_t> marca;
    std::vector<int32_t> abierto;
    std::vector<Nodo> nodos;
    std::priority_queue<Entrada> cola;
    uint32_t sello = 0;
    uint32_t orden = 0;
};

struct Banco {
    explicit Banco(Escena e) : escena(std::move(e)), buscador(&entorno)
    {
        entorno.soloSuelo = escena.soloSuelo;
        if (escena.g) buscador.Inicializa(int32_t(escena.g->GetNumPoligonosTotal() * 2));
    }
    int32_t Juego(const Escena::Par& par, ResultadoRuta& r)
    {
        return buscador.CompruebaMovimiento(nullptr, par.pDesde, par.desde, par.pHasta, par.hasta, &r, 0, 0, nullptr, 1,
                                            false, -1.0f);
    }
    // Whether both find a route for the same pairs, of the same cost within a sum's float rounding
    // (and, where they must, through the same polygons); how many found one. `diferencia` tells
    // the first pair on which they differ.
    bool Iguales(int& encontradas, std::string& diferencia)
    {
        AEstrellaPlano plano(*escena.g, escena.soloSuelo);
        encontradas = 0;
        for (size_t k = 0; k < escena.pares.size(); ++k) {
            const Escena::Par& par = escena.pares[k];
            ResultadoRuta r;
            std::vector<int32_t> ruta;
            float coste = 0;
            const bool hallada = plano.Busca(par, ruta, coste);
            const bool juegoHallada = Juego(par, r) == 0;
            char texto[200];
            std::snprintf(texto, sizeof texto,
                          "pair %zu (polygon %d to %d): the game's search %s (%s, cost %.3f, %d steps), the A* %s "
                          "(cost %.3f, %zu polygons)",
                          k, par.pDesde->indice, par.pHasta->indice, juegoHallada ? "found" : "failed",
                          r.directa ? "straight" : "not straight", double(r.coste), r.GetNumPasos(),
                          hallada ? "found" : "failed", double(coste), ruta.size());
            diferencia = texto;
            if (juegoHallada != hallada) return false;
            if (!hallada) continue;
            ++encontradas;
            std::vector<int32_t> juego;
            for (int32_t i = 0; i < r.GetNumPasos(); ++i) juego.push_back(r.GetPasos()[i].poligono->indice);
            if (escena.mismosPoligonos && juego != ruta) return false;
            if ((r.directa != 0) != ruta.empty()) return false;
            if (!r.directa && std::fabs(r.coste - coste) > 1e-4f * std::max(1.0f, coste)) return false;
        }
        diferencia.clear();
        return true;
    }
    Escena escena;
    EntornoPlano entorno;
    Buscador buscador;
};

Banco& Escena2000()
{
    static Banco b(Genera(50, 40));
    return b;
}
Banco& Escena20000()
{
    static Banco b(Genera(200, 100));
    return b;
}
// Made while the benchmarks run, after the game's parts it installs: it goes before them at exit.
Banco& EscenaDemoExterior()
{
    static Banco b(EscenaDemo());
    return b;
}
// 0 names the demo's floor.
Banco& Elige(int64_t n) { return n == 0 ? EscenaDemoExterior() : n == 2000 ? Escena2000() : Escena20000(); }

void BM_BuscadorJuego(benchmark::State& state)
{
    Banco& b = Elige(state.range(0));
    int encontradas = 0;
    if (!b.escena.g) {
        state.SkipWithError("no scene");
        return;
    }
    std::string diferencia;
    if (!b.Iguales(encontradas, diferencia)) {
        std::fprintf(stderr, "BuscadorRutas: the two searches disagree on %s\n", diferencia.c_str());
        state.SkipWithError("the two searches disagree");
        return;
    }
    ResultadoRuta r;
    for (auto _ : state)
        for (const Escena::Par& par : b.escena.pares) benchmark::DoNotOptimize(b.Juego(par, r));
    state.SetItemsProcessed(state.iterations() * kPares);
    state.counters["rutas"] = encontradas;
}

void BM_AEstrellaMonticulo(benchmark::State& state)
{
    Banco& b = Elige(state.range(0));
    if (!b.escena.g) {
        state.SkipWithError("no scene");
        return;
    }
    AEstrellaPlano plano(*b.escena.g, b.escena.soloSuelo);
    std::vector<int32_t> ruta;
    float coste = 0;
    for (auto _ : state)
        for (const Escena::Par& par : b.escena.pares) benchmark::DoNotOptimize(plano.Busca(par, ruta, coste));
    state.SetItemsProcessed(state.iterations() * kPares);
}

BENCHMARK(BM_BuscadorJuego)->Arg(0)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AEstrellaMonticulo)->Arg(0)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

const std::vector<ObjetivoBench> kObjetivos = {
    {"route search, demo exterior, vs plain A*", "BM_BuscadorJuego/0", "BM_AEstrellaMonticulo/0", 1.0},
    {"route search, 2,000 polygons, vs plain A*", "BM_BuscadorJuego/2000", "BM_AEstrellaMonticulo/2000", 1.0},
    {"route search, 20,000 polygons, vs plain A*", "BM_BuscadorJuego/20000", "BM_AEstrellaMonticulo/20000", 1.0},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
