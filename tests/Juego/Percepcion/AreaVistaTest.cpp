// The view area in its modes (the wedge, the wedge widened near the eye, all round, blind), its
// display shapes, the cells the scan visits, and the head turning at its limited speed.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConoVision.h"
#include "Juego/Percepcion/VistaTriangular.h"
#include "base/AngulosBinarios.h"

namespace {

// A point at a distance and an angle (degrees) from the origin.
Vector3D Polar(float distancia, double grados)
{
    const double r = grados * std::numbers::pi / 180.0;
    return {float(distancia * std::cos(r)), float(distancia * std::sin(r)), 0.0f};
}

class AreaVistaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dueno.SetNombre("vigia");
        ASSERT_EQ(vista.Lee(nullptr, &dueno), 0);
        vista.SetRango(700.0f);
    }
    // The area of the current settings for an eye at the origin looking along the heading.
    bool Dentro(const Vector3D& p, uint32_t rumbo = 0)
    {
        ojo.angulo = rumbo;
        vista.CalculaArea(ojo);
        return VeArea(p);
    }
    bool VeArea(const Vector3D& p) { return vista.IsEnArea(p, ojo); }

    Bicho dueno;
    VistaTriangular vista;
    PosOjos ojo;
};

TEST_F(AreaVistaTest, TheWedgeOfSixtyDegrees)
{
    struct Caso {
        double grados;  // off the axis
        bool dentro;
    };
    const Caso casos[] = {{29.0, true}, {-29.0, true}, {31.0, false}, {-31.0, false}, {180.0, false}, {0.0, true}};
    for (const Caso& c : casos) EXPECT_EQ(Dentro(Polar(100.0f, c.grados)), c.dentro) << c.grados;
    // An edge lying along the x axis (heading 30, minus edge at 0): a point on it is inside.
    EXPECT_TRUE(Dentro({100.0f, 0.0f, 0.0f}, ANGULO_30));
    EXPECT_FALSE(Dentro({100.0f, -0.01f, 0.0f}, ANGULO_30));
}

TEST_F(AreaVistaTest, AnOpeningAboveAHalfTurnGivesTheWedgeOfTheRestAroundTheAxis)
{
    vista.SetAmplitud(GradosAAngulo(300.0));
    struct Caso {
        double grados;
        bool dentro;
    };
    const Caso casos[] = {{0.0, true}, {29.0, true}, {-29.0, true}, {31.0, false}, {90.0, false}, {180.0, false}};
    for (const Caso& c : casos) EXPECT_EQ(Dentro(Polar(100.0f, c.grados)), c.dentro) << c.grados;
}

TEST_F(AreaVistaTest, TheNearWedgeOfModeOneIsWiderNearTheEye)
{
    const Vector3D cerca = Polar(10.0f, 50.0);
    vista.SetModo(MODO_VISTA_CONO);
    EXPECT_FALSE(Dentro(cerca));
    vista.SetModo(MODO_VISTA_CONO_CERCANO);
    EXPECT_TRUE(Dentro(cerca));
    EXPECT_FALSE(Dentro(Polar(10.0f, 70.0))) << "outside the near wedge of 120";
    EXPECT_FALSE(Dentro(Polar(300.0f, 50.0))) << "far out it spreads at the wedge's opening";
    EXPECT_TRUE(Dentro(Polar(300.0f, 25.0)));
    // The near points lie on the near wedge's edges at the near radius.
    EXPECT_NEAR(vista.GetPuntoCercanoMas()->x, 10.0f, 1e-3f);
    EXPECT_NEAR(vista.GetPuntoCercanoMas()->y, 17.3205f, 1e-3f);
    EXPECT_NEAR(vista.GetPuntoCercanoMenos()->y, -17.3205f, 1e-3f);
    // Its display vertex lies behind the eye; the far vertices swap sides against mode 0.
    EXPECT_LT(vista.verticeOjo.x, 0.0f);
    EXPECT_LT(vista.verticeA.y, 0.0f);
    EXPECT_GT(vista.verticeB.y, 0.0f);
}

TEST_F(AreaVistaTest, AllRoundAndBlind)
{
    vista.SetModo(MODO_VISTA_TODO);
    EXPECT_TRUE(Dentro(Polar(100.0f, 180.0)));
    vista.SetModo(MODO_VISTA_CIEGA);
    EXPECT_FALSE(Dentro(Polar(100.0f, 0.0)));
}

TEST_F(AreaVistaTest, DisplayShapes)
{
    // Mode 0: the triangle from the eye to the far line at the long band, times 1.5 while seen
    // characters are widened.
    vista.ampliaVistos = false;
    Dentro({}, 0);
    EXPECT_FLOAT_EQ(vista.verticeOjo.x, 0.0f);
    EXPECT_NEAR(vista.verticeA.x, 700.0f, 1e-2f);
    EXPECT_NEAR(vista.verticeA.y, 700.0f * std::tan(std::numbers::pi / 6), 1e-2f);
    EXPECT_NEAR(vista.verticeB.y, -700.0f * std::tan(std::numbers::pi / 6), 1e-2f);
    // Mode 2: a square of side 2L around the eye; L grows by half with the widening.
    vista.SetModo(MODO_VISTA_TODO);
    ojo.posicion = {10.0f, 20.0f, 0.0f};
    for (bool amplia : {false, true}) {
        vista.ampliaVistos = amplia;
        vista.CalculaArea(ojo);
        const float l = amplia ? 1050.0f : 700.0f;
        EXPECT_FLOAT_EQ(vista.cajaVista[0], 10.0f - l);
        EXPECT_FLOAT_EQ(vista.cajaVista[1], 20.0f + l);
        EXPECT_FLOAT_EQ(vista.cajaVista[2], 10.0f + l);
        EXPECT_FLOAT_EQ(vista.cajaVista[3], 20.0f - l);
    }
}

TEST_F(AreaVistaTest, TheScannedCellsCoverTheDisplayShapeClampedToTheGrid)
{
    RejillaColision rejilla;
    ASSERT_EQ(rejilla.Inicializa(-256.0f, -256.0f, 256.0f, 256.0f), 0);
    vista.SetRango(100.0f);
    vista.ampliaVistos = false;
    Dentro({}, 0);
    CoordCelda desde, hasta;
    vista.GetCeldas(rejilla, desde, hasta);
    EXPECT_EQ(desde, rejilla.GetCeldaAcotada(0.0f, vista.verticeB.y));
    EXPECT_EQ(hasta, rejilla.GetCeldaAcotada(100.0f, vista.verticeA.y));
    vista.SetRango(5000.0f);
    vista.SetModo(MODO_VISTA_TODO);
    Dentro({}, 0);
    vista.GetCeldas(rejilla, desde, hasta);
    EXPECT_EQ(desde, (CoordCelda{0, 0}));
    EXPECT_EQ(hasta, (CoordCelda{rejilla.GetNumColumnas() - 1, rejilla.GetNumFilas() - 1}));
}

TEST(CortaRectas, MeetingAndParallelLines)
{
    Punto2D p{-1.0f, -1.0f};
    EXPECT_TRUE(CortaRectas({0, 0}, {1, 1}, {0, 2}, {2, 0}, p));
    EXPECT_FLOAT_EQ(p.x, 1.0f);
    EXPECT_FLOAT_EQ(p.y, 1.0f);
    p = {-1.0f, -1.0f};
    EXPECT_FALSE(CortaRectas({0, 0}, {1, 1}, {0, 1}, {1, 2}, p));
    EXPECT_FLOAT_EQ(p.x, -1.0f) << "untouched";
}

TEST_F(AreaVistaTest, TheHeadLandsOnATargetAtRightAnglesOnThe46thCall)
{
    vista.velGiroCabeza = GradosAAngulo(2.0);
    ASSERT_EQ(vista.velGiroCabeza, 23860929u);
    const Vector3D lado{0.0f, 100.0f, 0.0f};
    const uint32_t destino = uint32_t(AnguloDeVector(0.0f, 100.0f));
    vista.inclinacionCabeza = ANGULO_10;
    for (int32_t i = 1; i <= 45; ++i) vista.MiraHacia(lado);
    EXPECT_EQ(vista.GetGiroCabeza(), 45u * 23860929u);
    EXPECT_EQ(vista.GetInclinacionCabeza(), 0u);
    vista.MiraHacia(lado);
    EXPECT_EQ(vista.GetGiroCabeza(), destino);
    // A target to the right turns the head back the other way.
    vista.MiraHacia({100.0f, -100.0f, 0.0f});
    EXPECT_EQ(vista.GetGiroCabeza(), destino - 23860929u);
}

TEST_F(AreaVistaTest, AHeadWithoutSpeedNeverTurnsButLevels)
{
    ASSERT_EQ(vista.velGiroCabeza, 0u);
    vista.inclinacionCabeza = ANGULO_10;
    vista.MiraHacia({0.0f, 100.0f, 0.0f});
    EXPECT_EQ(vista.GetGiroCabeza(), 0u);
    EXPECT_EQ(vista.GetInclinacionCabeza(), 0u);
    vista.GiraCabeza(ANGULO_90, ANGULO_10);
    EXPECT_EQ(vista.GetGiroCabeza(), 0u);
}

TEST_F(AreaVistaTest, GiraCabezaTurnsYawAndPitchEachAtTheHeadSpeed)
{
    vista.velGiroCabeza = ANGULO_10;
    vista.GiraCabeza(ANGULO_30, uint32_t(0) - ANGULO_20);
    EXPECT_EQ(vista.GetGiroCabeza(), ANGULO_10);
    EXPECT_EQ(vista.GetInclinacionCabeza(), uint32_t(0) - ANGULO_10);
    vista.GiraCabeza(ANGULO_30 - 5, uint32_t(0) - ANGULO_20);
    vista.GiraCabeza(ANGULO_30 - 5, uint32_t(0) - ANGULO_20);
    EXPECT_EQ(vista.GetGiroCabeza(), ANGULO_30 - 5);
    EXPECT_EQ(vista.GetInclinacionCabeza(), uint32_t(0) - ANGULO_20);
    // A pitched head shortens the long band at the next computation: cos(20) squared.
    vista.CalculaAlcances();
    EXPECT_NEAR(vista.GetAlcanceLargo(), 700.0f * std::cos(20.0 * std::numbers::pi / 180.0), 0.05f);
}

}  // namespace
