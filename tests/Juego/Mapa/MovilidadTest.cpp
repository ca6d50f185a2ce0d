// Passability by mobility class: the table of polygons each class may stand on, the flag filter
// a class implies, links between polygons and the height step across an edge.
#include <gtest/gtest.h>

#include "Juego/Mapa/MallaPrueba.h"
#include "Juego/Mapa/Movilidad.h"
#include "Juego/Navegacion/TablaMovilidad.h"

namespace {

using namespace prueba_mapa;

TEST(Movilidad, TheTableOfClasses)
{
    ASSERT_NE(GetParamsMovilidad(0), nullptr);
    EXPECT_STREQ(GetParamsMovilidad(TMOV_TIBURON)->nombre, "TMOV_TIBURON");
    EXPECT_EQ(GetParamsMovilidad(TMOV_CADAVER)->subidaMaxima, 0.0f);
    EXPECT_EQ(GetParamsMovilidad(TMOV_ALIADO_BUCEANDO)->bajadaMaxima, 10000.0f);
    EXPECT_EQ(GetParamsMovilidad(13), nullptr);
    EXPECT_EQ(GetParamsMovilidad(-1), nullptr);
}

TEST(Movilidad, WhichPolygonsEachClassMayStandOn)
{
    MallaPrueba malla;
    PoligonoFalso& tierra = malla.Cuadrado(0, 0, 10);
    PoligonoFalso& somera = malla.Cuadrado(10, 0, 10);
    somera.terreno = TERRENO_ORILLA;
    PoligonoFalso& profunda = malla.Cuadrado(20, 0, 10);
    profunda.terreno = TERRENO_AGUA;
    PoligonoFalso& submarina = malla.Cuadrado(30, 0, 10);
    submarina.terreno = TERRENO_SUBMARINO;
    PoligonoFalso& marcada = malla.Cuadrado(40, 0, 10);
    marcada.marcado = true;
    PoligonoFalso& agachado = malla.Cuadrado(50, 0, 10);
    agachado.flags |= POLIGONO_SOLOAGACHADO;
    PoligonoFalso& alambrada = malla.Cuadrado(60, 0, 10);
    alambrada.flags |= POLIGONO_ALAMBRADA;
    // One row per class 0 to 12: land, shallow, deep, underwater, marked, crouch-only, wire fence.
    const bool kApto[13][7] = {
        {1, 1, 0, 0, 1, 0, 0},  // 0
        {0, 1, 1, 1, 0, 0, 0},  // 1
        {0, 1, 1, 1, 0, 0, 0},  // 2
        {1, 1, 0, 0, 1, 1, 0},  // 3
        {1, 1, 1, 1, 1, 0, 0},  // 4
        {1, 1, 1, 1, 1, 1, 0},  // 5
        {1, 1, 1, 1, 1, 1, 1},  // 6
        {1, 1, 0, 0, 0, 0, 0},  // 7
        {0, 1, 1, 1, 0, 0, 0},  // 8
        {0, 1, 1, 1, 0, 0, 0},  // 9
        {1, 1, 1, 1, 1, 0, 0},  // 10
        {0, 1, 1, 1, 0, 0, 0},  // 11
        {1, 1, 1, 1, 1, 0, 1},  // 12
    };
    PoligonoFalso* columnas[7] = {&tierra, &somera, &profunda, &submarina, &marcada, &agachado, &alambrada};
    for (int32_t clase = 0; clase < 13; ++clase)
        for (int32_t k = 0; k < 7; ++k)
            EXPECT_EQ(IsPoligonoAptoMovilidad(clase, Mapa(columnas[k]), nullptr, false, false), kApto[clase][k])
                << "class " << clase << ", column " << k;
    EXPECT_FALSE(IsPoligonoAptoMovilidad(13, Mapa(&tierra), nullptr, false, false));
    EXPECT_FALSE(IsPoligonoAptoMovilidad(0, nullptr, nullptr, false, false));

    // A filter that already names the crouch-only bit keeps its state for the class.
    FlagsMovimiento filtro;
    filtro.Activa(POLIGONO_SOLOAGACHADO, REQUISITO_LIBRE);
    EXPECT_TRUE(IsPoligonoAptoMovilidad(0, Mapa(&agachado), &filtro, false, false));
    // Not walkable and barred polygons, unless allowed.
    tierra.flags &= ~POLIGONO_TRANSITABLE;
    EXPECT_FALSE(IsPoligonoAptoMovilidad(0, Mapa(&tierra), nullptr, false, false));
    EXPECT_TRUE(IsPoligonoAptoMovilidad(0, Mapa(&tierra), nullptr, true, false));
    EXPECT_TRUE(IsPoligonoPermitidoClase(0, Mapa(&tierra), 1));
    EXPECT_FALSE(IsPoligonoPermitidoClase(5, Mapa(&tierra), 1));
    somera.flags |= POLIGONO_FUERA_MAPA;
    EXPECT_FALSE(IsPoligonoAptoMovilidad(0, Mapa(&somera), nullptr, false, false));
    EXPECT_TRUE(IsPoligonoAptoMovilidad(0, Mapa(&somera), nullptr, false, true));
    // A required bit the polygon lacks.
    FlagsMovimiento exige;
    exige.Activa(0x400, REQUISITO_OBLIGATORIO);
    EXPECT_FALSE(CumplePoligonoFiltro(Mapa(&profunda), &exige, false, false));
    profunda.flags |= 0x400;
    EXPECT_TRUE(CumplePoligonoFiltro(Mapa(&profunda), &exige, false, false));
}

class Enlaces : public ::testing::Test {
protected:
    Enlaces()
    {
        malla.Cuadrado(0, 0, 10);  // 0: land
        malla.Cuadrado(10, 0, 10).terreno = TERRENO_AGUA;  // 1: deep, beside the land
        malla.Cuadrado(0, 10, 10).terreno = TERRENO_ORILLA;  // 2: shallow, above the land
        malla.Cuadrado(10, 10, 10).terreno = TERRENO_AGUA;  // 3: deep, beside the shallow
        malla.Cuadrado(0, -10, 10, 0.0f);  // 4: land, level with 0
        malla.Cuadrado(-10, 0, 10, 8.0f);  // 5: land 8 higher
        malla.Cuadrado(-10, -10, 10, 20.0f);  // 6: land 20 higher than 4
        malla.Enlaza();
    }
    EnlaceMovilidad Enlace(int32_t desde, int32_t hasta)
    {
        EnlaceMovilidad e;
        e.origen = {0, malla.P(desde)};
        e.destino = {1, malla.P(hasta)};
        for (size_t i = 0; i < malla.poligonos[desde].tramos.size(); ++i)
            if (malla.poligonos[desde].tramos[i].vecino == &malla.poligonos[hasta]) e.tramo = static_cast<int32_t>(i);
        return e;
    }
    MallaPrueba malla;
};

TEST_F(Enlaces, AmphibiousClassesPassIntoDeepWaterOnlyThroughShallowWater)
{
    EXPECT_FALSE(IsEnlaceAptoMovilidad(4, Enlace(0, 1), nullptr, false, false, false));  // land to deep
    EXPECT_TRUE(IsEnlaceAptoMovilidad(4, Enlace(0, 2), nullptr, false, false, false));  // land to shallow
    EXPECT_TRUE(IsEnlaceAptoMovilidad(4, Enlace(2, 3), nullptr, false, false, false));  // shallow to deep
    EXPECT_TRUE(IsEnlaceAptoMovilidad(4, Enlace(3, 2), nullptr, false, false, false));
    EXPECT_FALSE(IsEnlaceAptoMovilidad(4, Enlace(1, 0), nullptr, false, false, false));  // deep to land
    EXPECT_TRUE(IsEnlaceAptoMovilidad(4, Enlace(0, 4), nullptr, false, false, false));
    EXPECT_TRUE(IsTransicionAguaSomera(Enlace(2, 3)));
    EXPECT_FALSE(IsTransicionAguaSomera(Enlace(0, 2)));
    // A side that is not a polygon side: accepted without a test.
    EnlaceMovilidad otro = Enlace(0, 1);
    otro.destino.tipo = 2;
    EXPECT_TRUE(IsEnlaceAptoMovilidad(0, otro, nullptr, false, false, false));
    EXPECT_FALSE(IsTransicionAguaSomera(otro));
}

TEST_F(Enlaces, HeightStepsAndThePassableBit)
{
    const int32_t kAliado = TMOV_ALIADO;
    EXPECT_TRUE(IsEnlaceAptoMovilidad(kAliado, Enlace(0, 5), nullptr, false, false, false));  // up 8
    EXPECT_TRUE(IsEnlaceAptoMovilidad(kAliado, Enlace(5, 0), nullptr, false, false, false));  // down 8
    EXPECT_FALSE(IsEnlaceAptoMovilidad(kAliado, Enlace(4, 6), nullptr, false, false, false));  // up 20
    EXPECT_TRUE(IsEnlaceAptoMovilidad(TMOV_ALIADO_BUCEANDO, Enlace(4, 6), nullptr, false, false, false) ==
                IsPoligonoAptoMovilidad(TMOV_ALIADO_BUCEANDO, malla.P(6), nullptr, false, false));
    // Two level polygons are a drop of the smallest float: a class that may drop nothing stops.
    EXPECT_FALSE(IsEscalonAptoMovilidad(TMOV_CADAVER, malla.P(0), malla.P(4), Mapa(&malla.T(0, 0))));
    EXPECT_TRUE(IsEscalonAptoMovilidad(kAliado, malla.P(0), malla.P(4), Mapa(&malla.T(0, 0))));
    // With the edge bit asked for, the edge's passable bit decides whatever the heights.
    EXPECT_FALSE(IsEnlaceAptoMovilidad(kAliado, Enlace(0, 5), nullptr, false, false, true));
    EnlaceMovilidad alto = Enlace(4, 6);
    malla.T(4, alto.tramo).flags |= TRAMO_BAJADA;
    EXPECT_TRUE(IsEnlaceAptoMovilidad(kAliado, alto, nullptr, false, false, true));
    // An edge index that the polygon does not have.
    alto.tramo = 99;
    EXPECT_FALSE(IsEnlaceAptoMovilidad(kAliado, alto, nullptr, false, false, false));
}

}  // namespace
