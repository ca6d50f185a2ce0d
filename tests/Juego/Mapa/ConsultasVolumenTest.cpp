// Volume queries over the map polygons, on meshes built in code.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Juego/Mapa/ConsultasVolumen.h"
#include "Juego/Mapa/MallaPrueba.h"
#include "Juego/Mapa/Movilidad.h"
#include "Juego/Navegacion/TablaMovilidad.h"

namespace {

using namespace prueba_mapa;

struct Filtro {
    std::vector<const PoligonoMapa*> preguntados;
    std::vector<const PoligonoMapa*> rechazados;
    static bool Pregunta(const PoligonoMapa* p, const void* datos)
    {
        auto* f = const_cast<Filtro*>(static_cast<const Filtro*>(datos));
        f->preguntados.push_back(p);
        for (const PoligonoMapa* r : f->rechazados)
            if (r == p) return false;
        return true;
    }
};

// Three squares in a row, the middle one 0.3 higher; a fourth past the right border.
class Suelo : public ::testing::Test {
protected:
    Suelo()
    {
        malla.Cuadrado(0, 0, 100);  // 0
        malla.Cuadrado(100, 0, 100, 0.3f);  // 1
        malla.Cuadrado(200, 0, 100);  // 2
        malla.Enlaza();
        cilindro.SetCilindro(50, 10);
    }
    MallaPrueba malla;
    VolumenColision cilindro;
    Filtro filtro;
};

TEST_F(Suelo, ACylinderInsideOnePolygonReachesOnlyIt)
{
    EXPECT_TRUE(
        CompruebaPoligonosBajoVolumen(cilindro, {50, 50, 0}, malla.P(0), 0, &Filtro::Pregunta, &filtro, 0.2f, false));
    EXPECT_EQ(filtro.preguntados, (std::vector<const PoligonoMapa*>{malla.P(0)}));
    CArrayDin<PoligonoMapa*> recogidos;
    bool abierto = false;
    RecogePoligonosBajoVolumen(cilindro, {50, 50, 0}, malla.P(0), 0, recogidos, &abierto);
    ASSERT_EQ(recogidos.GetCuenta(), 1);
    EXPECT_FALSE(abierto);
}

TEST_F(Suelo, AStepAboveTheLimitRefusesWhateverTheFilterSays)
{
    const Vector3D sobreBorde{95, 50, 0};  // the circle touches the edge with square 1
    EXPECT_FALSE(
        CompruebaPoligonosBajoVolumen(cilindro, sobreBorde, malla.P(0), 0, &Filtro::Pregunta, &filtro, 0.2f, true));
    EXPECT_TRUE(
        CompruebaPoligonosBajoVolumen(cilindro, sobreBorde, malla.P(0), 0, &Filtro::Pregunta, &filtro, 0.5f, true));
    EXPECT_EQ(filtro.preguntados.back(), malla.P(1));
    // Accepted steps, but the filter refuses the neighbour.
    filtro.rechazados = {malla.P(1)};
    EXPECT_FALSE(
        CompruebaPoligonosBajoVolumen(cilindro, sobreBorde, malla.P(0), 0, &Filtro::Pregunta, &filtro, 0.5f, true));
    // The same through the fixed limit of the flag test.
    EXPECT_FALSE(CompruebaFlagsPoligonosBajoVolumen(cilindro, sobreBorde, malla.P(0), 0, POLIGONO_TRANSITABLE, 0));
    EXPECT_TRUE(CompruebaFlagsPoligonosBajoVolumen(cilindro, {50, 50, 0}, malla.P(0), 0, POLIGONO_TRANSITABLE, 0));
    EXPECT_FALSE(CompruebaFlagsPoligonosBajoVolumen(cilindro, {50, 50, 0}, malla.P(0), 0, 0, POLIGONO_PLANO));
    // A free collection stops at the step and takes back what it gathered.
    CArrayDin<PoligonoMapa*> libres;
    EXPECT_FALSE(RecogePoligonosLibresBajoVolumen(cilindro, sobreBorde, malla.P(0), 0, libres));
    EXPECT_EQ(libres.GetCuenta(), 0);
    EXPECT_TRUE(RecogePoligonosLibresBajoVolumen(cilindro, {150, 50, 0.3f}, malla.P(1), 0, libres));
    EXPECT_EQ(libres.GetCuenta(), 1);
}

TEST_F(Suelo, ABorderEdgeRefusesUnlessOpenEdgesAreAllowed)
{
    const Vector3D sobreBorde{295, 50, 0};
    EXPECT_FALSE(
        CompruebaPoligonosBajoVolumen(cilindro, sobreBorde, malla.P(2), 0, &Filtro::Pregunta, &filtro, 0.2f, false));
    EXPECT_TRUE(
        CompruebaPoligonosBajoVolumen(cilindro, sobreBorde, malla.P(2), 0, &Filtro::Pregunta, &filtro, 0.2f, true));
    CArrayDin<PoligonoMapa*> recogidos;
    bool abierto = false;
    RecogePoligonosBajoVolumen(cilindro, sobreBorde, malla.P(2), 0, recogidos, &abierto);
    EXPECT_TRUE(abierto);
    // No start polygon: the floods answer no, the free collection yes with nothing.
    EXPECT_FALSE(CompruebaPoligonosBajoVolumen(cilindro, sobreBorde, nullptr, 0, &Filtro::Pregunta, &filtro, 1, true));
    EXPECT_TRUE(RecogePoligonosLibresBajoVolumen(cilindro, sobreBorde, nullptr, 0, recogidos));
}

TEST_F(Suelo, APolygonFootprintCoversThePolygonsItOverlaps)
{
    VolumenColision caja;
    const Punto2D cuadrado[4] = {{-30, 30}, {30, 30}, {30, -30}, {-30, -30}};
    caja.SetPoligono(20, 4, cuadrado);
    CArrayDin<PoligonoMapa*> recogidos;
    RecogePoligonosBajoVolumen(caja, {190, 50, 0}, malla.P(1), 0, recogidos, nullptr);
    ASSERT_EQ(recogidos.GetCuenta(), 2);
    EXPECT_EQ(recogidos[0], malla.P(1));
    EXPECT_EQ(recogidos[1], malla.P(2));
    EXPECT_TRUE(
        CompruebaPoligonosBajoVolumen(caja, {190, 50, 0}, malla.P(1), 0, &Filtro::Pregunta, &filtro, 0.5f, false));
    EXPECT_FALSE(
        CompruebaPoligonosBajoVolumen(caja, {190, 50, 0}, malla.P(1), 0, &Filtro::Pregunta, &filtro, 0.2f, false));
    // Turned 45 degrees it reaches no farther than its corner.
    recogidos.Trunca(0);
    RecogePoligonosBajoVolumen(caja, {150, 50, 0}, malla.P(1), 0x20000000, recogidos, nullptr);
    EXPECT_EQ(recogidos.GetCuenta(), 1);
    bool abierto = false;
    RecogePoligonosBajoContorno(caja.GetPoligonoMundo({290, 50, 0}, 0), malla.P(2), recogidos, &abierto);
    EXPECT_TRUE(abierto);
    // A point volume asks the filter about its polygon only.
    VolumenColision punto;
    punto.SetPunto(5);
    filtro.rechazados = {malla.P(2)};
    EXPECT_FALSE(
        CompruebaPoligonosBajoVolumen(punto, {250, 50, 0}, malla.P(2), 0, &Filtro::Pregunta, &filtro, 0, false));
}

TEST_F(Suelo, TheNearestBoundaryEdgeIsFoundByEveryQuery)
{
    filtro.rechazados = {malla.P(1)};
    for (int vez = 0; vez < 2; ++vez) {
        TramoPoligono* tramo = nullptr;
        EXPECT_TRUE(
            BuscaTramoLimiteCercano(cilindro, {95, 50, 0}, malla.P(0), &Filtro::Pregunta, &filtro, &tramo, 1e7f))
            << "query " << vez;
        EXPECT_EQ(tramo, Mapa(&malla.T(0, 1)));  // the right edge of square 0
    }
    // Far from any such edge: none.
    TramoPoligono* tramo = nullptr;
    EXPECT_FALSE(BuscaTramoLimiteCercano(cilindro, {50, 50, 0}, malla.P(0), &Filtro::Pregunta, &filtro, &tramo, 1e7f));
    // A step down to a lower polygon counts when it reaches the height limit.
    filtro.rechazados.clear();
    EXPECT_TRUE(
        BuscaTramoLimiteCercano(cilindro, {105, 50, 0.3f}, malla.P(1), &Filtro::Pregunta, &filtro, &tramo, 0.25f));
    EXPECT_EQ(tramo, Mapa(&malla.T(1, 3)));  // the left edge of square 1, down to square 0
}

// A land square with deep water west of x = -12, and a 20 x 20 box volume at the origin.
class Salida : public ::testing::Test {
protected:
    Salida()
    {
        malla.Anade({{-40, -20}, {-12, -20}, {-12, 20}, {-40, 20}}).terreno = TERRENO_AGUA;
        malla.Anade({{-12, -20}, {40, -20}, {40, 20}, {-12, 20}});
        malla.Enlaza();
        const Punto2D cuadrado[4] = {{-10, 10}, {10, 10}, {10, -10}, {-10, -10}};
        caja.SetPoligono(20, 4, cuadrado);
    }
    MallaPrueba malla;
    VolumenColision caja;
    ObjetivoVolumen objetivo{{0, 0, 0}, 0};
};

TEST_F(Salida, PushedOutThroughTheNearestSide)
{
    Punto2D v;
    GetVectorSalidaPoligono(v, {-8, 1}, 2, caja, objetivo, 1);
    EXPECT_NEAR(v.x, -5.0f, 1e-4f);  // to x = -10 - (2 + 1)
    EXPECT_NEAR(v.y, 0.0f, 1e-4f);
    GetVectorSalidaPoligono(v, {-20, 0}, 2, caja, objetivo, 1);
    EXPECT_EQ(v, (Punto2D{0, 0}));  // not inside

    // Onto land: the direct way.
    PoligonoMapa* alcanzado = nullptr;
    EXPECT_TRUE(BuscaSalidaVolumen(v, {5, 1, 0, malla.P(1)}, 2, caja, objetivo, 1, TMOV_ALIADO, nullptr, &alcanzado));
    EXPECT_NEAR(v.x, 8.0f, 1e-4f);
    EXPECT_EQ(alcanzado, malla.P(1));
}

TEST_F(Salida, WhenTheDirectWayEndsInDeepWaterTheFirstTurnTriedIsAnticlockwise)
{
    Punto2D v;
    PoligonoMapa* alcanzado = nullptr;
    // The direct way ends at x = -13, in deep water; 2 degrees either way ends on land just past the side.
    ASSERT_TRUE(BuscaSalidaVolumen(v, {-8, 0, 0, malla.P(1)}, 2, caja, objetivo, 1, TMOV_ALIADO, nullptr, &alcanzado));
    EXPECT_EQ(alcanzado, malla.P(1));
    EXPECT_NEAR(v.x, -3.0f, 0.01f);
    EXPECT_LT(v.y, -0.05f);  // turned anticlockwise from (-1, 0)
    // A solid on the land where the first turn ends moves the answer to the next turn.
    VolumenColision poste;
    poste.SetCilindro(10, 0.5f);
    malla.poligonos[1].solidos.push_back({&poste, {-11, -0.1f, 0}, 0});
    ASSERT_TRUE(BuscaSalidaVolumen(v, {-8, 0, 0, malla.P(1)}, 2, caja, objetivo, 1, TMOV_ALIADO, nullptr, &alcanzado));
    EXPECT_GT(v.y, 0.05f);
    // Nowhere acceptable: no way out and no polygon.
    malla.poligonos[1].flags &= ~POLIGONO_TRANSITABLE;
    EXPECT_FALSE(BuscaSalidaVolumen(v, {-8, 0, 0, malla.P(1)}, 2, caja, objetivo, 1, TMOV_ALIADO, nullptr, &alcanzado));
    EXPECT_EQ(alcanzado, nullptr);
    // Only polygon volumes are resolved.
    VolumenColision cilindro;
    cilindro.SetCilindro(10, 5);
    EXPECT_FALSE(ResuelveColisionPoligonoVolumen(v, {-8, 0, 0, malla.P(1)}, 2, cilindro, objetivo, 1, TMOV_ALIADO,
                                                 nullptr, &alcanzado));
}

TEST(VectorHaciaVolumen, CylinderAndPolygon)
{
    VolumenColision cilindro;
    cilindro.SetCilindro(10, 10);
    Punto2D v{99, 99};
    // 5 from the centre of a cylinder of radius 10: inside, so the vector is the radius long.
    GetVectorHaciaCilindro(v, {5, 0}, {0, 0}, cilindro);
    EXPECT_NEAR(v.x, -10.0f, 1e-4f);
    EXPECT_NEAR(v.y, 0.0f, 1e-4f);
    GetVectorHaciaCilindro(v, {0, 0}, {0, 0}, cilindro);  // at the centre
    EXPECT_EQ(v, (Punto2D{0, 0}));
    GetVectorHaciaCilindro(v, {11, 0}, {0, 0}, cilindro);  // outside
    EXPECT_EQ(v, (Punto2D{0, 0}));
    VolumenColision punto;
    punto.SetPunto(3);
    v = {7, 7};
    GetVectorHaciaVolumen(v, {0, 0}, 1, punto, {}, 1);
    EXPECT_EQ(v, (Punto2D{7, 7}));  // other kinds leave it

    VolumenColision caja;
    const Punto2D cuadrado[4] = {{-10, 10}, {10, 10}, {10, -10}, {-10, -10}};
    caja.SetPoligono(20, 4, cuadrado);
    EXPECT_EQ(GetVectorSalidaPoligonoMargen(v, {7, 1}, caja, {0, 0, 0}, 0, 0.5f), 4);
    EXPECT_NEAR(v.x, 3.5f, 1e-4f);
    EXPECT_NEAR(v.y, 0.0f, 1e-4f);
    GetVectorSalidaPoligonoMargen(v, {17, 1}, caja, {0, 0, 0}, 0, 0.5f);
    EXPECT_EQ(v, (Punto2D{0, 0}));
}

}  // namespace
