// The wall-section builder on a small scene built in code: two squares side by side, polygon 0
// from x 0 to 100 and polygon 1 from x 100 to 200 (y 0 to 100), sharing the edge x = 100.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Mapa/CreadorTramosPared.h"
#include "Juego/Mapa/VolumenColision.h"

namespace {

class CreadorTramos : public ::testing::Test {
protected:
    void SetUp() override
    {
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 100, 100, 0);
        prueba::Caja(malla, 100, 0, 200, 100, 0);
        lista = prueba::CargaEscena(malla.Termina("T", {}));
        ASSERT_TRUE(lista);
        g = lista->GetGeometria(0);
        ASSERT_EQ(creador.Inicializa(), 0);
    }
    void TearDown() override
    {
        creador.Libera();
        for (auto& b : bichos) b->volumenColision = nullptr;
    }
    PoligonoMapa* P(int32_t i) { return &prueba::Poligono(*g, i); }
    // A cylinder of radius 10 standing at (x, y) on polygon p, joined to the list.
    Bicho* Cilindro(float x, float y, int32_t p)
    {
        auto volumen = std::make_unique<VolumenColision>();
        volumen->SetCilindro(50, 10);
        auto b = std::make_unique<Bicho>();
        b->posicion = Vector3D{x, y, 0};
        b->posicionAnterior = b->posicion;
        b->poligono = P(p);
        b->volumenColision = volumen.get();
        volumenes.push_back(std::move(volumen));
        bichos.push_back(std::move(b));
        esqu.push_back(bichos.back().get());
        creador.AnadeBicho(bichos.back().get());
        return bichos.back().get();
    }
    void Actualiza() { creador.Actualiza(esqu.data(), static_cast<int32_t>(esqu.size())); }
    TramoPoligono& Tramo(int32_t p, float x0, float y0, float x1, float y1)
    {
        return prueba::Tramo(*P(p), x0, y0, x1, y1);
    }

    std::unique_ptr<ListaGeometriasEscenario> lista;
    GeometriaEscenario* g = nullptr;
    CreadorTramosPared creador;
    std::vector<std::unique_ptr<VolumenColision>> volumenes;
    std::vector<std::unique_ptr<Bicho>> bichos;
    std::vector<Bicho*> esqu;
};

// The sections of an edge as (start x, start y, end x, end y).
std::vector<std::vector<float>> Tramos(const TramoPoligono& e)
{
    std::vector<std::vector<float>> r;
    if (!e.tramosPared) return r;
    for (const TramoPared& s : *e.tramosPared) r.push_back({s.inicio[0], s.inicio[1], s.fin[0], s.fin[1]});
    return r;
}

// The sections match within rounding.
void EsperaTramos(const TramoPoligono& e, const std::vector<std::vector<float>>& esperados)
{
    const std::vector<std::vector<float>> r = Tramos(e);
    ASSERT_EQ(r.size(), esperados.size());
    for (size_t i = 0; i < r.size(); ++i) {
        for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(r[i][k], esperados[i][k], 1e-3) << "section " << i;
    }
}

TEST_F(CreadorTramos, ACylinderInsideOnePolygon)
{
    Bicho* b = Cilindro(50, 50, 0);
    Actualiza();
    ASSERT_EQ(P(0)->ocupantes.GetCuenta(), 1);
    EXPECT_EQ(P(0)->ocupantes[0]->GetBicho(), b);
    EXPECT_TRUE(P(0)->flags & POLIGONO_HAY_BICHOS_ESQUIVAR);
    EXPECT_FALSE(P(1)->flags & POLIGONO_HAY_BICHOS_ESQUIVAR);
    // No cuts: one section per edge spanning it, and no chord.
    EsperaTramos(Tramo(0, 100, 0, 100, 100), {{100, 0, 100, 100}});
    EXPECT_FALSE(Tramo(1, 100, 100, 100, 0).tramosPared);
    ASSERT_EQ(P(0)->contornos.size(), 1u);
    EXPECT_TRUE(P(0)->contornos[0].cuerdas.empty());
}

TEST_F(CreadorTramos, ACylinderAcrossAnEdgeGivesMirroredSections)
{
    Bicho* b = Cilindro(100, 50, 0);
    Actualiza();
    const TramoPoligono& e = Tramo(0, 100, 0, 100, 100);
    const TramoPoligono& gemelo = Tramo(1, 100, 100, 100, 0);
    EsperaTramos(e, {{100, 0, 100, 40}, {100, 60, 100, 100}});
    EsperaTramos(gemelo, {{100, 100, 100, 60}, {100, 40, 100, 0}});
    EXPECT_EQ((*e.tramosPared)[0].solidoFin.GetBicho(), b);
    EXPECT_EQ((*e.tramosPared)[0].solidoInicio.GetBicho(), nullptr);
    EXPECT_EQ((*e.tramosPared)[1].solidoInicio.GetBicho(), b);
    EXPECT_EQ((*e.tramosPared)[1].indiceInicio, -1);
    // Both polygons hold the cylinder; each has one region closed by the chord across it.
    for (int32_t p : {0, 1}) {
        SCOPED_TRACE(p);
        ASSERT_EQ(P(p)->ocupantes.GetCuenta(), 1);
        ASSERT_EQ(P(p)->contornos.size(), 1u);
        EXPECT_EQ(P(p)->contornos[0].region, 1);
        ASSERT_EQ(P(p)->contornos[0].cuerdas.size(), 1u);
    }
    const CuerdaContorno& c = P(0)->contornos[0].cuerdas[0];
    EXPECT_NEAR(c.y0, 40, 1e-3);
    EXPECT_NEAR(c.y1, 60, 1e-3);
    EXPECT_EQ(c.x0, 100);
}

TEST_F(CreadorTramos, TwoCylindersOnOneEdgeGiveThreeSections)
{
    Bicho* a = Cilindro(100, 25, 0);
    Bicho* b = Cilindro(100, 75, 0);
    Actualiza();
    const TramoPoligono& e = Tramo(0, 100, 0, 100, 100);
    EsperaTramos(e, {{100, 0, 100, 15}, {100, 35, 100, 65}, {100, 85, 100, 100}});
    ASSERT_EQ(Tramos(e).size(), 3u);
    EXPECT_EQ((*e.tramosPared)[1].solidoInicio.GetBicho(), a);
    EXPECT_EQ((*e.tramosPared)[1].solidoFin.GetBicho(), b);
}

TEST_F(CreadorTramos, OnlyMovedSolidsAndTheirNeighboursAreProcessedAgain)
{
    Bicho* a = Cilindro(30, 50, 0);
    Bicho* b = Cilindro(40, 50, 0);  // shares polygon 0 with a
    Bicho* c = Cilindro(170, 50, 1);
    Actualiza();
    EXPECT_EQ(creador.GetProcesados(), (std::vector<Bicho*>{a, b, c}));
    Actualiza();  // nothing moved
    EXPECT_TRUE(creador.GetProcesados().empty());
    EXPECT_EQ(P(0)->ocupantes.GetCuenta(), 2);

    c->posicion.x = 150;  // alone in its polygon
    Actualiza();
    EXPECT_EQ(creador.GetProcesados(), (std::vector<Bicho*>{c}));
    a->posicion.y = 60;  // b shares its polygon: both are rebuilt
    Actualiza();
    EXPECT_EQ(creador.GetProcesados(), (std::vector<Bicho*>{a, b}));
    EXPECT_EQ(P(0)->ocupantes.GetCuenta(), 2);
    EXPECT_EQ(P(1)->ocupantes.GetCuenta(), 1);
}

TEST_F(CreadorTramos, ASolidThatLeavesIsClearedInTheNextUpdate)
{
    Bicho* b = Cilindro(100, 50, 0);
    Actualiza();
    ASSERT_TRUE(P(1)->flags & POLIGONO_HAY_BICHOS_ESQUIVAR);
    esqu.clear();
    creador.QuitaBicho(b);
    Actualiza();
    for (int32_t p : {0, 1}) {
        EXPECT_FALSE(P(p)->flags & POLIGONO_HAY_BICHOS_ESQUIVAR) << p;
        EXPECT_EQ(P(p)->ocupantes.GetCuenta(), 0) << p;
        EXPECT_TRUE(P(p)->contornos.empty()) << p;
    }
    // No stale sections stay behind on the edge it covered.
    EXPECT_FALSE(Tramo(0, 100, 0, 100, 100).tramosPared);
}

TEST_F(CreadorTramos, APolygonVolumeAcrossTheEdgeWhicheverWayItsOutlineTurns)
{
    const std::vector<Punto2D> kContornos[] = {
        {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}},  // anticlockwise
        {{-10, -10}, {-10, 10}, {10, 10}, {10, -10}},  // clockwise
    };
    for (const std::vector<Punto2D>& puntos : kContornos) {
        auto volumen = std::make_unique<VolumenColision>();
        ASSERT_EQ(volumen->SetPoligono(50, 4, puntos.data()), 0);
        auto b = std::make_unique<Bicho>();
        b->posicion = Vector3D{95, 50, 0};
        b->poligono = P(0);
        b->volumenColision = volumen.get();
        volumenes.push_back(std::move(volumen));
        bichos.push_back(std::move(b));
        esqu.assign(1, bichos.back().get());
        creador.AnadeBicho(bichos.back().get());
        Actualiza();
        EXPECT_TRUE(P(0)->flags & POLIGONO_HAY_BICHOS_ESQUIVAR);
        EXPECT_TRUE(P(1)->flags & POLIGONO_HAY_BICHOS_ESQUIVAR);
        const TramoPoligono& e = Tramo(0, 100, 0, 100, 100);
        EsperaTramos(e, {{100, 0, 100, 40}, {100, 60, 100, 100}});
        EsperaTramos(Tramo(1, 100, 100, 100, 0), {{100, 100, 100, 60}, {100, 40, 100, 0}});
        if (e.tramosPared && e.tramosPared->size() == 2) {
            EXPECT_GE((*e.tramosPared)[1].indiceInicio, 0);  // the outline edge that cuts it
        }
        creador.QuitaBicho(bichos.back().get());
        esqu.clear();
        Actualiza();
    }
}

}  // namespace
