// The manoeuvre route search over graphs built in code: the one-edge route, the loop back onto
// the start edge, the joint angle limit, the doubled cost of a reversal, the pool set-up, and the
// route request's node list and group checks.
#include "Juego/Navegacion/BancoGrafosManiobra.h"
#include "Juego/Navegacion/BuscaRutaManiobra.h"
#include "Juego/Navegacion/GrafoManiobras.h"
#include "Juego/Navegacion/PeticionRuta.h"
#include "data/FicheroDatos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct Grafo {
    FicheroDatosTexto fichero;
    BancoGrafosManiobra banco;
    explicit Grafo(const std::string& texto)
    {
        EXPECT_EQ(fichero.LeeTexto(("( [ " + texto + " ] )").c_str(), nullptr), 0) << texto;
        banco.Inicializa();
        EXPECT_EQ(LeeGrafosManiobra(fichero.GetRaiz(), banco), 0);
    }
    GrafoManiobras& G() { return *banco.GetGrafoPorIndice(0); }
    AristaManiobras* A(int32_t id) { return G().BuscaArista(id); }
};

struct Pool {
    Pool() { EXPECT_EQ(BuscaRutaManiobra::Inicializa(64), 0); }
    ~Pool() { BuscaRutaManiobra::Libera(); }
};

std::string Nodo(int32_t id, float x, float y)
{
    return "[ .ID " + std::to_string(id) + " .POS ( " + std::to_string(x) + " " + std::to_string(y) + " 0 ) ] ";
}

std::string Arista(int32_t id, int32_t n0, int32_t n1, float r1x, float r1y, float r4x, float r4y)
{
    return "[ .TIPO NORMAL .ID " + std::to_string(id) + " .NODO0 " + std::to_string(n0) + " .NODO1 " +
           std::to_string(n1) + " .R1 ( " + std::to_string(r1x) + " " + std::to_string(r1y) + " ) .R4 ( " +
           std::to_string(r4x) + " " + std::to_string(r4y) + " ) ] ";
}

int32_t Busca(Grafo& g, int32_t inicio, float t0, int32_t direccion, int32_t destino, float t1, uint32_t flags,
              PeticionRuta& peticion)
{
    const float posicion[3] = {0, 0, 0}, punto[3] = {0, 0, 0};
    return BuscaRutaManiobra::Busca(g.A(inicio), t0, direccion, posicion, nullptr, g.A(destino), t1, punto, nullptr,
                                    &peticion, flags);
}

}  // namespace

TEST(BuscaRutaManiobra, StartAndTargetOnOneEdgeAndTheLoopCase)
{
    const std::string nodos = Nodo(1, 0, 0) + Nodo(2, 100, 0);
    const std::string recta = Arista(1, 1, 2, 100, 0, 100, 0);
    const std::string lazo = Arista(2, 2, 1, 100, 0, 100, 0);  // leaves node 2 and comes back into node 1
    struct Caso {
        bool conLazo;
        float desde, hasta;
        uint32_t flags;
        int32_t resultado;
        std::vector<int32_t> aristas, nodos;
    };
    const Caso casos[] = {
        {false, 0.3f, 0.8f, 0, 0, {1}, {1, 2}},  // ahead: a one-edge route
        {false, 0.7f, 0.3f, 0, 1, {}, {}},  // behind, no way round
        {false, 0.7f, 0.3f, BuscaRutaManiobra::kLlegaAlEntrar, 0, {1}, {1, 2}},  // reached on entering
        {true, 0.7f, 0.3f, 0, 0, {1, 2, 1}, {2, 1, 2, 1}},  // the loop back onto the start edge
        {true, 0.3f, 0.8f, 0, 0, {1}, {1, 2}},
    };
    Pool pool;
    for (const Caso& k : casos) {
        SCOPED_TRACE(::testing::Message() << k.conLazo << " " << k.desde << "->" << k.hasta);
        Grafo g(".NODOS ( " + nodos + ") .ARISTAS ( " + recta + (k.conLazo ? lazo : "") + ")");
        PeticionRuta peticion;
        ASSERT_EQ(Busca(g, 1, k.desde, 1, 1, k.hasta, k.flags, peticion), k.resultado);
        if (k.resultado != 0) continue;
        EXPECT_EQ(peticion.aristas, k.aristas);
        EXPECT_EQ(peticion.nodos, k.nodos);
        EXPECT_FLOAT_EQ(peticion.parametroInicio, k.desde);
        EXPECT_FLOAT_EQ(peticion.parametroDestino, k.hasta);
        EXPECT_TRUE(peticion.configurada);
    }
}

TEST(BuscaRutaManiobra, JointsWithinCosine094AreChained)
{
    struct Caso {
        float grados;
        int32_t resultado;
    };
    const Caso casos[] = {{0, 0}, {10, 0}, {19, 0}, {20, 1}, {30, 1}, {90, 1}};
    Pool pool;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.grados);
        const float c = std::cos(k.grados * 3.14159265f / 180.0f) * 100,
                    s = std::sin(k.grados * 3.14159265f / 180.0f) * 100;
        Grafo g(".NODOS ( " + Nodo(1, 0, 0) + Nodo(2, 100, 0) + Nodo(3, 100 + c, s) + ") .ARISTAS ( " +
                Arista(1, 1, 2, 100, 0, 100, 0) + Arista(2, 2, 3, c, s, c, s) + ")");
        PeticionRuta peticion;
        ASSERT_EQ(Busca(g, 1, 0.5f, 1, 2, 0.5f, 0, peticion), k.resultado);
        if (k.resultado == 0) EXPECT_EQ(peticion.aristas, (std::vector<int32_t>{1, 2}));
        // Reached on entering, the joint is still refused.
        EXPECT_EQ(Busca(g, 1, 0.5f, 1, 2, 0.5f, BuscaRutaManiobra::kLlegaAlEntrar, peticion), k.resultado);
    }
}

// The vehicle stands mid-edge facing node 1; an equally long way leads to the target through node
// 1 (ahead) and through node 2 (behind it, a reversal). Reversing costs the step twice, so the way
// ahead wins although the way behind is looked at last and would win a tie.
TEST(BuscaRutaManiobra, AReversalCostsDouble)
{
    Grafo g(".NODOS ( " + Nodo(1, -50, 0) + Nodo(2, 50, 0) + Nodo(3, -150, 0) + Nodo(4, 150, 0) + ") .ARISTAS ( " +
            Arista(1, 1, 2, 100, 0, 100, 0) + Arista(2, 1, 3, -100, 0, -100, 0) + Arista(3, 2, 4, 100, 0, 100, 0) +
            Arista(4, 3, 4, -100, 0, -100, 0) + ")");
    Pool pool;
    struct Caso {
        int32_t direccion;
        std::vector<int32_t> aristas;
    };
    // Facing node 1 the way through edge 2 is ahead; facing node 2 the way through edge 3 is.
    const Caso casos[] = {{0, {1, 2, 4}}, {1, {1, 3, 4}}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.direccion);
        PeticionRuta peticion;
        ASSERT_EQ(Busca(g, 1, 0.5f, k.direccion, 4, 0.5f, BuscaRutaManiobra::kLlegaAlEntrar, peticion), 0);
        EXPECT_EQ(peticion.aristas, k.aristas);
        // Without the flag the node behind is never a joint: only the way ahead exists.
        ASSERT_EQ(Busca(g, 1, 0.5f, k.direccion, 4, 0.5f, 0, peticion), 0);
        EXPECT_EQ(peticion.aristas, k.aristas);
    }
}

TEST(BuscaRutaManiobra, PoolSetUpAndRefusals)
{
    Grafo g(".NODOS ( " + Nodo(1, 0, 0) + Nodo(2, 100, 0) + ") .ARISTAS ( " + Arista(1, 1, 2, 100, 0, 100, 0) +
            "[ .TIPO OTRA .ID 9 .NODO0 1 .NODO1 2 ] )");
    PeticionRuta peticion;
    BuscaRutaManiobra::Libera();
    EXPECT_EQ(Busca(g, 1, 0.2f, 1, 1, 0.8f, 0, peticion), 1);  // no pool
    // A pool that cannot be had is reported, and the search stays without one.
    EXPECT_EQ(BuscaRutaManiobra::Inicializa(BuscaRutaManiobra::kMaxNodos + 1), 1);
    EXPECT_EQ(BuscaRutaManiobra::GetCapacidad(), 0);
    EXPECT_EQ(Busca(g, 1, 0.2f, 1, 1, 0.8f, 0, peticion), 1);
    EXPECT_EQ(BuscaRutaManiobra::Inicializa(-1), 1);
    ASSERT_EQ(BuscaRutaManiobra::Inicializa(4), 0);
    EXPECT_EQ(Busca(g, 1, 0.2f, 1, 1, 0.8f, 0, peticion), 0);
    EXPECT_EQ(Busca(g, 9, 0.2f, 1, 1, 0.8f, 0, peticion), 1);  // an edge without nodes
    EXPECT_EQ(Busca(g, 1, 0.2f, 1, 77, 0.8f, 0, peticion), 1);  // no target
    const float p[3] = {};
    EXPECT_EQ(BuscaRutaManiobra::Busca(g.A(1), 0.2f, 1, p, nullptr, g.A(1), 0.8f, p, nullptr, nullptr, 0), 1);
    BuscaRutaManiobra::Libera();
}

TEST(PeticionRuta, NodesFromEdgesAndGroups)
{
    Grafo g(".NODOS ( " + Nodo(1, 0, 0) + Nodo(2, 100, 0) + Nodo(3, 200, 0) + Nodo(4, 300, 0) + ") .ARISTAS ( " +
            Arista(1, 1, 2, 100, 0, 100, 0) + Arista(2, 2, 3, 100, 0, 100, 0) + Arista(3, 3, 4, 100, 0, 100, 0) +
            Arista(4, 3, 2, -100, 0, -100, 0) + ")");
    struct Caso {
        std::vector<int32_t> aristas;
        int32_t resultado;
        std::vector<int32_t> nodos;
        bool sinRepeticiones;
    };
    const Caso casos[] = {
        {{1, 2, 3}, 0, {1, 2, 3, 4}, true},
        {{3}, 0, {3, 4}, true},
        {{3, 2, 1}, 0, {4, 3, 2, 1}, true},  // driven against the edges' own direction
        {{1, 2, 4}, 0, {1, 2, 2, 3}, true},  // two edges that share both ends meet at the first match
        {{1, 3}, 1, {}, true},  // no shared node
        {{1, 1, 2}, 0, {}, false},
        {{1, 77}, 1, {}, true},  // an unknown edge
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.aristas.size());
        PeticionRuta p;
        p.Reinicia();
        p.grafo = &g.G();
        p.aristas = k.aristas;
        EXPECT_EQ(p.IsSinRepeticiones(), k.sinRepeticiones);
        ASSERT_EQ(p.CalculaNodos(), k.resultado);
        if (k.resultado == 0 && !k.nodos.empty()) EXPECT_EQ(p.nodos, k.nodos);
    }
    PeticionRuta sinGrafo;
    sinGrafo.Reinicia();
    sinGrafo.aristas = {1};
    EXPECT_EQ(sinGrafo.CalculaNodos(), 1);
    EXPECT_EQ(sinGrafo.GetArista(0), nullptr);
    EXPECT_EQ(sinGrafo.escenario, -1);

    PeticionRuta p;
    p.Reinicia();
    p.grafo = &g.G();
    p.aristas = {1, 2, 3};
    EXPECT_FALSE(p.IsFueraDeGrupo());  // the first edge has no group
    g.A(1)->grupo = g.A(2)->grupo = g.A(3)->grupo = 5;
    EXPECT_FALSE(p.IsFueraDeGrupo());
    g.A(3)->grupo = 6;
    EXPECT_TRUE(p.IsFueraDeGrupo());
    g.A(3)->grupo = -1;
    EXPECT_TRUE(p.IsFueraDeGrupo());
    p.aristas = {1, 77};
    EXPECT_TRUE(p.IsFueraDeGrupo());
    EXPECT_EQ(p.CreaNodos(-1), 1);
    EXPECT_EQ(p.CreaAristas(3), 0);
    EXPECT_EQ(p.aristas, (std::vector<int32_t>{0, 0, 0}));
}
