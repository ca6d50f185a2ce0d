// The segment walker on a small mesh built in code: a row of three squares (0, 1, 2) along x, a
// fourth (3) past a border, and an upper floor (4) over square 1 that walks drop from.
#include <gtest/gtest.h>

#include "Juego/Mapa/MallaPrueba.h"
#include "Juego/Mapa/RecorridoSegmento.h"

namespace {

using namespace prueba_mapa;

class Recorrido : public ::testing::Test {
protected:
    Recorrido()
    {
        malla.Cuadrado(0, 0, 10);
        malla.Cuadrado(10, 0, 10);
        malla.Cuadrado(20, 0, 10);
        malla.Cuadrado(40, 0, 10);  // not joined to the others
        PoligonoFalso& alto = malla.Anade({{100, 0}, {110, 0}, {110, 10}, {100, 10}}, 5);
        alto.flags |= POLIGONO_SUPERIOR;
        malla.Enlaza();
    }
    MallaPrueba malla;
};

TEST_F(Recorrido, WalksAcrossSharedEdgesAndStopsInsideTheLastPolygon)
{
    RecorridoSegmento r;
    ASSERT_EQ(r.Empieza({5, 5, 0}, {25, 5, 2}, malla.P(0)), 0);
    EXPECT_TRUE(r.IsActivo());
    ASSERT_TRUE(r.Siguiente());
    EXPECT_EQ(r.GetPoligonoActual(), malla.P(1));
    EXPECT_EQ(r.GetPoligonoAnterior(), malla.P(0));
    EXPECT_FLOAT_EQ(r.GetT(), 0.25f);
    Vector3D p;
    r.GetPunto(p);
    EXPECT_EQ(p, (Vector3D{10, 5, 0.5f}));
    r.GetPuntoTrasCruce(p);
    EXPECT_NEAR(p.x, 10.2f, 1e-4f);
    r.GetPuntoAntesCruce(p);
    EXPECT_NEAR(p.x, 9.8f, 1e-4f);
    ASSERT_TRUE(r.Siguiente());
    EXPECT_EQ(r.GetPoligonoActual(), malla.P(2));
    EXPECT_FALSE(r.Siguiente());  // the end lies in square 2
    EXPECT_FALSE(r.IsTerminado());
    EXPECT_GT(r.GetT(), 1.0f);
    EXPECT_FLOAT_EQ(r.GetTAnterior(), 0.75f);
    r.GetPuntoDestinoEnPoligono(p, {25, 5, 7});
    EXPECT_EQ(p, (Vector3D{25, 5, 7}));
}

TEST_F(Recorrido, StopsAtABorderEdge)
{
    RecorridoSegmento r;
    ASSERT_EQ(r.Empieza({25, 5, 0}, {45, 5, 0}, malla.P(2)), 0);
    EXPECT_FALSE(r.Siguiente());
    EXPECT_TRUE(r.IsTerminado());
    EXPECT_EQ(r.GetPoligonoActual(), malla.P(2));
    EXPECT_FLOAT_EQ(r.GetT(), 0.25f);
    EXPECT_FALSE(r.Siguiente());  // ended stays ended
    Vector3D fin;
    GetPuntoFinRecorrido(r, fin);  // 0.2 back towards the centre of the polygon it was in
    EXPECT_NEAR(fin.x, 29.8f, 1e-4f);
    EXPECT_NEAR(fin.y, 5.0f, 1e-4f);
    // The target beyond the border: the crossing moved towards the current polygon's centre.
    Vector3D p{0, 0, 3};
    r.GetPuntoDestinoEnPoligono(p, {45, 5, 0});
    EXPECT_NEAR(p.x, 29.8f, 1e-4f);
    EXPECT_EQ(p.z, 3.0f);
    Punto2D salida;
    r.GetPuntoSalida(salida);
    EXPECT_FLOAT_EQ(salida.x, 30.0f);
}

TEST_F(Recorrido, AdvancingDropsFromAnUpperFloorOntoTheFloorBelow)
{
    // Square 5 lies under the upper floor's right half and beyond it.
    malla.Anade({{105, 0}, {130, 0}, {130, 10}, {105, 10}}, 0);
    malla.Enlaza();
    RecorridoSegmento siguiente, avanza;
    ASSERT_EQ(siguiente.Empieza({102, 5, 5}, {120, 5, 5}, malla.P(4)), 0);
    EXPECT_FALSE(siguiente.Siguiente());
    EXPECT_TRUE(siguiente.IsTerminado());
    ASSERT_EQ(avanza.Empieza({102, 5, 5}, {120, 5, 5}, malla.P(4)), 0);
    ASSERT_TRUE(avanza.Avanza());
    EXPECT_EQ(avanza.GetPoligonoActual(), malla.P(5));
    EXPECT_EQ(avanza.GetPoligonoCaida(), malla.P(5));
    EXPECT_EQ(avanza.GetPuntoCaida(), (Vector3D{110, 5, 0}));
    EXPECT_FALSE(avanza.Avanza());
}

TEST_F(Recorrido, AWalkThatGoesNowhere)
{
    RecorridoSegmento r;
    ASSERT_EQ(r.Empieza({3, 5, 0}, {3, 5, 9}, malla.P(0)), 0);
    EXPECT_EQ(r.GetT(), 1.0f);
    EXPECT_EQ(r.GetPoligonoAnterior(), nullptr);
    EXPECT_FALSE(r.Siguiente());
    Vector3D fin;
    GetPuntoFinRecorrido(r, fin);  // the start moved 0.2 towards the centre (5, 5)
    EXPECT_NEAR(fin.x, 3.2f, 1e-4f);
    EXPECT_NEAR(fin.y, 5.0f, 1e-4f);

    EXPECT_EQ(r.Empieza({0, 0, 0}, {1, 1, 1}, nullptr), 1);
    EXPECT_FALSE(r.IsActivo());
    EXPECT_EQ(r.Empieza2d({50, 50}, {1, 1}, malla.P(0)), 1);  // the start is not in the polygon
    EXPECT_FALSE(r.IsActivo());
    EXPECT_EQ(r.Empieza2d({5, 5}, {15, 5}, malla.P(0)), 0);
    EXPECT_TRUE(r.Siguiente());
}

}  // namespace
