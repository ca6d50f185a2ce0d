// The drawing order of a layer: groups of overlapping objects, the order inside a group (by
// constraints, cycles broken at the least-constrained object, or by scores past 24 objects), the
// joined list, and layers larger than the first block of nodes.
#include "EngineGrafico/Raster/GEOrdenCapa.h"

#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/ObjetosPrueba.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

struct Capa : ::testing::Test {
    GETransformacion t = prueba::CamaraSimple();
    ContextoVista contexto{0, 0, &t};
    std::vector<std::unique_ptr<GEObjetoGrafico>> objetos;
    std::map<const GEObjetoGrafico*, int32_t> nombres;
    ReservaNodosDibujo reserva;

    int32_t Anade(std::unique_ptr<GEObjetoGrafico> o)
    {
        nombres[o.get()] = int32_t(objetos.size());
        objetos.push_back(std::move(o));
        return int32_t(objetos.size()) - 1;
    }
    int32_t Punto(float x, float y, float z, float r, float h, int32_t orden = 0)
    {
        auto o = prueba::ObjetoPunto(x, y, z, r, h);
        o->GetReferencia().SetOrden(orden);
        return Anade(std::move(o));
    }
    // The objects in the order the layer draws them.
    std::vector<int32_t> Orden(const GERect* vista = nullptr)
    {
        std::vector<GEObjetoGrafico*> lista;
        for (auto& o : objetos) lista.push_back(o.get());
        std::vector<int32_t> orden;
        for (NodoDibujo* n = OrdenaCapa(reserva, lista.data(), uint32_t(lista.size()), 0, contexto, vista); n;
             n = n->siguiente)
            orden.push_back(nombres[n->objeto]);
        return orden;
    }
};

TEST_F(Capa, ObjetosSueltosEnOrdenInversoDeLlegada)
{
    Punto(0, 0, 0, 1, 1);
    Punto(50, 10, 0, 1, 1);  // farther, but not overlapping: no comparison
    Punto(100, 0, 0, 1, 1);
    EXPECT_EQ(Orden(), (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(objetos[0]->GetVista(0)->inicio, 0);
}

TEST_F(Capa, SolapadosDelLejanoAlCercano)
{
    Punto(0, -4, 0, 3, 6);
    Punto(1, 8, 0, 3, 6);
    Punto(-1, 2, 0, 3, 6);
    EXPECT_EQ(Orden(), (std::vector<int32_t>{1, 2, 0}));
    for (auto& o : objetos) EXPECT_EQ(o->GetVista(0)->inicio, 1);
}

TEST_F(Capa, IgualYPrimeroElPrimeroDeLaLista)
{
    // The later object heads the group, so it is the first argument and is drawn first.
    Punto(0, 0, 0, 2, 2);
    Punto(1, 0, 0, 2, 2);
    EXPECT_EQ(Orden(), (std::vector<int32_t>{1, 0}));
}

TEST_F(Capa, ForzadoDelanteAunqueEsteMasLejos)
{
    Punto(0, 3, 0, 2, 4, 1);  // farther, forced in front, within the radii of the other
    Punto(0, 0, 0, 2, 4);
    EXPECT_EQ(Orden(), (std::vector<int32_t>{1, 0}));
}

TEST_F(Capa, EfectosNoSeComparanEntreSi)
{
    const int32_t a = Punto(0, 5, 0, 2, 2);
    const int32_t b = Punto(0, 0, 0, 2, 2);
    objetos[a]->flags |= GEObjetoGrafico::EFECTO;
    objetos[b]->flags |= GEObjetoGrafico::EFECTO;
    EXPECT_EQ(Orden(), (std::vector<int32_t>{b, a}));  // two groups: reverse arrival
    objetos[b]->flags &= ~GEObjetoGrafico::EFECTO;
    EXPECT_EQ(Orden(), (std::vector<int32_t>{a, b}));
}

TEST_F(Capa, OcultosYFueraDeLaVistaNoSeDibujan)
{
    Punto(0, 0, 0, 1, 1);
    const int32_t oculto = Punto(3, 0, 0, 1, 1);
    Punto(500, 0, 0, 1, 1);
    objetos[oculto]->flags |= GEObjetoGrafico::OCULTO;
    const GERect vista{-100, -100, 200, 200};
    EXPECT_EQ(Orden(&vista), (std::vector<int32_t>{0}));
}

TEST_F(Capa, UnCicloSeRompeEnElMenosRestringido)
{
    // a is forced in front of b (they touch); b lies nearer than c and c nearer than a, but
    // neither pair touches: a after b, b after c, c after a.
    const int32_t a = Punto(0, 10, 0, 11, 10, 1);
    const int32_t b = Punto(0, 0, 0, 11, 10);
    const int32_t c = Punto(11.5f, 5, 0, 1, 10);
    // Each has one open constraint: the first of the list (the last to arrive) goes first.
    EXPECT_EQ(Orden(), (std::vector<int32_t>{c, b, a}));
}

TEST_F(Capa, UnObjetoQueSolapaDosGruposLosUne)
{
    GEObjetoGrafico* a = objetos[Punto(-6, 0, 0, 2, 2)].get();
    GEObjetoGrafico* b = objetos[Punto(6, 5, 0, 2, 2)].get();
    GEObjetoGrafico* x = objetos[Punto(0, 2, 0, 5, 2)].get();
    for (auto& o : objetos) ASSERT_EQ(o->ProyectaEnVista(0, contexto, nullptr), 0);
    NodoDibujo na{a}, nb{b}, nx{x};
    NodoDibujo* grupos = nullptr;
    InsertaNodoDibujo(&na, grupos, 0);
    InsertaNodoDibujo(&nb, grupos, 0);
    ASSERT_EQ(grupos, &nb);
    ASSERT_EQ(nb.siguienteGrupo, &na);
    InsertaNodoDibujo(&nx, grupos, 0);
    // x heads b's group, and a's later group joins right after x.
    ASSERT_EQ(grupos, &nx);
    EXPECT_EQ(nx.siguienteGrupo, nullptr);
    EXPECT_EQ(nx.siguiente, &na);
    EXPECT_EQ(na.siguiente, &nb);
    EXPECT_EQ(nb.siguiente, nullptr);
    EXPECT_EQ(nx.cola, &nb);
    for (auto& o : objetos) EXPECT_EQ(o->GetVista(0)->inicio, 1);
    // One group: ordered far to near.
    OrdenaGruposDibujo(grupos, 0);
    ASSERT_EQ(grupos, &nb);
    EXPECT_EQ(nb.siguiente, &nx);
    EXPECT_EQ(nx.siguiente, &na);
    EXPECT_EQ(na.siguiente, nullptr);
}

TEST_F(Capa, GruposGrandesPorPuntuacion)
{
    // Three objects in a cycle (as above) and 22 farther ones that every one of them overlaps:
    // 25 in one group, ordered by scores. The far ones come first, farthest first; the cycle's
    // three end with equal scores and keep their list order.
    const int32_t a = Punto(0, 10, 0, 11, 1000, 1);
    const int32_t b = Punto(0, 0, 0, 11, 1000);
    const int32_t c = Punto(11.5f, 5, 0, 1, 1000);
    std::vector<int32_t> esperado;
    for (int32_t k = 0; k < 22; ++k) Punto(0, 100.0f + float(k), 0, 1, 1);
    for (int32_t k = 21; k >= 0; --k) esperado.push_back(3 + k);
    for (int32_t i : {c, b, a}) esperado.push_back(i);
    EXPECT_EQ(Orden(), esperado);
}

TEST_F(Capa, MasDeMilObjetosNoSePierden)
{
    for (int32_t i = 0; i < 1500; ++i) Punto(float(i % 50) * 10.0f, float(i / 50) * 10.0f, 0, 1, 1);
    const std::vector<int32_t> orden = Orden();
    EXPECT_EQ(orden.size(), 1500u);
    EXPECT_EQ(reserva.GetUsados(), 1500u);
    EXPECT_EQ(reserva.GetCapacidad(), 2000u);
    EXPECT_EQ(reserva.GetDescartados(), 0u);
    // The pool is reused from frame to frame.
    EXPECT_EQ(Orden().size(), 1500u);
    EXPECT_EQ(reserva.GetCapacidad(), 2000u);
}

}  // namespace
