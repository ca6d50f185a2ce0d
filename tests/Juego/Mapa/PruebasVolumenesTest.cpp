// The tests between volumes and points, as tables of cases.
#include <gtest/gtest.h>

#include "Juego/Mapa/PruebasVolumenes.h"
#include "Juego/Mapa/VolumenColision.h"

namespace {

struct Volumenes {
    Volumenes()
    {
        cilindro.SetCilindro(10, 5);  // height 10, radius 5
        otroCilindro.SetCilindro(10, 3);
        punto.SetPunto(10);
        otroPunto.SetPunto(10);
        const Punto2D cuadrado[4] = {{-5, 5}, {5, 5}, {5, -5}, {-5, -5}};  // clockwise, 10 x 10
        poligono.SetPoligono(10, 4, cuadrado);
        otroPoligono.SetPoligono(10, 4, cuadrado);
    }
    VolumenColision cilindro, otroCilindro, punto, otroPunto, poligono, otroPoligono, ninguno;
};

TEST(PruebasVolumenes, OverlapOfTwoVolumes)
{
    Volumenes v;
    const struct {
        const char* caso;
        VolumenColision Volumenes::*a;
        Vector3D pa;
        VolumenColision Volumenes::*b;
        Vector3D pb;
        bool choca;
    } kCasos[] = {
        {"cylinders that just touch", &Volumenes::cilindro, {0, 0, 0}, &Volumenes::otroCilindro, {8, 0, 0}, true},
        {"cylinders apart", &Volumenes::cilindro, {0, 0, 0}, &Volumenes::otroCilindro, {8.01f, 0, 0}, false},
        {"height ranges that only touch", &Volumenes::cilindro, {0, 0, 0}, &Volumenes::otroCilindro, {0, 0, 10}, true},
        {"one above the other", &Volumenes::cilindro, {0, 0, 0}, &Volumenes::otroCilindro, {0, 0, 10.5f}, false},
        {"points 4 apart", &Volumenes::punto, {0, 0, 0}, &Volumenes::otroPunto, {4, 0, 0}, true},
        {"points 4.01 apart", &Volumenes::punto, {0, 0, 0}, &Volumenes::otroPunto, {4.01f, 0, 0}, false},
        {"a point on a cylinder's rim", &Volumenes::cilindro, {0, 0, 0}, &Volumenes::punto, {5, 0, 0}, true},
        {"a point just beyond it", &Volumenes::punto, {5.1f, 0, 0}, &Volumenes::cilindro, {0, 0, 0}, false},
        {"a circle crossing a square's side", &Volumenes::cilindro, {9, 0, 0}, &Volumenes::poligono, {0, 0, 0}, true},
        {"a circle off the square's corner", &Volumenes::poligono, {0, 0, 0}, &Volumenes::cilindro, {9, 9, 0}, false},
        {"a point in the square", &Volumenes::poligono, {0, 0, 0}, &Volumenes::punto, {4, -4, 0}, true},
        {"a point outside it", &Volumenes::punto, {6, 0, 0}, &Volumenes::poligono, {0, 0, 0}, false},
        {"squares overlapping", &Volumenes::poligono, {0, 0, 0}, &Volumenes::otroPoligono, {9, 9, 0}, true},
        {"squares apart", &Volumenes::poligono, {0, 0, 0}, &Volumenes::otroPoligono, {10.5f, 0, 0}, false},
        {"one square at two places overlapping",
         &Volumenes::poligono,
         {0, 0, 0},
         &Volumenes::poligono,
         {9, 0, 0},
         true},
        {"one square at two places apart", &Volumenes::poligono, {0, 0, 0}, &Volumenes::poligono, {20, 0, 0}, false},
        {"a kind-0 volume never", &Volumenes::ninguno, {0, 0, 0}, &Volumenes::cilindro, {0, 0, 0}, false},
    };
    for (const auto& c : kCasos) EXPECT_EQ(ChocanVolumenes(v.*c.a, c.pa, 0, v.*c.b, c.pb, 0), c.choca) << c.caso;
    // A quarter turn of a long rectangle brings its end over a point.
    VolumenColision largo;
    const Punto2D barra[4] = {{-20, 1}, {20, 1}, {20, -1}, {-20, -1}};
    largo.SetPoligono(10, 4, barra);
    EXPECT_FALSE(ChocanVolumenes(largo, {0, 0, 0}, 0, v.punto, {0, 15, 0}, 0));
    EXPECT_TRUE(ChocanVolumenes(largo, {0, 0, 0}, 0x40000000, v.punto, {0, 15, 0}, 0));
}

TEST(PruebasVolumenes, PointInAndNearAVolume)
{
    Volumenes v;
    const struct {
        const char* caso;
        VolumenColision Volumenes::*volumen;
        Vector3D punto;
        float margen;
        bool dentro;
        bool cerca;
    } kCasos[] = {
        {"circle, on the rim", &Volumenes::cilindro, {5, 0, 99}, 1, true, true},
        {"circle, within the margin", &Volumenes::cilindro, {5.5f, 0, 0}, 1, false, true},
        {"circle, beyond the margin", &Volumenes::cilindro, {6.5f, 0, 0}, 1, false, false},
        {"square, inside", &Volumenes::poligono, {3, 3, 0}, 1, true, true},
        {"square, within the margin", &Volumenes::poligono, {5.5f, 0, 0}, 1, false, true},
        {"square, beyond it", &Volumenes::poligono, {7, 0, 0}, 1, false, false},
        {"point volume, 4 away", &Volumenes::punto, {4, 0, 0}, 3, true, false},
        {"kind 0", &Volumenes::ninguno, {0, 0, 0}, 100, false, false},
    };
    for (const auto& c : kCasos) {
        EXPECT_EQ(IsPuntoEnVolumen(c.punto, v.*c.volumen, {0, 0, 0}, 0), c.dentro) << c.caso;
        EXPECT_EQ(IsPuntoCercaVolumen(c.punto, c.margen, v.*c.volumen, {0, 0, 0}, 0), c.cerca) << c.caso;
    }
}

TEST(PruebasVolumenes, SquaredGapFromACylinder)
{
    Volumenes v;
    EXPECT_FLOAT_EQ(DistanciaCuadradaCilindros(v.cilindro, {0, 0, 0}, v.otroCilindro, {10, 0, 0}), 4.0f);
    EXPECT_FLOAT_EQ(DistanciaCuadradaCilindros(v.cilindro, {0, 0, 0}, v.otroCilindro, {6, 0, 0}), 0.0f);
    // Apart both ways: 2 across and 5 up.
    EXPECT_FLOAT_EQ(DistanciaCuadradaCilindros(v.cilindro, {0, 0, 0}, v.otroCilindro, {10, 0, 15}), 4.0f + 25.0f);
    EXPECT_FLOAT_EQ(DistanciaCuadradaCilindros(v.cilindro, {0, 0, 20}, v.otroCilindro, {10, 0, 0}), 4.0f + 100.0f);
    // A point volume inside the radius, heights overlapping.
    EXPECT_FLOAT_EQ(DistanciaCuadradaCilindroPunto(v.cilindro, {0, 0, 0}, v.punto, {3, 0, 5}), 0.0f);
    EXPECT_FLOAT_EQ(DistanciaCuadradaCilindroPunto(v.cilindro, {0, 0, 0}, v.punto, {8, 0, 5}), 9.0f);
    // A square 10 x 10 at (20, 0): its left side at x = 15.
    const struct {
        const char* caso;
        Vector3D centro;
        float gap2;
    } kCasos[] = {
        {"in front of a side", {0, 0, 0}, 100.0f},  // 15 - 5
        {"inside the square", {20, 0, 0}, 0.0f},
        {"beyond a corner", {12, -8, 0}, 0.0f},  // the corner (15, -5) is 4.24 away, less than the radius
        {"far beyond a corner", {9, -13, 0}, 25.0f},  // the corner is 10 away
    };
    for (const auto& c : kCasos)
        EXPECT_NEAR(DistanciaCuadradaCilindroPoligono(v.cilindro, c.centro, v.poligono, {20, 0, 0}, 0), c.gap2, 1e-3f)
            << c.caso;
}

TEST(PruebasVolumenes, SmallPredicates)
{
    EXPECT_TRUE(IsCercaPunto2d(Punto2D{0, 0}, Punto2D{3, 4}, 25));
    EXPECT_FALSE(IsCercaPunto2d(Punto2D{0, 0}, Punto2D{3, 4}, 24.9f));
    EXPECT_TRUE(IsCercaPunto2d(Punto2D{0, 0}, Vector3D{3, 4, 100}, 25));
    EXPECT_TRUE(IsIntervaloSolapado(0, 2, 1, 3));
    EXPECT_FALSE(IsIntervaloSolapado(0, 1, 1, 2));  // open intervals that only touch
}

}  // namespace
