// Entity queries over a real floor: points along a direction and beyond another point, blocked
// lines and reach, projection off an edge.
#include <gtest/gtest.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Geometria/ServiciosMovilidad.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "comun/MovilidadTransitable.h"

namespace {

// Three boxes of 10 in a row: walkable at height 0, walkable at height 5, not walkable.
std::unique_ptr<ListaGeometriasEscenario> Fila()
{
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 10, 10, 0);
    prueba::Caja(malla, 10, 0, 20, 10, 5);
    prueba::Caja(malla, 20, 0, 30, 10, 0, 0);
    return prueba::CargaEscena(malla.Termina("FILA", {"Z"}));
}

struct ConsultasSuelo : ::testing::Test {
    Mundo mundo;
    Mundo* mundoAntes = g_Mundo;
    GeometriaEscenario* g = nullptr;
    prueba::MovilidadTransitable movilidad;
    ConsultasSuelo()
    {
        // The world holds the scene, so that bichos on it share a scene index.
        if (std::unique_ptr<ListaGeometriasEscenario> lista = Fila()) {
            g = lista->GetGeometria(0);
            PonPropio(mundo.Gestores().GetGeometrias(), lista.release());
        }
        InstalacionJuego::PublicaMundo(&mundo);
    }
    ~ConsultasSuelo() override { InstalacionJuego::PublicaMundo(mundoAntes); }
    PoligonoMapa* P(int32_t i) { return &prueba::Poligono(*g, i); }
};

TEST_F(ConsultasSuelo, PointsAlongADirectionStopShortOfBlockedWays)
{
    ASSERT_NE(g, nullptr);
    const PosicionObjetivo desde{{5, 5, 0}, P(0)};
    const PosicionObjetivo libre = PuntoEnDireccion(desde, 0, 10.0f, 0);
    EXPECT_NEAR(libre.posicion.x, 15.0f, 1e-4f);
    EXPECT_EQ(libre.poligono, P(1));
    // Toward the wall of the third box: pulled one unit back, with the walk's last polygon.
    const PosicionObjetivo bloqueado = PuntoEnDireccion(desde, 0x20000000u, 20.0f, 0xE0000000u);
    EXPECT_NEAR(bloqueado.posicion.x, 24.0f, 1e-4f);
    EXPECT_EQ(bloqueado.poligono, P(1));

    const PosicionObjetivo mas = PuntoADistanciaHacia({{0, 5, 0}, P(0)}, desde, 10.0f);
    EXPECT_NEAR(mas.posicion.x, 15.0f, 1e-4f);
    EXPECT_EQ(mas.posicion.z, 5.0f) << "set on the floor found there";
    EXPECT_EQ(mas.poligono, P(1));
}

TEST_F(ConsultasSuelo, BlockedLinesAndReach)
{
    ASSERT_NE(g, nullptr);
    Bicho a, b, c;
    a.PonPosicion({5, 5, 0});
    a.SetPoligono(P(0));
    b.PonPosicion({15, 5, 5});
    b.SetPoligono(P(1));
    c.PonPosicion({25, 5, 0});
    c.SetPoligono(P(2));
    EXPECT_FALSE(LineaBloqueadaEntreBichos(&a, &b, 0));
    EXPECT_TRUE(LineaBloqueadaEntreBichos(&a, &c, 0));
    EXPECT_TRUE(LineaBloqueadaHastaPunto(&a, {25, 5, 0}, 0));
    EXPECT_TRUE(BichoAlAlcanceYVisible(&a, &b, 0, 200.0f));
    EXPECT_FALSE(BichoAlAlcanceYVisible(&a, &b, 0, 100.0f)) << "farther than the limit";
    EXPECT_FALSE(BichoAlAlcanceYVisible(&a, &c, 0, 1e6f)) << "blocked";
    EXPECT_TRUE(PosAlAlcanceYVisible(&a, {{8, 5, 0}, P(0)}, 0, 100.0f));
    EXPECT_FALSE(BichosEnContacto(&a, &b, 0)) << "125 against (0 + 0 + 7)^2";
    b.PonPosicion({9, 5, 0});
    EXPECT_TRUE(BichosEnContacto(&a, &b, 0));
}

TEST_F(ConsultasSuelo, ProjectionOffAnEdge)
{
    ASSERT_NE(g, nullptr);
    // The bottom edge of the first box, walked toward its inside (the left of the edge).
    const RegistroTramo tramo{{0, 0, 0}, {10, 0, 0}, P(0)};
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
    ASSERT_TRUE(ProyectaSobreTramo({4, -7, 0}, tramo, 3.0f, 0, punto, poligono, 1));
    EXPECT_EQ(poligono, P(0));
    // The foot (4, 0) moves 0.2 toward the centre (5, 5), then 3 along the edge's left normal.
    EXPECT_NEAR(punto.x, 4.0392f, 0.001f);
    EXPECT_NEAR(punto.y, 3.1961f, 0.001f);
}

}  // namespace
