// The drawing order of a layer: groups of overlapping objects, the order inside a group (by
// constraints, cycles broken at the least-constrained object, or by scores past 24 objects), the
// joined list, and layers larger than the first block of nodes.
#include "EngineGrafico/Raster/GEOrdenCapa.h"

#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/ObjetosPrueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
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

// A large group ordered by scores: the order and the scores are those of comparing every pair
// and sorting by score (the sort may find them another way where the comparisons allow it).
struct GrupoGrande : Capa {
    // The objects as one group in list order, ordered by scores; the order and the scores.
    std::pair<std::vector<int32_t>, std::vector<int32_t>> Ordena(const std::vector<int32_t>& iniciales)
    {
        reserva.Vacia();
        NodoDibujo* grupo = nullptr;
        NodoDibujo* ultimo = nullptr;
        for (size_t i = 0; i < objetos.size(); ++i) {
            objetos[i]->ProyectaEnVista(0, contexto, nullptr);
            NodoDibujo* n = reserva.Toma(objetos[i].get());
            n->puntuacion = iniciales[i];
            (ultimo ? ultimo->siguiente : grupo) = n;
            ultimo = n;
        }
        grupo->cola = ultimo;
        OrdenaGrupoDibujoLargo(grupo, 0);
        std::pair<std::vector<int32_t>, std::vector<int32_t>> r;
        for (NodoDibujo* n = grupo; n; n = n->siguiente) {
            r.first.push_back(nombres[n->objeto]);
            r.second.push_back(n->puntuacion);
        }
        return r;
    }
    // Every pair compared, then a stable sort by score.
    std::pair<std::vector<int32_t>, std::vector<int32_t>> Modelo(const std::vector<int32_t>& iniciales)
    {
        const size_t n = objetos.size();
        std::vector<int32_t> p = iniciales;
        for (size_t i = 0; i < n; ++i) objetos[i]->ProyectaEnVista(0, contexto, nullptr);
        for (size_t s = 0; s < n; ++s)
            for (size_t t = s + 1; t < n; ++t) {
                const GEVistaObjeto *rs = objetos[s]->GetVista(0), *rt = objetos[t]->GetVista(0);
                if (!rs || !rt) continue;
                const int32_t c = GEVistaObjeto::Compara(*rs, *rt);
                p[s] += c;
                p[t] -= c;
            }
        std::vector<int32_t> orden(n);
        for (size_t i = 0; i < n; ++i) orden[i] = int32_t(i);
        std::stable_sort(orden.begin(), orden.end(),
                         [&p](int32_t a, int32_t b) { return p[size_t(a)] < p[size_t(b)]; });
        std::vector<int32_t> puntos;
        for (int32_t i : orden) puntos.push_back(p[size_t(i)]);
        return {orden, puntos};
    }
};

TEST_F(GrupoGrande, ElOrdenYLasPuntuacionesDeCompararCadaPar)
{
    const struct Caso {
        const char* que;
        int32_t valoresY;  // 0: any depth; else that many depths only (ties)
        bool nanY, forzado, bajo, contorno, iniciales, alturas;
    } casos[] = {
        {"points at distinct depths", 0, false, false, false, false, false, false},
        {"points at a few depths (ties in list order)", 4, false, false, false, false, false, false},
        {"points standing at several heights, no top below a base", 0, false, false, false, false, false, true},
        {"an unordered depth", 0, true, false, false, false, false, false},
        {"a point forced in front", 5, false, true, false, false, false, false},
        {"a point whose top is below another's base", 0, false, false, true, false, false, true},
        {"an outline among the points", 6, false, false, false, true, false, false},
        {"scores that do not start equal", 3, false, false, false, false, true, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        for (int32_t n : {25, 40, 200}) {
            objetos.clear();
            nombres.clear();
            uint32_t semilla = uint32_t(n) * 7919u + 17u;
            auto azar = [&semilla](uint32_t m) {
                semilla = semilla * 1103515245u + 12345u;
                return (semilla >> 8) % m;
            };
            std::vector<int32_t> iniciales(size_t(n), 0);
            for (int32_t i = 0; i < n; ++i) {
                const float y = caso.valoresY ? float(azar(uint32_t(caso.valoresY))) * 3.0f : float(azar(1000)) * 0.25f;
                const float z = caso.alturas ? float(azar(5)) : 0.0f;
                Punto(float(azar(20)), y, z, 2, 10);
                if (caso.iniciales) iniciales[size_t(i)] = int32_t(azar(3));
            }
            if (caso.nanY) Punto(1, NAN, 0, 2, 10), iniciales.push_back(0);
            if (caso.forzado) Punto(5, 1, 0, 2, 10, 1), iniciales.push_back(0);
            if (caso.bajo) Punto(5, 1, 0, 2, 0.5f), iniciales.push_back(0);
            if (caso.contorno) Anade(prueba::ObjetoCaja(5, 6, 0, 4, 2, 10)), iniciales.push_back(0);
            const auto esperado = Modelo(iniciales);
            ASSERT_EQ(Ordena(iniciales), esperado) << n << " objects";
        }
    }
}

}  // namespace
