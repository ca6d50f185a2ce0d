// The plane geometry helpers: crossings, distances, projections, slopes, the wedge ahead of an
// observer and the access point of an opening.
#include <gtest/gtest.h>

#include <cmath>

#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Navegacion/Geometria2D.h"

namespace {

TEST(Geometria2D, LasRectasParalelasNoSeCortan)
{
    const Punto2D p0{0, 0}, p1{10, 0}, q{0, 5}, d{1, 0}, q1{10, 5};
    Punto2D punto{-7, -7};
    float t = -7, s = -7;
    EXPECT_FALSE(IntersectaRectas(p0, p1, q, d, &punto));
    EXPECT_FALSE(IntersectaSegmentos(p0, p1, q, d, &punto, &t, &s));
    EXPECT_FALSE(IntersectaSegmentoRecta(p0, p1, q, q1, &punto, &t, &s));
    EXPECT_FALSE(IntersectaRayoRecta(p0, d, q, d, &punto, &t, &s));
    EXPECT_FALSE(IntersectaSegmentosAcotados(p0, p1, q, q1, &punto, &t, &s));
    EXPECT_EQ(punto.x, -7.0f) << "no point written";
    EXPECT_EQ(t, -7.0f);
}

TEST(Geometria2D, CortesYSusParametros)
{
    struct Caso {
        const char* nombre;
        Punto2D q, d;  // a line or ray crossing the segment (0,0)-(10,0)
        bool rectas, segmentos;
        float t, s;
    } casos[] = {
        {"ahead, inside", {5, -5}, {0, 1}, true, true, 0.5f, 5.0f},
        {"behind the ray", {5, 5}, {0, 1}, false, true, 0.5f, -5.0f},
        {"past the segment's end", {15, -5}, {0, 1}, false, false, 1.5f, 5.0f},
        {"slanted, along the larger component", {0, -10}, {1, 2}, true, true, 0.5f, 5.0f},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        Punto2D punto;
        float t = 0, s = 0;
        EXPECT_EQ(IntersectaRectas({0, 0}, {10, 0}, k.q, k.d, &punto), k.rectas);
        EXPECT_EQ(IntersectaSegmentos({0, 0}, {10, 0}, k.q, k.d, &punto, &t, &s), k.segmentos);
        EXPECT_FLOAT_EQ(t, k.t) << "written before the range test";
        EXPECT_FLOAT_EQ(s, k.s);
    }
    // Bounded segments: outputs written with both parameters asked for, not without the second.
    Punto2D punto{-1, -1};
    float t = 0, s = 0;
    EXPECT_FALSE(IntersectaSegmentosAcotados({0, 0}, {10, 0}, {15, -5}, {15, 5}, &punto, &t, &s));
    EXPECT_FLOAT_EQ(punto.x, 15.0f);
    EXPECT_FLOAT_EQ(t, 1.5f);
    EXPECT_FLOAT_EQ(s, 0.5f);
    punto = {-1, -1};
    EXPECT_FALSE(IntersectaSegmentosAcotados({0, 0}, {10, 0}, {15, -5}, {15, 5}, &punto, &t, nullptr));
    EXPECT_EQ(punto.x, -1.0f);
    EXPECT_TRUE(IntersectaSegmentosAcotados({0, 0}, {10, 0}, {5, -5}, {5, 5}, &punto, &t, nullptr));
    EXPECT_FLOAT_EQ(punto.x, 5.0f);
    // The ray against a line: t and s written before the ray's test.
    EXPECT_FALSE(IntersectaRayoRecta({0, 0}, {-1, 0}, {5, -5}, {0, 1}, &punto, &t, &s));
    EXPECT_FLOAT_EQ(t, -5.0f);
    EXPECT_TRUE(IntersectaSegmentoRecta({0, 0}, {1, 0}, {5, -5}, {5, 5}, &punto, &t, &s));
    EXPECT_FLOAT_EQ(t, 5.0f);
    EXPECT_FLOAT_EQ(s, 0.5f);
}

TEST(Geometria2D, DistanciasAUnSegmento)
{
    Punto2D cercano;
    bool extremo = false;
    // The foot before A: the distance to A, and the end flag.
    EXPECT_FLOAT_EQ(DistanciaPuntoSegmento({0, 0}, {10, 0}, {-3, 4}, &cercano, &extremo), 5.0f);
    EXPECT_TRUE(extremo);
    EXPECT_EQ(cercano.x, 0.0f);
    EXPECT_FLOAT_EQ(DistanciaPuntoSegmentoDesde({4, 3}, {0, 0}, {10, 0}, &cercano, &extremo), 3.0f);
    EXPECT_FALSE(extremo);
    EXPECT_FLOAT_EQ(cercano.x, 4.0f);
    EXPECT_FLOAT_EQ(DistanciaCuadradaPuntoSegmento({0, 0}, {10, 0}, {13, 4}), 25.0f);
    EXPECT_FLOAT_EQ(DistanciaPuntoSegmento({2, 2}, {2, 2}, {5, 5}), 0.0f) << "no perpendicular";
    // The infinite line.
    Punto2D pie;
    EXPECT_FLOAT_EQ(NormalSegmento({0, 0}, {10, 0}, {-3, 4}, &pie), 4.0f);
    EXPECT_FLOAT_EQ(pie.x, -3.0f);
    EXPECT_FLOAT_EQ(DistanciaCuadradaPuntoRecta({0, 0}, {10, 0}, {-3, 4}), 16.0f);
    // Near a segment: within the limit over it; strictly closer at an end.
    float d = 0;
    EXPECT_TRUE(IsPuntoCercaDeSegmento({0, 0}, {10, 0}, {5, 2}, 2.0f, &d));
    EXPECT_FLOAT_EQ(d, 2.0f);
    EXPECT_FALSE(IsPuntoCercaDeSegmento({0, 0}, {10, 0}, {12, 0}, 2.0f, &d));
    EXPECT_FLOAT_EQ(d, 2.0f);
    EXPECT_TRUE(IsPuntoCercaDeSegmento({3, 3}, {3, 3}, {50, 50}, 1.0f, &d));
    EXPECT_EQ(d, 0.0f);
}

TEST(Geometria2D, ProyeccionesYPuntosEnUnAngulo)
{
    Punto2D salida;
    // A parameter below 0 gives A, before any offset; the offset moves it along the left normal.
    EXPECT_EQ(ProyectaPuntoEnSegmento(Punto2D{-5, 3}, {0, 0}, {10, 0}, 0.0f, salida), 0.0f);
    EXPECT_EQ(salida.x, 0.0f);
    EXPECT_EQ(salida.y, 0.0f);
    EXPECT_FLOAT_EQ(ProyectaPuntoEnSegmento(Punto2D{4, -3}, {0, 0}, {10, 0}, 2.0f, salida), 0.4f);
    EXPECT_FLOAT_EQ(salida.x, 4.0f);
    EXPECT_FLOAT_EQ(salida.y, 2.0f);
    const float p[2] = {7, 1};
    ProyectaPuntoEnSegmentoDesde(p, {3, 3}, {3, 3}, 1.0f, salida);
    EXPECT_EQ(salida.x, 7.0f) << "a point segment leaves the point";
    const Punto2D q = PuntoEnAngulo({1, 1}, 2.0f, 0x40000000u, 3.0f);  // 90 degrees
    EXPECT_NEAR(q.x, 1.0f, 1e-5f);
    EXPECT_NEAR(q.y, 6.0f, 1e-5f);
    EXPECT_FLOAT_EQ(Distancia2D({0, 0}, {3, 4}), 5.0f);
}

TEST(Geometria2D, PendientesEInclinacion)
{
    float sx = 0, sy = 0, z0 = 0;
    ASSERT_TRUE(GradientePlano({0, 0, 1}, {10, 0, 6}, {0, 10, -9}, &sx, &sy, &z0));
    EXPECT_FLOAT_EQ(sx, 0.5f);
    EXPECT_FLOAT_EQ(sy, -1.0f);
    EXPECT_FLOAT_EQ(z0, 1.0f);
    EXPECT_FALSE(GradientePlano({0, 0, 0}, {1, 1, 5}, {2, 2, 9}, &sx, &sy, &z0)) << "points in line";
    float ax = 0, ay = 0;
    InclinacionDesdeNormal(1.0f, 0.0f, &ax, &ay);
    EXPECT_NEAR(ax, std::asin(1.0 / std::sqrt(2.0)), 1e-6);
    EXPECT_NEAR(ay, 0.0f, 1e-6);
    float a = 0, b = 0, c = 0;
    ReparteInclinacion(0.3f, 0.3f, 7.0f, &a, &b, &c);
    const double r = std::atan(1.0);  // equal angles: c = 45 degrees
    EXPECT_NEAR(a, std::tan(0.3) * (M_PI / 2 - r) * 2 / M_PI, 1e-6);
    EXPECT_NEAR(b, r * std::tan(0.3) * 2 / M_PI, 1e-6);
    EXPECT_EQ(c, 7.0f);
}

TEST(Geometria2D, SegmentosEnLaCunaYAlturas)
{
    // An observer at the origin facing +x.
    const DireccionesLaterales d = CalculaDireccionesLaterales({0, 0}, 0);
    struct Caso {
        const char* nombre;
        Punto2D a, b;
        bool dentro;
    } casos[] = {
        {"across the wedge ahead", {30, -50}, {30, 50}, true},
        {"wholly inside", {40, -1}, {40, 1}, true},
        {"behind", {-30, -50}, {-30, 50}, false},
        {"beyond the radius", {150, -5}, {150, 5}, false},
        {"to one side", {10, 60}, {40, 90}, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        EXPECT_EQ(IsSegmentoEnCuna(d, k.a, k.b, 100.0f), k.dentro);
    }
    EXPECT_TRUE(IsAlturaCercana(5.0f, 15.0f));
    EXPECT_FALSE(IsAlturaCercana(5.0f, 15.5f));
}

TEST(Geometria2D, PuntoDeAccesoDeUnaAbertura)
{
    // Floor 0..100 x 0..60; a wall (not walkable) 0..100 x 60..70 to the north.
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 100, 60, 0);
    prueba::Caja(malla, 0, 60, 100, 70, 0, 0);
    auto lista = prueba::CargaEscena(malla.Termina("ABERTURA", {"Z"}));
    ASSERT_TRUE(lista);
    PoligonoMapa* suelo = lista->GetGeometria(0)->GetPoligonoEnPunto(50, 30);
    ASSERT_NE(suelo, nullptr);
    AberturaAcceso abertura;
    abertura.poligono = suelo;
    PuntoAcceso r;
    // An opening 20 long: its middle, wherever the observer stands.
    abertura.extremos[0] = {40, 50, 4};
    abertura.extremos[1] = {60, 50, 8};
    for (const Vector3D observador : {Vector3D{0, 0, 0}, Vector3D{100, 55, 0}}) {
        ASSERT_TRUE(PuntoAccesoAbertura(observador, abertura, 5.0f, r));
        EXPECT_FLOAT_EQ(r.enAbertura.x, 50.0f);
        EXPECT_FLOAT_EQ(r.enAbertura.z, 11.0f);
    }
    // A longer one: the observer's projection, kept 12 from the ends; the point out on the left
    // (north) stops before the wall, the one on the right lies on the floor.
    abertura.extremos[0] = {10, 50, 0};
    abertura.extremos[1] = {90, 50, 0};
    ASSERT_TRUE(PuntoAccesoAbertura({5, 20, 0}, abertura, 15.0f, r));
    EXPECT_FLOAT_EQ(r.enAbertura.x, 22.0f);
    EXPECT_EQ(r.ladoObservador, 1);
    ASSERT_TRUE(r.usable[0] && r.usable[1]);
    EXPECT_EQ(r.poligonos[0], suelo);
    EXPECT_LT(r.fuera[0].y, 60.0f);
    EXPECT_GT(r.fuera[0].y, 59.0f);
    EXPECT_FLOAT_EQ(r.fuera[1].y, 35.0f);
    abertura.lados = 2;
    ASSERT_TRUE(PuntoAccesoAbertura({50, 55, 0}, abertura, 15.0f, r));
    EXPECT_EQ(r.ladoObservador, 0);
    EXPECT_FALSE(r.usable[0]);
    abertura.poligono = nullptr;
    EXPECT_FALSE(PuntoAccesoAbertura({50, 55, 0}, abertura, 15.0f, r));
}

}  // namespace
