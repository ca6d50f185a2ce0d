#include <gtest/gtest.h>

#include <cmath>

#include "base/AngulosBinarios.h"
#include "base/ArrayPuntos.h"
#include "base/Poligono2D.h"
#include "base/PuntoEnPoligono.h"
#include "base/Raices.h"
#include "base/SectorAngular.h"

namespace {

void Rellena(ArrayPuntos& a, std::initializer_list<Punto2D> puntos)
{
    a.Redimensiona(static_cast<uint32_t>(puntos.size()));
    uint32_t i = 0;
    for (Punto2D p : puntos) a.puntos[i++] = p;
}

void Rellena(Poligono2D& a, std::initializer_list<Punto2D> puntos)
{
    a.Redimensiona(static_cast<uint32_t>(puntos.size()));
    uint32_t i = 0;
    for (Punto2D p : puntos) a.vertices[i++] = {p.x, p.y, 0, 0, 0};
    a.CalculaAristas();
}

struct CasoPunto {
    Punto2D punto;
    bool dentro;
};

TEST(PuntoEnPoligono, RomboConVerticesEnLaLineaDeBarrido)
{
    ArrayPuntos rombo;
    Rellena(rombo, {{1, 0}, {2, 1}, {1, 2}, {0, 1}});
    Poligono2D rombo2;
    Rellena(rombo2, {{1, 0}, {2, 1}, {1, 2}, {0, 1}});
    const CasoPunto casos[] = {
        {{0.5f, 1}, true},  // the right vertex on the scan line counts once
        {{0.5f, 2}, false},  // the top vertex, where the boundary turns back, counts twice
        {{1, 1}, true},        {{-0.5f, 1}, false}, {{1.5f, 1.4f}, true},
        {{1.9f, 1.9f}, false}, {{1, -1}, false},    {{0.5f, 0}, false},
    };
    for (const CasoPunto& c : casos) {
        EXPECT_EQ(IsPuntoEnPoligono(rombo, c.punto), c.dentro) << c.punto.x << "," << c.punto.y;
        EXPECT_EQ(IsPuntoEnPoligonoBorde(rombo, c.punto), c.dentro) << c.punto.x << "," << c.punto.y;
    }
    // The edge-line test counts a vertex on the scan line once.
    EXPECT_TRUE(rombo2.IsPuntoDentro({0.5f, 1}));
    EXPECT_TRUE(rombo2.IsPuntoDentro({1, 1}));
    EXPECT_FALSE(rombo2.IsPuntoDentro({-0.5f, 1}));
    EXPECT_FALSE(rombo2.IsPuntoDentro({1.9f, 1.9f}));
}

TEST(PuntoEnPoligono, PoligonoConcavoYVacio)
{
    // A "U": the notch between the arms is outside.
    ArrayPuntos u;
    Rellena(u, {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    EXPECT_TRUE(IsPuntoEnPoligono(u, {0.5f, 2}));
    EXPECT_TRUE(IsPuntoEnPoligono(u, {2.5f, 2}));
    EXPECT_FALSE(IsPuntoEnPoligono(u, {1.5f, 2}));
    EXPECT_TRUE(IsPuntoEnPoligono(u, {1.5f, 0.5f}));
    EXPECT_FALSE(IsPuntoEnPoligonoBorde(u, {1.5f, 2}));
    EXPECT_TRUE(IsPuntoEnPoligonoBorde(u, {2.5f, 2}));
    // A scan line through the notch's bottom edge (horizontal edges count nothing).
    EXPECT_TRUE(IsPuntoEnPoligono(u, {0.5f, 1}));
    EXPECT_FALSE(IsPuntoEnPoligono(u, {3.5f, 1}));

    ArrayPuntos vacio;
    EXPECT_FALSE(IsPuntoEnPoligono(vacio, {0, 0}));
    EXPECT_FALSE(IsPuntoEnPoligonoBorde(vacio, {0, 0}));
}

TEST(PuntoEnPoligono, ElBordeCuentaComoDentro)
{
    ArrayPuntos cuadrado;
    Rellena(cuadrado, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    const Punto2D borde[] = {{2, 0}, {4, 2}, {2, 4}, {0, 2}, {0, 0}, {4, 4}};
    for (Punto2D p : borde) EXPECT_TRUE(IsPuntoEnPoligonoBorde(cuadrado, p)) << p.x << "," << p.y;
    ArrayPuntos triangulo;  // an edge that is neither horizontal nor vertical
    Rellena(triangulo, {{0, 0}, {4, 0}, {0, 4}});
    EXPECT_TRUE(IsPuntoEnPoligonoBorde(triangulo, {2, 2}));
    EXPECT_FALSE(IsPuntoEnPoligonoBorde(triangulo, {2.5f, 2.5f}));
    EXPECT_TRUE(IsPuntoEnPoligonoBorde(triangulo, {1, 1}));
    // Clockwise order gives the same answers.
    ArrayPuntos horario;
    Rellena(horario, {{0, 4}, {4, 0}, {0, 0}});
    EXPECT_TRUE(IsPuntoEnPoligonoBorde(horario, {1, 1}));
    EXPECT_FALSE(IsPuntoEnPoligonoBorde(horario, {3, 3}));
}

TEST(Poligono2D, CalculaAristasQuitaRepetidos)
{
    Poligono2D t;
    Rellena(t, {{0, 0}, {0, 0}, {4, 0}, {0, 4}, {0, 0}});
    ASSERT_EQ(t.cuenta, 3u);
    // The line of each edge holds both of its ends.
    for (uint32_t i = 0; i < 3; ++i) {
        const VerticePoligono2D& v = t.vertices[i];
        const VerticePoligono2D& s = t.vertices[(i + 1) % 3];
        EXPECT_FLOAT_EQ(v.dy * v.x + v.dxn * v.y + v.c, 0.0f);
        EXPECT_FLOAT_EQ(v.dy * s.x + v.dxn * s.y + v.c, 0.0f);
    }
    Poligono2D degenerado;
    Rellena(degenerado, {{1, 1}, {1, 1}, {1, 1}});
    EXPECT_EQ(degenerado.cuenta, 0u);
    EXPECT_EQ(degenerado.vertices, nullptr);
    EXPECT_FALSE(degenerado.IsPuntoDentro({1, 1}));
}

TEST(Poligono2D, Solapados)
{
    Poligono2D a, dentro, cruz, lejos, vacio;
    Rellena(a, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    Rellena(dentro, {{1, 1}, {2, 1}, {2, 2}});
    Rellena(cruz, {{2, -1}, {3, -1}, {3, 5}, {2, 5}});  // no vertex inside either: edges cross
    Rellena(lejos, {{10, 10}, {11, 10}, {11, 11}});
    EXPECT_TRUE(IsPoligonosSolapados(a, dentro));
    EXPECT_TRUE(IsPoligonosSolapados(dentro, a));
    EXPECT_TRUE(IsPoligonosSolapados(a, cruz));
    EXPECT_FALSE(IsPoligonosSolapados(a, lejos));
    EXPECT_FALSE(IsPoligonosSolapados(a, vacio));
}

TEST(ArrayPuntos, Orientacion)
{
    ArrayPuntos p;
    Rellena(p, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});  // clockwise
    ASSERT_TRUE(p.OrientaAntihorario());
    EXPECT_GT(OrientacionConvexa(p.puntos, p.cuenta), 0.0f);
    EXPECT_EQ(p.puntos[0], (Punto2D{1, 0}));  // reversed
    ASSERT_TRUE(p.OrientaAntihorario());  // already counter-clockwise: unchanged
    EXPECT_EQ(p.puntos[0], (Punto2D{1, 0}));
    ASSERT_TRUE(p.OrientaHorario());
    EXPECT_LT(OrientacionConvexa(p.puntos, p.cuenta), 0.0f);

    ArrayPuntos concavo;
    Rellena(concavo, {{0, 0}, {4, 0}, {1, 1}, {0, 4}});
    EXPECT_FALSE(concavo.OrientaAntihorario());
    EXPECT_EQ(concavo.puntos[1], (Punto2D{4, 0}));  // untouched
    ArrayPuntos estrella;  // every turn the same way, yet it winds twice: not convex
    Rellena(estrella, {{0, 2}, {1.2f, -1.6f}, {-1.9f, 0.6f}, {1.9f, 0.6f}, {-1.2f, -1.6f}});
    EXPECT_FALSE(estrella.OrientaHorario());
    ArrayPuntos dos;
    Rellena(dos, {{0, 0}, {1, 1}});
    EXPECT_FALSE(dos.OrientaAntihorario());
    ArrayPuntos linea;
    Rellena(linea, {{0, 0}, {1, 1}, {2, 2}});
    EXPECT_FALSE(linea.OrientaAntihorario());
}

TEST(ArrayPuntos, RedimensionaYTransforma)
{
    ArrayPuntos a, b;
    EXPECT_NE(a.Redimensiona(0), 0);
    EXPECT_EQ(a.Redimensiona(2), 0);
    a.puntos[0] = {1, 0};
    a.puntos[1] = {0, 1};
    EXPECT_EQ(a.Transforma(b, {0, 0}, 0.0f), 0u);  // no room in the out array
    b.Redimensiona(2);
    EXPECT_EQ(a.Transforma(b, {10, 20}, 0.0f), 2u);
    EXPECT_EQ(b.puntos[0], (Punto2D{11, 20}));
    EXPECT_EQ(b.puntos[1], (Punto2D{10, 19}));  // the y axis is mirrored
}

TEST(ArrayPuntosPequeno, HastaVeintePuntosSinReservar)
{
    ArrayPuntosPequeno p;
    EXPECT_EQ(p.Redimensiona(20), 0);
    EXPECT_TRUE(p.IsInterno());
    EXPECT_EQ(p.Redimensiona(21), 0);
    EXPECT_FALSE(p.IsInterno());
    p.puntos[20] = {1, 2};
    EXPECT_EQ(p.Redimensiona(3), 0);
    EXPECT_TRUE(p.IsInterno());
    EXPECT_NE(p.Redimensiona(0), 0);
}

struct CasoRaices {
    float a, b, c;
    int n;
    float x1, x2;
};

TEST(Raices, Cuadratica)
{
    const CasoRaices casos[] = {
        {0, 0, 1, 0, 0, 0},  {0, 2, -4, 1, 2, 2},  // through c / q
        {1, -3, 2, 2, 1, 2}, {1, 3, 2, 2, -2, -1}, {1, -2, 1, 1, 1, 1}, {1, 0, 1, 0, 0, 0}, {2, 0, -8, 2, -2, 2},
    };
    for (const CasoRaices& c : casos) {
        float x1 = -99, x2 = -99;
        ASSERT_EQ(RaicesCuadratica(c.a, c.b, c.c, x1, x2), c.n) << c.a << " " << c.b << " " << c.c;
        if (c.n > 0) {
            EXPECT_FLOAT_EQ(x1, c.x1);
            EXPECT_FLOAT_EQ(x2, c.x2);
        }
    }
}

TEST(Raices, SegmentoYCirculo)
{
    float t1, t2;
    // From (-2, 0) to (2, 0) through the unit circle: both crossings inside the segment.
    EXPECT_EQ(IntersectaSegmentoCirculo(-2, 0, 4, 0, 0, 0, 1, t1, t2), 2);
    EXPECT_FLOAT_EQ(t1, 0.25f);
    EXPECT_FLOAT_EQ(t2, 0.75f);
    // Starting inside: only the way out counts.
    EXPECT_EQ(IntersectaSegmentoCirculo(0, 0, 2, 0, 0, 0, 1, t1, t2), 1);
    // Tangent at (0, 1).
    EXPECT_EQ(IntersectaSegmentoCirculo(-1, 1, 2, 0, 0, 0, 1, t1, t2), 1);
    EXPECT_FLOAT_EQ(t1, 0.5f);
    // Missing, and stopping short.
    EXPECT_EQ(IntersectaSegmentoCirculo(-2, 2, 4, 0, 0, 0, 1, t1, t2), 0);
    EXPECT_EQ(IntersectaSegmentoCirculo(-5, 0, 1, 0, 0, 0, 1, t1, t2), 0);
}

TEST(AngulosBinarios, Conversiones)
{
    EXPECT_EQ(ANGULO_90 * 4, 0u);  // a whole turn wraps
    // atan2 in single precision times 683565256.55, truncated: a quarter turn falls one unit
    // short, and half a turn stays just inside the 32-bit range.
    EXPECT_EQ(AnguloDeVector(0, 1), 0x3FFFFFFF);
    EXPECT_EQ(AnguloDeVector(-1, 0), 0x7FFFFFFF);
    EXPECT_EQ(AnguloDeVector(0, -1), -0x3FFFFFFF);
    EXPECT_EQ(RadianesAUnidades(3.5), static_cast<int32_t>(static_cast<uint32_t>(2392478397u)));  // wraps
    EXPECT_EQ(RadianesAUnidades(NAN), 0);
    EXPECT_EQ(AnguloDeVector(1, 0), 0);
    EXPECT_NEAR(UnidadesARadianes(static_cast<int32_t>(ANGULO_90)), 1.5707964f, 1e-6f);
    EXPECT_NEAR(GRADOS_POR_UNIDAD * ANGULO_45, 45.0, 1e-6);
}

TEST(SectorAngular, DefinicionesYClasificacion)
{
    SectorAngular s;
    // Apex (1, 1), from the +x direction to the +y direction: a convex quarter.
    EXPECT_TRUE(s.Define({1, 1}, {1, 5}, {5, 1}, true));
    EXPECT_EQ(s.a, (Punto2D{4, 0}));
    EXPECT_EQ(s.anguloA, 0);
    EXPECT_EQ(s.anguloB, 0x3FFFFFFF);
    EXPECT_EQ(s.ClasificaPunto({1, 1}), 3);
    EXPECT_EQ(s.ClasificaPunto({1, 0}), 3);  // on A
    EXPECT_EQ(s.ClasificaPunto({-1, 1}), 1);  // past B
    EXPECT_EQ(s.ClasificaPunto({1, -1}), 2);  // before A
    EXPECT_EQ(s.ClasificaPunto({-1, -1}), 0);  // behind both
    EXPECT_EQ(s.ClasificaDireccion({3, 2}), 3);
    EXPECT_EQ(s.ClasificaAngulo(static_cast<int32_t>(ANGULO_45)), 3);
    EXPECT_EQ(s.ClasificaAngulo(static_cast<int32_t>(ANGULO_225)), 0);

    EXPECT_FALSE(s.DefineAngulos({0, 0}, static_cast<int32_t>(ANGULO_270), static_cast<int32_t>(ANGULO_0), false));
    EXPECT_FALSE(s.convexo);
    EXPECT_TRUE(s.DefineAngulos({0, 0}, static_cast<int32_t>(ANGULO_315), static_cast<int32_t>(ANGULO_270), true));
    EXPECT_EQ(s.anguloA, static_cast<int32_t>(ANGULO_270));
    EXPECT_TRUE(s.DefineVectores({0, 0}, {0, 1}, {1, 0}, false));
    EXPECT_EQ(s.anguloB, 0);
    s.Reinicia();
    EXPECT_EQ(s.b, (Punto2D{}));
}

SectorAngular Sector(float desdeGrados, float hastaGrados)
{
    const float r = 3.14159265f / 180.0f;
    SectorAngular s;
    s.DefineVectores({0, 0}, {std::cos(hastaGrados * r), std::sin(hastaGrados * r)},
                     {std::cos(desdeGrados * r), std::sin(desdeGrados * r)}, false);
    return s;
}

TEST(SectorAngular, Intersecta)
{
    const SectorAngular este = Sector(0, 90);
    const struct {
        float desde, hasta;
        int caso;
        float solapeDesde, solapeHasta;
    } casos[] = {
        {20, 60, 3, 20, 60},  // inside
        {-30, 45, 6, 0, 45},  // starts before A, ends inside
        {45, 120, 5, 45, 90},  // starts inside, ends past B
        {-30, 120, 4, 0, 90},  // covers it
        {100, 150, 1, 0, 0},  // all past B
        {-100, -20, 2, 0, 0},  // all before A
        {-150, -120, 0, 0, 0},  // behind
    };
    for (const auto& c : casos) {
        SectorAngular solape;
        EXPECT_EQ(este.Intersecta(Sector(c.desde, c.hasta), &solape), c.caso) << c.desde << ".." << c.hasta;
        if (c.caso >= 3) {
            const float r = 3.14159265f / 180.0f;
            EXPECT_NEAR(solape.a.x, std::cos(c.solapeDesde * r), 1e-5f);
            EXPECT_NEAR(solape.a.y, std::sin(c.solapeDesde * r), 1e-5f);
            EXPECT_NEAR(solape.b.x, std::cos(c.solapeHasta * r), 1e-5f);
            EXPECT_NEAR(solape.b.y, std::sin(c.solapeHasta * r), 1e-5f);
        }
    }
    EXPECT_EQ(este.Intersecta(Sector(20, 60), nullptr), 3);
}

TEST(SectorAngular, RecortaAlBordeMasCercano)
{
    SectorAngular s;
    s.DefineVectores({0, 0}, {0, 1}, {1, 0}, false);
    Punto2D v{2, 3};
    s.Recorta(v);
    EXPECT_EQ(v, (Punto2D{2, 3}));  // inside: unchanged
    v = {1, -0.2f};
    s.Recorta(v);
    EXPECT_EQ(v, (Punto2D{1, 0}));  // nearer A
    v = {-1, 0.2f};
    s.Recorta(v);
    EXPECT_EQ(v, (Punto2D{0, 1}));  // nearer B
    SectorAngular reflejo;  // from 45 degrees round the back to -45 degrees
    EXPECT_FALSE(reflejo.DefineVectores({0, 0}, {1, -1}, {1, 1}, false));
    v = {1, 0};  // outside, as far from both edges: B
    reflejo.Recorta(v);
    EXPECT_EQ(v, (Punto2D{1, -1}));
    Punto2D local;
    s.Define({5, 5}, {5, 6}, {6, 5}, false);
    s.ALocal({7, 6}, local);
    EXPECT_EQ(local, (Punto2D{2, 1}));
    s.ALocal({5, 0}, local);
    EXPECT_EQ(local, (Punto2D{1, 0}));
}

}  // namespace
