// Segments, lines and directions against volumes and polygons; approach and detour points.
#include <gtest/gtest.h>

#include <cmath>

#include "Juego/Mapa/MallaPrueba.h"
#include "Juego/Mapa/SegmentosVolumen.h"

namespace {

using namespace prueba_mapa;

// Binary angles made from single-precision arctangents: within a few units.
void EsperaAngulo(int32_t angulo, uint32_t esperado)
{
    EXPECT_LE(std::abs(static_cast<int32_t>(static_cast<uint32_t>(angulo) - esperado)), 64) << std::hex << angulo;
}

struct Volumenes {
    Volumenes()
    {
        cilindro.SetCilindro(10, 5);
        const Punto2D cuadrado[4] = {{-5, 5}, {5, 5}, {5, -5}, {-5, -5}};
        caja.SetPoligono(10, 4, cuadrado);
        punto.SetPunto(10);
    }
    VolumenColision cilindro, caja, punto;
};

TEST(SegmentosVolumen, SegmentsAgainstACylinderAndASquare)
{
    Volumenes v;
    const struct {
        const char* caso;
        Punto2D inicio, delta;
        int32_t circulo;  // against the cylinder of radius 5
        int32_t cuadrado;  // against the 10 x 10 square
    } kCasos[] = {
        {"starts inside, ends outside", {0, 0}, {20, 0}, 1, 1},
        {"passes right through", {-20, 1}, {40, 0}, 2, 2},
        {"wholly inside", {-1, 0}, {2, 0}, 3, 0},
        {"a zero-length segment inside", {1, 1}, {0, 0}, 3, 0},
        {"enters and ends inside", {-20, 0}, {18, 0}, 1, 1},
        {"misses", {-20, 20}, {40, 0}, 0, 0},
        {"stops short", {-20, 0}, {10, 0}, 0, 0},
    };
    for (const auto& c : kCasos) {
        float p[2] = {-1, -1};
        CruceArista aristas[2];
        EXPECT_EQ(IntersectaSegmentoVolumen(c.inicio, c.delta, v.cilindro, {0, 0, 0}, 0, p, nullptr), c.circulo)
            << c.caso;
        EXPECT_EQ(IntersectaSegmentoVolumen(c.inicio, c.delta, v.caja, {0, 0, 0}, 0, p, aristas), c.cuadrado) << c.caso;
    }
    float p[2];
    ASSERT_EQ(ClasificaSegmentoCirculo({-20, 0}, 5, {0, 0}, {40, 0}, p), 2);
    EXPECT_FLOAT_EQ(p[0], 0.375f);  // the entry first
    EXPECT_FLOAT_EQ(p[1], 0.625f);
    // Outline order, not sorted: the closing edge (x = -5) comes first.
    CruceArista aristas[2];
    ASSERT_EQ(CrucesSegmentoContorno(v.caja.GetPoligonoMundo({0, 0, 0}, 0), {20, 0}, {-40, 0}, p, aristas), 2);
    EXPECT_FLOAT_EQ(p[0], 0.625f);
    EXPECT_EQ(aristas[0].indice, 3);
    EXPECT_FLOAT_EQ(aristas[0].t, 0.5f);
    EXPECT_FLOAT_EQ(p[1], 0.375f);
    EXPECT_EQ(IntersectaSegmentoVolumen({-20, 0}, {40, 0}, v.punto, {0, 0, 0}, 0, p, nullptr), 0);
}

TEST(SegmentosVolumen, SightLinesThroughVolumes)
{
    Volumenes v;
    const struct {
        const char* caso;
        Vector3D inicio, fin;
        bool cilindro, caja;
    } kCasos[] = {
        {"level, through the middle", {-20, 0, 5}, {20, 0, 5}, true, true},
        {"over the top", {-20, 0, 15}, {20, 0, 15}, false, false},
        {"coming down through the side", {-20, 0, 30}, {0, 0, 0}, true, true},
        {"coming down onto the top", {-10, 0, 40}, {0, 0, 0}, false, false},
        {"rising out through the far side", {-20, 0, -5}, {20, 0, 10}, true, true},
        {"beside it", {-20, 8, 5}, {20, 8, 5}, false, false},
        // On the segment's line but off the segment: a character far beyond the target, or behind
        // the eye, never stands between them.
        {"stops short of it", {-60, 0, 5}, {-20, 0, 5}, false, false},
        {"starts beyond it", {20, 0, 5}, {60, 0, 5}, false, false},
        {"slanting, stops short of it", {-400, -300, 5}, {-40, -30, 5}, false, false},
        {"ends inside it", {-20, 0, 5}, {1, 0, 5}, true, true},
        {"starts inside it", {-1, 0, 5}, {20, 0, 5}, true, true},
    };
    for (const auto& c : kCasos) {
        EXPECT_EQ(CruzaSegmento3dVolumen(c.inicio, c.fin, v.cilindro, {0, 0, 0}, 0), c.cilindro) << c.caso;
        EXPECT_EQ(CruzaSegmento3dVolumen(c.inicio, c.fin, v.caja, {0, 0, 0}, 0), c.caja) << c.caso;
    }
    EXPECT_TRUE(CruzaSegmento3dVolumen({1, 1, 2}, {1, 1, 2}, v.cilindro, {0, 0, 0}, 0));
    EXPECT_FALSE(CruzaSegmento3dVolumen({1, 1, 2}, {1, 1, 2}, v.punto, {0, 0, 0}, 0));
    EXPECT_TRUE(CruzaSegmentoVolumen2d({-20, 0}, {20, 0}, v.cilindro, {0, 0, 0}, 0));
    EXPECT_FALSE(CruzaSegmentoVolumen2d({0, 0}, {20, 0}, v.cilindro, {0, 0, 0}, 0));  // starts inside
    EXPECT_FALSE(CruzaSegmentoVolumen2d({1, 1}, {1, 1}, v.cilindro, {0, 0, 0}, 0));
    EXPECT_TRUE(CruzaSegmentoVolumen2d({0, 0}, {20, 0}, v.caja, {0, 0, 0}, 0));
    EXPECT_FALSE(CruzaSegmentoVolumen2d({-1, 0}, {1, 0}, v.caja, {0, 0, 0}, 0));
}

TEST(SegmentosVolumen, LinesAgainstAPolygonsSurface)
{
    MallaPrueba malla;
    PoligonoFalso& rampa = malla.Cuadrado(0, 0, 100);
    rampa.flags &= ~POLIGONO_PLANO;
    rampa.a = 0.5f;  // z = x / 2
    malla.Enlaza();
    Vector3D p;
    const float s = IntersectaRectaPlanoPunto({40, 50, 100}, {0, 0, -1}, malla.P(0), &p);
    EXPECT_FLOAT_EQ(s, 80.0f);
    EXPECT_EQ(p, (Vector3D{40, 50, 20}));
    EXPECT_EQ(IntersectaRectaPlano({0, 0, 100}, {1, 0, 0.5f}, malla.P(0), nullptr), SIN_CRUCE);  // parallel
    EXPECT_EQ(IntersectaRectaPlano({400, 50, 100}, {0, 0, -1}, malla.P(0), nullptr), SIN_CRUCE);  // outside it
    EXPECT_EQ(IntersectaRectaPlano({40, 50, 100}, {0, 0, -1}, nullptr, nullptr), SIN_CRUCE);
    // Leaving through x = 100: the surface there is at 50.
    EXPECT_FLOAT_EQ(CruceRectaBajoAltura({50, 50, 60}, {100, 0, 0}, malla.P(0)), 0.5f);
    EXPECT_EQ(CruceRectaBajoAltura({50, 50, 40}, {100, 0, 0}, malla.P(0)), SIN_CRUCE);
}

TEST(SegmentosVolumen, ApproachPoints)
{
    Volumenes v;
    VolumenColision cilindro;
    cilindro.SetCilindro(10, 20);
    Vector3D punto;
    int32_t angulo = 0;
    GetPuntoExtremoVolumenDir(cilindro, {100, 0}, &punto, &angulo, 10);
    EXPECT_EQ(punto, (Vector3D{30, 0, 0}));
    EXPECT_EQ(static_cast<uint32_t>(angulo), 0x80000000u);  // facing the centre

    // Beyond the middle of the square's right side: k units out from it, facing it.
    GetPuntoExtremoVolumenDir(v.caja, {30, 1}, &punto, &angulo, 2);
    EXPECT_NEAR(punto.x, 7.0f, 1e-4f);
    EXPECT_NEAR(punto.y, 1.0f, 1e-4f);
    EsperaAngulo(angulo, 0x80000000u);
    // Beyond a corner: facing the corner.
    GetPuntoExtremoVolumenDir(v.caja, {15, 15}, &punto, &angulo, 0);
    EXPECT_NEAR(punto.x, 5.0f, 1e-4f);
    EXPECT_NEAR(punto.y, 5.0f, 1e-4f);
    EsperaAngulo(angulo, 0xA0000000u);  // 225 degrees
    GetPuntoExtremoVolumenDir(v.punto, {15, 15}, &punto, &angulo, 3);
    EXPECT_EQ(punto, (Vector3D{}));
    EXPECT_EQ(angulo, 0);

    // In a direction: the side the direction points at, never the one behind.
    GetPuntoExtremoVolumen(v.caja, 0, &punto, &angulo, 2);
    EXPECT_NEAR(punto.x, 7.0f, 1e-4f);
    EXPECT_NEAR(punto.y, 0.0f, 1e-4f);
    EsperaAngulo(angulo, 0x80000000u);
    GetPuntoExtremoVolumen(v.caja, 0x40000000, &punto, &angulo, 2);
    EXPECT_NEAR(punto.y, 7.0f, 1e-4f);
    GetPuntoExtremoVolumen(cilindro, 0x40000000, &punto, &angulo, 5);
    EXPECT_NEAR(punto.y, 25.0f, 1e-4f);
    // Nothing is written through a missing output.
    punto = {9, 9, 9};
    GetPuntoExtremoVolumen(cilindro, 0, &punto, nullptr, 5);
    EXPECT_EQ(punto, (Vector3D{9, 9, 9}));
}

TEST(SegmentosVolumen, SidewaysPointsAreAcrossTheSegment)
{
    Vector3D puntos[2];
    // Off the line: towards it and away from it.
    ASSERT_TRUE(GetPuntosLaterales({5, 3, 7}, 2, {0, 0}, {10, 0}, puntos));
    EXPECT_EQ(puntos[0], (Vector3D{5, 1, 7}));
    EXPECT_EQ(puntos[1], (Vector3D{5, 5, 7}));
    // On a slanted line the two points lie square across it, `distancia` from it.
    ASSERT_TRUE(GetPuntosLaterales({1, 2, 0}, 5, {0, 0}, {3, 6}, puntos));
    for (const Vector3D& p : puntos) {
        const float alLinea = std::fabs(3 * p.y - 6 * p.x) / std::sqrt(45.0f);
        EXPECT_NEAR(alLinea, 5.0f, 1e-4f);
    }
    // A foot outside the segment: none.
    EXPECT_FALSE(GetPuntosLaterales({-1, 3, 0}, 2, {0, 0}, {10, 0}, puntos));
    EXPECT_FALSE(GetPuntosLaterales({10, 3, 0}, 2, {0, 0}, {10, 0}, puntos));
}

TEST(SegmentosVolumen, DetourPoints)
{
    MallaPrueba malla;
    malla.Cuadrado(-50, -50, 100);
    malla.Enlaza();
    // The step away from the line is cut 0.08 of a step short of the border (4.2 units): too
    // short, so the longer step, towards the line, wins whatever the reference.
    Vector3D referencia{0, 100, 0};
    ASSERT_TRUE(EligePuntoRodeo(malla.P(0), {20, 45, 0}, 10, {-40, 40}, {80, 0}, referencia));
    EXPECT_NEAR(referencia.y, 35.0f, 1e-3f);
    EXPECT_EQ(referencia.x, 20.0f);
    // Both steps whole: the one nearer the reference wins.
    referencia = {0, 100, 0};
    ASSERT_TRUE(EligePuntoRodeo(malla.P(0), {20, 30, 0}, 10, {-40, 40}, {80, 0}, referencia));
    EXPECT_NEAR(referencia.y, 40.0f, 1e-3f);
    referencia = {0, -100, 0};
    ASSERT_TRUE(EligePuntoRodeo(malla.P(0), {20, 30, 0}, 10, {-40, 40}, {80, 0}, referencia));
    EXPECT_NEAR(referencia.y, 20.0f, 1e-3f);
    EXPECT_FALSE(EligePuntoRodeo(malla.P(0), {-45, 30, 0}, 10, {-40, 40}, {80, 0}, referencia));

    // Round a box standing in the square: its vertex pushed out 1 unit from its centre.
    VolumenColision caja;
    const Punto2D cuadrado[4] = {{-5, 5}, {5, 5}, {5, -5}, {-5, -5}};
    caja.SetPoligono(10, 4, cuadrado);
    Vector3D salida;
    int32_t lado = -1;
    ASSERT_TRUE(GetPuntoRodeoContorno(caja, {0, 0, 0}, 0, malla.P(0), {-20, 0, 0}, {1, 0}, 0, 2, &lado, salida));
    EXPECT_EQ(lado, 1);  // forward: to vertex 1 (5, 5)
    EXPECT_NEAR(salida.x, 5.0f + std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(salida.y, 5.0f + std::sqrt(0.5f), 1e-4f);
    ASSERT_TRUE(GetPuntoRodeoVertice(caja, {0, 0, 0}, 0, malla.P(0), 3, false, salida));
    EXPECT_NEAR(salida.x, -5.0f - std::sqrt(0.5f), 1e-4f);
    EXPECT_FALSE(GetPuntoRodeoVertice(caja, {0, 0, 0}, 0, malla.P(0), 4, false, salida));
    EXPECT_FALSE(GetPuntoRodeoContorno(caja, {0, 0, 0}, 0, malla.P(0), {}, {1, 0}, -1, 2, &lado, salida));
    // Near the border the push stops half way to it.
    ASSERT_TRUE(GetPuntoRodeoVertice(caja, {44.5f, 0, 0}, 0, malla.P(0), 1, false, salida));
    EXPECT_LT(salida.x, 50.0f);
    // A solid where the point lands pulls it back towards the vertex.
    VolumenColision poste;
    poste.SetCilindro(10, 1);
    malla.poligonos[0].solidos.push_back({&poste, {6.2f, 6.2f, 0}, 0});
    ASSERT_TRUE(GetPuntoRodeoVertice(caja, {0, 0, 0}, 0, malla.P(0), 1, false, salida));
    EXPECT_LT(salida.x, 5.0f + std::sqrt(0.5f) - 0.1f);

    Vector3D borde;
    AvanzaHastaBordePoligono(malla.P(0), {0, 0, 3}, {100, 0, 9}, borde);
    EXPECT_NEAR(borde.x, 42.0f, 1e-3f);  // (0.5 - 0.08) of the delta
    EXPECT_EQ(borde.z, 3.0f);
    AvanzaHastaBordePoligono(malla.P(0), {0, 0, 3}, {10, 0, 9}, borde);
    EXPECT_EQ(borde.x, 10.0f);
    TramoPoligono* tramo = nullptr;
    EXPECT_FLOAT_EQ(CruceRectaDesdePunto(malla.P(0), {0, 0, 0}, {100, 0}, &tramo), 0.5f);
    EXPECT_NE(tramo, nullptr);
}

TEST(SegmentosVolumen, RingIndices)
{
    EXPECT_EQ(SiguienteIndice(3, 4), 0);
    EXPECT_EQ(AnteriorIndice(0, 4), 3);
    int32_t i = 3, j = 0;
    SiguientesIndices(i, j, 4);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(j, 1);
    AnterioresIndices(i, j, 4);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(j, 0);
}

}  // namespace
