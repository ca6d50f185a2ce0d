// Manoeuvre route searches per second on a generated graph of 5,000 edges (nodes on a grid, each
// with a driving heading; edges join neighbouring nodes with tangents along those headings, so
// every joint is either straight on or refused), for 64 fixed pairs of start and target edge,
// through the game's search and through a plain A* over the same (edge, facing) states with a
// binary heap (std::priority_queue), the same step costs and estimates, marks set on entry and the
// newest first among equal totals. Before timing, both must give the same route for every pair.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "Juego/Navegacion/BancoGrafosManiobra.h"
#include "Juego/Navegacion/BuscaRutaManiobra.h"
#include "Juego/Navegacion/GrafoManiobras.h"
#include "Juego/Navegacion/PeticionRuta.h"
#include "data/FicheroDatos.h"

namespace {

constexpr int kLado = 50;  // 2,500 nodes
constexpr int kAristas = 5000;
constexpr int kPares = 64;
constexpr float kPaso = 100.0f;

struct Escena {
    FicheroDatosTexto fichero;
    BancoGrafosManiobra banco;
    GrafoManiobras* grafo = nullptr;
    std::vector<std::pair<int32_t, int32_t>> pares;  // start and target edge ids

    Escena()
    {
        std::mt19937 azar(1234);
        std::vector<float> rumbo(size_t(kLado * kLado));
        for (float& r : rumbo) r = float(azar() % 4) * 1.5707964f;
        std::string texto = "( [ .NODOS ( ";
        char linea[256];
        for (int i = 0; i < kLado * kLado; ++i) {
            std::snprintf(linea, sizeof linea, "[ .ID %d .POS ( %g %g 0 ) ] ", i, double((i % kLado) * kPaso),
                          double((i / kLado) * kPaso));
            texto += linea;
        }
        texto += ") .ARISTAS ( ";
        for (int e = 0; e < kAristas; ++e) {
            const int a = int(azar() % uint32_t(kLado * kLado));
            const int x = a % kLado, y = a / kLado;
            const int dx = int(azar() % 3) - 1, dy = int(azar() % 3) - 1;
            const int bx = std::min(kLado - 1, std::max(0, x + dx + (dx == 0 && dy == 0 ? 1 : 0)));
            const int by = std::min(kLado - 1, std::max(0, y + dy));
            int b = by * kLado + bx;
            if (b == a) b = a == 0 ? 1 : a - 1;
            const float ra = rumbo[size_t(a)], rb = rumbo[size_t(b)];
            std::snprintf(linea, sizeof linea,
                          "[ .TIPO NORMAL .ID %d .NODO0 %d .NODO1 %d .R1 ( %g %g ) .R4 ( %g %g ) ] ", e, a, b,
                          double(std::cos(ra) * kPaso), double(std::sin(ra) * kPaso), double(std::cos(rb) * kPaso),
                          double(std::sin(rb) * kPaso));
            texto += linea;
        }
        texto += ") ] )";
        fichero.LeeTexto(texto.c_str(), nullptr);
        banco.Inicializa();
        LeeGrafosManiobra(fichero.GetRaiz(), banco);
        grafo = banco.GetGrafoPorIndice(0);
        for (int i = 0; i < kPares; ++i) pares.emplace_back(int32_t(azar() % kAristas), int32_t(azar() % kAristas));
    }
};

Escena& GetEscena()
{
    static Escena escena;
    return escena;
}

// The plain search over the same graph: states are (edge index, facing), with the lengths and
// midpoints worked out once.
class AEstrellaPlano {

public:
    explicit AEstrellaPlano(GrafoManiobras& g) : grafo(g)
    {
        const int32_t n = g.GetNumAristas();
        longitud.resize(size_t(n));
        medio.resize(size_t(n) * 3);
        marca.assign(size_t(n) * 2, 0);
        for (int32_t i = 0; i < n; ++i) {
            const AristaManiobras& a = *g.GetArista(i);
            longitud[size_t(i)] = GrafoManiobras::LongitudArista(a, 0.25f);
            if (a.nodo0 == nullptr || a.nodo1 == nullptr) continue;
            const CurvaCubica c = GrafoManiobras::CurvaDeArista(a);
            c.Evalua(0.5f, &medio[size_t(i) * 3], nullptr);
            medio[size_t(i) * 3 + 2] = std::fmax(a.nodo0->posicion[2], a.nodo1->posicion[2]);
        }
    }

    // The edge ids of the route, empty when none.
    std::vector<int32_t> Busca(int32_t inicio, float t0, int32_t direccion, const float pos[3], int32_t destino,
                               float t1)
    {
        struct Clave {
            float f;
            uint32_t orden;
            int32_t nodo;
            bool operator<(const Clave& o) const { return f != o.f ? f > o.f : orden < o.orden; }
        };
        ++sello;
        nodos.clear();
        std::priority_queue<Clave> abiertos;
        uint32_t orden = 0;
        const int32_t giroInicio = direccion == 0 ? 1 : 0;
        nodos.push_back({0, 0, inicio, -1, 1, uint8_t(direccion), 0, t0});
        marca[size_t(inicio) * 2 + size_t(direccion)] = sello;
        abiertos.push({0.0f, orden++, 0});
        const float* md = &medio[size_t(destino) * 3];
        while (!abiertos.empty()) {
            const int32_t ir = abiertos.top().nodo;
            abiertos.pop();
            const Nodo r = nodos[size_t(ir)];
            if (r.arista == destino &&
                ((r.direccion == 0 && t1 <= r.entrada) || (r.direccion == 1 && t1 >= r.entrada))) {
                std::vector<int32_t> ruta(size_t(r.profundidad));
                for (int32_t n = ir, i = r.profundidad - 1; n >= 0; n = nodos[size_t(n)].padre, --i)
                    ruta[size_t(i)] = grafo.GetArista(nodos[size_t(n)].arista)->id;
                return ruta;
            }
            AristaManiobras& actual = *grafo.GetArista(r.arista);
            const int32_t giro = r.padre >= 0 ? r.invertido : giroInicio;
            for (NodoManiobras* u : {actual.nodo0, actual.nodo1}) {
                const bool salePrimero = u == actual.nodo0;
                for (AristaManiobras* e : u->aristas) {
                    if (!BuscaRutaManiobra::IsUnionManiobraValida(&actual, e, u, giro, 0)) continue;
                    const int32_t ie = int32_t(e - grafo.GetArista(0));
                    const bool entraPrimero = e->nodo0 == u;
                    const uint8_t dir = salePrimero == entraPrimero ? uint8_t(1 - r.direccion) : r.direccion;
                    int32_t& m = marca[size_t(ie) * 2 + dir];
                    if (m == sello) {
                        if (!(ie == inicio && ie == destino)) continue;
                        m = sello;
                        nodos.push_back({r.g, 0, ie, ir, r.profundidad + 1, dir, uint8_t(entraPrimero ? 0 : 1), t1});
                        abiertos.push({r.g, orden++, int32_t(nodos.size() - 1)});
                        continue;
                    }
                    float d;
                    if (r.padre >= 0) {
                        d = longitud[size_t(r.arista)];
                    } else {
                        const float dx = u->posicion[0] - pos[0], dy = u->posicion[1] - pos[1],
                                    dz = u->posicion[2] - pos[2];
                        d = std::sqrt(dx * dx + dy * dy + dz * dz);
                    }
                    const bool reversa = (r.direccion == 0 && !salePrimero) || (r.direccion == 1 && salePrimero);
                    const float g = r.g + (reversa ? 2.0f * d : d);
                    const float* me = &medio[size_t(ie) * 3];
                    const float hx = me[0] - md[0], hy = me[1] - md[1], hz = me[2] - md[2];
                    const float h = std::sqrt(hx * hx + hy * hy + hz * hz);
                    m = sello;
                    nodos.push_back({g, h, ie, ir, r.profundidad + 1, dir, uint8_t(entraPrimero ? 0 : 1),
                                     entraPrimero ? 0.0f : 1.0f});
                    abiertos.push({g + h, orden++, int32_t(nodos.size() - 1)});
                }
            }
        }
        return {};
    }

private:
    GrafoManiobras& grafo;
    std::vector<float> longitud;
    std::vector<float> medio;
    std::vector<int32_t> marca;
    int32_t sello = 0;
    struct Nodo {
        float g, h;
        int32_t arista, padre, profundidad;
        uint8_t direccion, invertido;
        float entrada;
    };
    std::vector<Nodo> nodos;
};

const float kPosicion[3] = {0, 0, 0};

std::vector<int32_t> BuscaJuego(Escena& e, int32_t i, PeticionRuta& peticion)
{
    AristaManiobras* a = e.grafo->GetArista(e.pares[size_t(i)].first);
    AristaManiobras* b = e.grafo->GetArista(e.pares[size_t(i)].second);
    if (BuscaRutaManiobra::Busca(a, 0.5f, 1, kPosicion, nullptr, b, 0.5f, kPosicion, nullptr, &peticion, 0) != 0)
        return {};
    return peticion.aristas;
}

void RutasJuego(benchmark::State& estado)
{
    Escena& e = GetEscena();
    BuscaRutaManiobra::Inicializa(2 * kAristas);
    PeticionRuta peticion;
    AEstrellaPlano plano(*e.grafo);
    int32_t halladas = 0;
    for (int32_t i = 0; i < kPares; ++i) {
        const std::vector<int32_t> juego = BuscaJuego(e, i, peticion);
        const std::vector<int32_t> base =
            plano.Busca(e.pares[size_t(i)].first, 0.5f, 1, kPosicion, e.pares[size_t(i)].second, 0.5f);
        if (juego != base) {
            estado.SkipWithError("the two searches disagree");
            return;
        }
        halladas += juego.empty() ? 0 : 1;
    }
    estado.counters["halladas"] = float(halladas);
    for (auto _ : estado)
        for (int32_t i = 0; i < kPares; ++i) benchmark::DoNotOptimize(BuscaJuego(e, i, peticion));
    estado.SetItemsProcessed(int64_t(estado.iterations()) * kPares);
}

void RutasAEstrellaPlano(benchmark::State& estado)
{
    Escena& e = GetEscena();
    AEstrellaPlano plano(*e.grafo);
    for (auto _ : estado)
        for (int32_t i = 0; i < kPares; ++i)
            benchmark::DoNotOptimize(
                plano.Busca(e.pares[size_t(i)].first, 0.5f, 1, kPosicion, e.pares[size_t(i)].second, 0.5f));
    estado.SetItemsProcessed(int64_t(estado.iterations()) * kPares);
}

}  // namespace

BENCHMARK(RutasJuego)->Unit(benchmark::kMicrosecond);
BENCHMARK(RutasAEstrellaPlano)->Unit(benchmark::kMicrosecond);
