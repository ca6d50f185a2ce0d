#include "Juego/Navegacion/GrafoRailes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct DefArista {
    int32_t clave;
    int32_t idA;  // -2: end A left unresolved
    int32_t idB;
    bool maniobras;
};

// Builds a set-up graph of the nodes and edges given, ends resolved and nodes' edge arrays filled
// in edge order, as the reader leaves it.
void Construye(GrafoRailes& g, const std::vector<int32_t>& ids, const std::vector<DefArista>& defs)
{
    g.Reinicia();
    ASSERT_EQ(g.Reserva(static_cast<uint32_t>(ids.size()), static_cast<uint32_t>(defs.size())), 0);
    for (size_t i = 0; i < ids.size(); ++i) {
        g.nodos[i].id = ids[i];
    }
    std::vector<std::vector<AristaGrafoRailes*>> porNodo(ids.size());
    for (size_t i = 0; i < defs.size(); ++i) {
        AristaGrafoRailes& a = g.aristas[i];
        a.clave = defs[i].clave;
        a.maniobras = defs[i].maniobras ? 1 : 0;
        a.idA = defs[i].idA;
        a.idB = defs[i].idB;
        a.nodoA = defs[i].idA == -2 ? nullptr : g.BuscaNodo(defs[i].idA);
        a.nodoB = g.BuscaNodo(defs[i].idB);
        for (size_t n = 0; n < ids.size(); ++n) {
            if (&g.nodos[n] == a.nodoA || &g.nodos[n] == a.nodoB || (a.nodoA == nullptr && ids[n] == a.idA)) {
                porNodo[n].push_back(&a);
            }
        }
    }
    for (size_t n = 0; n < ids.size(); ++n) {
        g.nodos[n].numAristas = static_cast<uint32_t>(porNodo[n].size());
        g.nodos[n].aristas = std::make_unique<AristaGrafoRailes*[]>(porNodo[n].size());
        for (size_t k = 0; k < porNodo[n].size(); ++k) {
            g.nodos[n].aristas[k] = porNodo[n][k];
        }
    }
}

std::vector<int32_t> Grupos(const GrafoRailes& g)
{
    std::vector<int32_t> r;
    for (uint32_t i = 0; i < g.numAristas; ++i) {
        r.push_back(g.aristas[i].grupo);
    }
    return r;
}

struct CasoGrupos {
    const char* nombre;
    std::vector<int32_t> nodos;
    std::vector<DefArista> aristas;
    std::vector<int32_t> grupos;
};

class NumeracionGrupos : public ::testing::TestWithParam<CasoGrupos> {};

TEST_P(NumeracionGrupos, GroupsInOrderOfTheirFirstEdge)
{
    GrafoRailes g;
    Construye(g, GetParam().nodos, GetParam().aristas);
    g.NumeraGrupos();
    EXPECT_EQ(Grupos(g), GetParam().grupos);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, NumeracionGrupos,
    ::testing::Values(
        // e1 (1-2), e2 (2-3), e3 (3-4, no manoeuvre), e4 (4-5): node 3 stops the flood.
        CasoGrupos{"Railes",
                   {1, 2, 3, 4, 5},
                   {{1, 1, 2, true}, {2, 2, 3, true}, {3, 3, 4, false}, {4, 4, 5, true}},
                   {0, 0, -1, 1}},
        // A manoeuvre edge whose two ends both carry a plain edge is a group of its own.
        CasoGrupos{"Aislada",
                   {1, 2, 3, 4},
                   {{1, 1, 2, false}, {2, 2, 3, true}, {3, 3, 4, false}, {4, 1, 4, true}},
                   {-1, 0, -1, 1}},
        // A ring of manoeuvre edges is one group whatever the order of the array.
        CasoGrupos{
            "Anillo", {1, 2, 3, 4}, {{1, 3, 4, true}, {2, 1, 2, true}, {3, 4, 1, true}, {4, 2, 3, true}}, {0, 0, 0, 0}},
        // An edge whose end A was not resolved is left alone and the numbering ends.
        CasoGrupos{"SinResolver", {1, 2, 3}, {{1, 1, 2, true}, {2, -2, 2, true}, {3, 2, 3, true}}, {0, -1, 0}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(GrafoRailes, NumberingWaitsForTheSetUp)
{
    GrafoRailes g;
    Construye(g, {1, 2}, {{1, 1, 2, true}});
    g.preparado = 0;
    g.visita = 7;
    g.NumeraGrupos();
    EXPECT_EQ(g.visita, 7u);
    EXPECT_EQ(g.aristas[0].grupo, -1);
}

TEST(GrafoRailes, VisitStampWrapsToOneClearingEveryMark)
{
    GrafoRailes g;
    Construye(g, {1, 2}, {{1, 1, 2, true}});
    g.aristas[0].MarcaVisita(0);
    EXPECT_TRUE(g.aristas[0].IsVisitada(0));
    EXPECT_FALSE(g.aristas[0].IsVisitada(1));
    g.SiguienteVisita();
    EXPECT_EQ(g.visita, 2u);
    EXPECT_FALSE(g.aristas[0].IsVisitada(0));
    g.visita = 0xFFFFFFFFu;
    g.aristas[0].visita[0] = g.aristas[0].visita[1] = 1;
    g.SiguienteVisita();
    EXPECT_EQ(g.visita, 1u);
    EXPECT_EQ(g.aristas[0].visita[0], 0u);
    EXPECT_EQ(g.aristas[0].visita[1], 0u);
    g.SiguienteVisita();
    EXPECT_EQ(g.visita, 2u);
}

TEST(GrafoRailes, KeysAreListedOnceAndNotDuringAWalk)
{
    GrafoRailes g;
    Construye(g, {1, 2, 3}, {{10, 1, 2, true}, {20, 2, 3, false}});
    g.AnadeClaveLista(10);
    g.AnadeClaveLista(10);
    g.AnadeClaveLista(99);  // no such edge
    EXPECT_EQ(g.clavesListadas.GetCuenta(), 1);
    EXPECT_EQ(g.aristas[0].sinListar, 0);
    {
        CIteradorLista<int32_t> it;
        it.Inicia(&g.clavesListadas, true);
        g.AnadeClaveLista(20);
        EXPECT_EQ(g.clavesListadas.GetCuenta(), 1);
        EXPECT_EQ(g.aristas[1].sinListar, 1);
        it.Termina();
    }
    g.AnadeClaveLista(20);
    EXPECT_EQ(g.clavesListadas.GetCuenta(), 2);
    g.QuitaClaveLista(10);
    EXPECT_EQ(g.clavesListadas.GetCuenta(), 1);
    EXPECT_EQ(g.aristas[0].sinListar, 1);
    g.AnadeClaveLista(10);
    EXPECT_EQ(g.clavesListadas.GetCuenta(), 2);
}

TEST(GrafoRailes, SharedEndsAndAdjacency)
{
    GrafoRailes g;
    Construye(g, {1, 2, 3, 4}, {{10, 1, 2, true}, {20, 2, 3, true}, {30, 3, 4, true}});
    EXPECT_TRUE(g.ComparteExtremo(10, 20));
    EXPECT_TRUE(g.ComparteExtremo(20, 10));
    EXPECT_FALSE(g.ComparteExtremo(10, 30));
    EXPECT_FALSE(g.ComparteExtremo(10, 99));
    EXPECT_TRUE(g.SonAdyacentes(1, 2));
    EXPECT_TRUE(g.SonAdyacentes(3, 2));
    EXPECT_FALSE(g.SonAdyacentes(1, 3));
    EXPECT_FALSE(g.SonAdyacentes(1, 99));
    g.SetEscenario(4);
    EXPECT_EQ(g.escenario, 4);
    EXPECT_EQ(g.escenarioDado, 1);
}

}  // namespace
