// The segment walker on a small scene built in code: a row of three squares (0, 1, 2) along x, a
// fourth (3) past a border, a fifth (4) under the right half of an upper floor that walks drop
// from, and that upper floor beside it.
#include <gtest/gtest.h>

#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Geometria/RecorridoSegmento.h"

namespace {

class Recorrido : public ::testing::Test {
protected:
    void SetUp() override
    {
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 10, 10, 0);
        prueba::Caja(malla, 10, 0, 20, 10, 0);
        prueba::Caja(malla, 20, 0, 30, 10, 0);
        prueba::Caja(malla, 40, 0, 50, 10, 0);  // not joined to the others
        prueba::Caja(malla, 105, 0, 130, 10, 0);
        prueba::Caja(malla, 100, 0, 110, 10, 5, POLIGONO_TRANSITABLE, true);
        lista = prueba::CargaEscena(malla.Termina("R", {}));
        ASSERT_TRUE(lista);
        g = lista->GetGeometria(0);
    }
    PoligonoMapa* P(int32_t i) { return &prueba::Poligono(*g, i); }
    PoligonoMapa* Alto() { return g->GetPoligonoSuperior(0); }

    std::unique_ptr<ListaGeometriasEscenario> lista;
    GeometriaEscenario* g = nullptr;
};

TEST_F(Recorrido, WalksAcrossSharedEdgesAndStopsInsideTheLastPolygon)
{
    RecorridoSegmento r;
    ASSERT_EQ(r.Empieza({5, 5, 0}, {25, 5, 2}, P(0)), 0);
    EXPECT_TRUE(r.activo);
    ASSERT_TRUE(r.Siguiente());
    EXPECT_EQ(r.poligonoActual, P(1));
    EXPECT_EQ(r.poligonoAnterior, P(0));
    EXPECT_FLOAT_EQ(r.t, 0.25f);
    EXPECT_EQ(r.GetPunto(), (Vector3D{10, 5, 0.5f}));
    EXPECT_NEAR(r.GetPuntoTrasCruce().x, 10.2f, 1e-4f);
    EXPECT_NEAR(r.GetPuntoAntesCruce().x, 9.8f, 1e-4f);
    ASSERT_TRUE(r.Siguiente());
    EXPECT_EQ(r.poligonoActual, P(2));
    EXPECT_FALSE(r.Siguiente());  // the end lies in square 2
    EXPECT_FALSE(r.terminado);
    EXPECT_GT(r.t, 1.0f);
    EXPECT_FLOAT_EQ(r.tAnterior, 0.75f);
    Vector3D p;
    r.GetPuntoDestinoEnPoligono(p, {25, 5, 7});
    EXPECT_EQ(p, (Vector3D{25, 5, 7}));
}

TEST_F(Recorrido, StopsAtABorderEdge)
{
    RecorridoSegmento r;
    ASSERT_EQ(r.Empieza({25, 5, 0}, {45, 5, 0}, P(2)), 0);
    EXPECT_FALSE(r.Siguiente());
    EXPECT_TRUE(r.terminado);
    EXPECT_EQ(r.poligonoActual, P(2));
    EXPECT_FLOAT_EQ(r.t, 0.25f);
    EXPECT_FALSE(r.Siguiente());  // ended stays ended
    // 0.2 back towards the centre of the polygon it was in.
    const Vector3D fin = r.GetPuntoFinRecorrido();
    EXPECT_NEAR(fin.x, 29.8f, 1e-4f);
    EXPECT_NEAR(fin.y, 5.0f, 1e-4f);
    // The target beyond the border: the crossing moved towards the current polygon's centre.
    Vector3D p{0, 0, 3};
    r.GetPuntoDestinoEnPoligono(p, {45, 5, 0});
    EXPECT_NEAR(p.x, 29.8f, 1e-4f);
    EXPECT_EQ(p.z, 3.0f);
    EXPECT_EQ(r.GetPuntoFinal({45, 5, 8}).z, 8.0f);
    EXPECT_FLOAT_EQ(r.GetPuntoSalida().x, 30.0f);
}

TEST_F(Recorrido, AdvancingDropsFromAnUpperFloorOntoTheFloorBelow)
{
    RecorridoSegmento siguiente, avanza;
    ASSERT_EQ(siguiente.Empieza({102, 5, 5}, {120, 5, 5}, Alto()), 0);
    EXPECT_FALSE(siguiente.Siguiente());
    EXPECT_TRUE(siguiente.terminado);
    ASSERT_EQ(avanza.Empieza({102, 5, 5}, {120, 5, 5}, Alto()), 0);
    ASSERT_TRUE(avanza.Avanza());
    EXPECT_EQ(avanza.poligonoActual, P(4));
    EXPECT_EQ(avanza.poligonoCaida, P(4));
    EXPECT_EQ(avanza.puntoCaida, (Vector3D{110, 5, 0}));
    EXPECT_FALSE(avanza.Avanza());
}

TEST_F(Recorrido, AWalkThatGoesNowhere)
{
    RecorridoSegmento r;
    ASSERT_EQ(r.Empieza({3, 5, 0}, {3, 5, 9}, P(0)), 0);
    EXPECT_EQ(r.t, 1.0f);
    EXPECT_EQ(r.poligonoAnterior, nullptr);
    EXPECT_FALSE(r.Siguiente());
    // The start moved 0.2 towards the centre (5, 5).
    const Vector3D fin = r.GetPuntoFinRecorrido();
    EXPECT_NEAR(fin.x, 3.2f, 1e-4f);
    EXPECT_NEAR(fin.y, 5.0f, 1e-4f);

    EXPECT_EQ(r.Empieza({0, 0, 0}, {1, 1, 1}, nullptr), 1);
    EXPECT_FALSE(r.activo);
    EXPECT_EQ(r.Empieza2d({50, 50}, {1, 1}, P(0)), 1);  // the start is not in the polygon
    EXPECT_FALSE(r.activo);
    EXPECT_EQ(r.Empieza2d({5, 5}, {15, 5}, P(0)), 0);
    EXPECT_TRUE(r.Siguiente());
    r.Termina();
    EXPECT_FALSE(r.activo);
    EXPECT_FALSE(r.Siguiente()) << "an inactive walker does not step";
}

// A walk whose line leaves its polygon nowhere ahead (its start lies past the polygon) ends
// where it is, without walking back.
TEST_F(Recorrido, TNeverDecreases)
{
    RecorridoSegmento r;
    ASSERT_EQ(r.Empieza({25, 5, 0}, {45, 5, 0}, P(0)), 0);
    EXPECT_FALSE(r.Siguiente());
    EXPECT_TRUE(r.terminado);
    EXPECT_EQ(r.t, 0.0f);
    EXPECT_EQ(r.tramoCruzado, nullptr);
    EXPECT_EQ(r.GetPuntoFinRecorrido(), (Vector3D{25, 5, 0}));
    EXPECT_FLOAT_EQ(r.GetPuntoSalida().x, 25.0f) << "the crossing, as it leaves nowhere ahead";
}

}  // namespace
