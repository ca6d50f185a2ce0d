// The plane predicates with their edge conventions, as tables of cases.
#include <gtest/gtest.h>

#include <vector>

#include "Juego/Geometria/Pruebas2D.h"

namespace {

void Llena(Poligono2D& p, const std::vector<Punto2D>& puntos)
{
    p.Redimensiona(static_cast<uint32_t>(puntos.size()));
    for (uint32_t i = 0; i < p.cuenta; ++i) {
        p.vertices[i].x = puntos[i].x;
        p.vertices[i].y = puntos[i].y;
    }
    p.CalculaAristas();
}

void Llena(ArrayPuntosPequeno& a, const std::vector<Punto2D>& puntos)
{
    a.Redimensiona(static_cast<uint32_t>(puntos.size()));
    for (uint32_t i = 0; i < a.cuenta; ++i) a.puntos[i] = puntos[i];
}

const std::vector<Punto2D> kCuadrado = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};  // counter-clockwise

TEST(Pruebas2D, CircleAgainstPolygon)
{
    const struct {
        const char* caso;
        Punto2D centro;
        float radio;
        bool solapa;
    } kCasos[] = {
        {"crosses an edge", {-2, 5}, 3, true},
        {"just misses the left edge", {-2, 5}, 1.9f, false},
        {"touches a vertex exactly", {13, 14}, 5, true},
        {"short of the vertex", {13, 14}, 4.99f, false},
        {"wholly inside, through the last test", {5, 5}, 1, true},
        {"polygon wholly inside the circle, through a vertex", {5, 5}, 100, true},
        {"far away", {50, 50}, 3, false},
    };
    Poligono2D p;
    Llena(p, kCuadrado);
    for (const auto& c : kCasos) EXPECT_EQ(IsCirculoSolapaPoligono(c.centro, c.radio, p), c.solapa) << c.caso;
    // An empty polygon goes straight to the point test, which finds nothing.
    Poligono2D vacio;
    EXPECT_FALSE(IsCirculoSolapaPoligono({0, 0}, 5, vacio));
}

TEST(Pruebas2D, BoxAndRectangleAgainstPolygon)
{
    const struct {
        const char* caso;
        Punto2D bajo, alto;
        bool caja;  // IsCajaSolapaPoligono
        bool rectangulo;  // IsRectanguloSolapaPoligono of the same integer rectangle
    } kCasos[] = {
        {"a corner on a polygon vertex", {10, 10}, {20, 20}, true, true},
        {"inside the polygon, no vertex nor crossing", {2, 2}, {4, 4}, true, true},
        {"apart", {20, 20}, {30, 30}, false, false},
        // The line of the top edge (y = 10) crosses the box's left side strictly inside it, though
        // the segment itself ends at x = 0.
        {"only an edge's line crosses a side", {-20, 5}, {-15, 15}, true, true},
        {"a zero-size box at a vertex", {0, 0}, {0, 0}, true, true},
    };
    ArrayPuntosPequeno pequeno;
    Llena(pequeno, kCuadrado);
    for (const auto& c : kCasos) {
        EXPECT_EQ(IsCajaSolapaPoligono(c.bajo, c.alto, kCuadrado.data(), 4), c.caja) << c.caso;
        const int32_t x = static_cast<int32_t>(c.bajo.x), y = static_cast<int32_t>(c.bajo.y);
        EXPECT_EQ(IsRectanguloSolapaPoligono(x, y, static_cast<int32_t>(c.alto.x) - x,
                                             static_cast<int32_t>(c.alto.y) - y, pequeno),
                  c.rectangulo)
            << c.caso;
    }
    // An empty outline overlaps everything.
    EXPECT_TRUE(IsCajaSolapaPoligono({0, 0}, {1, 1}, nullptr, 0));
    EXPECT_TRUE(IsRectanguloSolapaPoligono(100, 100, 1, 1, ArrayPuntosPequeno{}));
}

TEST(Pruebas2D, TheLastStepsOfTheBoxAndRectangleTestsDiffer)
{
    // Inside a big clockwise square the box's low corner lies right of every edge, so the box test
    // answers no, while the rectangle test finds the corner ahead of every edge's start.
    const std::vector<Punto2D> horario = {{-100, -100}, {-100, 100}, {100, 100}, {100, -100}};
    ArrayPuntosPequeno pequeno;
    Llena(pequeno, horario);
    EXPECT_FALSE(IsCajaSolapaPoligono({1, 1}, {2, 2}, horario.data(), 4));
    EXPECT_TRUE(IsRectanguloSolapaPoligono(1, 1, 1, 1, pequeno));
    // A small triangle far from the rectangle: every edge points away from the corner's side.
    const std::vector<Punto2D> lejano = {{-50, -60}, {-60, -50}, {-55, -55.5f}};
    Llena(pequeno, lejano);
    EXPECT_FALSE(IsCajaSolapaPoligono({0, 0}, {1, 1}, lejano.data(), 3));
    EXPECT_TRUE(IsRectanguloSolapaPoligono(0, 0, 1, 1, pequeno));
}

TEST(Pruebas2D, SideThroughWhichALineLeavesACell)
{
    const Punto2D p{0, 0}, q{64, 64}, centro{32, 32};
    const struct {
        const char* caso;
        Punto2D direccion;
        int32_t lado;
    } kCasos[] = {
        {"towards +x", {1, 0}, LADO_X_MAXIMA},
        {"towards -x", {-1, 0}, LADO_X_MINIMA},
        {"towards +y", {0, 1}, LADO_Y_MAXIMA},
        {"towards -y", {0, -1}, LADO_Y_MINIMA},
        {"up and right, steeper than the diagonal", {1, 3}, LADO_Y_MAXIMA},
        {"down and right, flatter than the diagonal", {3, -1}, LADO_X_MAXIMA},
    };
    for (const auto& c : kCasos) EXPECT_EQ(GetLadoSalidaCelda(p, q, centro, c.direccion), c.lado) << c.caso;
    // A line that passes outside the cell leaves through no side.
    EXPECT_EQ(GetLadoSalidaCelda(p, q, {100, 100}, {1, 0}), LADO_NINGUNO);
}

TEST(Pruebas2D, EdgeStepOfTheBoxTest)
{
    const Punto2D bajo{0, 0}, alto{10, 10};
    const struct {
        const char* caso;
        Punto2D s, e;
        bool toca;
    } kCasos[] = {
        {"the end point in the closed box", {-5, -5}, {10, 10}, true},
        {"the line crosses a side", {-5, 5}, {-1, 5}, true},
        {"the low corner strictly left of the edge", {-5, -20}, {5, -20}, true},
        {"the low corner right of the edge", {5, -20}, {-5, -20}, false},
    };
    for (const auto& c : kCasos) EXPECT_EQ(IsAristaTocaCaja(bajo, alto, c.s, c.e), c.toca) << c.caso;
}

TEST(Pruebas2D, BoxAgainstPolygonEdgeConventions)
{
    const Punto2D bajo{0, 0}, alto{10, 10};
    struct Caso {
        const char* que;
        std::vector<Punto2D> poligono;
        bool solapa;
    };
    const Caso casos[] = {
        {"a vertex inside", {{5, 5}, {20, 5}, {20, 20}}, true},
        {"a vertex on the box's corner (closed box)", {{10, 10}, {20, 10}, {20, 20}, {10, 20}}, true},
        {"an edge's line crosses a side though its segment is far", {{30, 32}, {40, 42}, {50, 32}}, true},
        {"the box inside a counter-clockwise polygon", {{-5, -5}, {20, -5}, {20, 20}, {-5, 20}}, true},
        {"the box inside, its low corner on the polygon's lower side", {{-50, 0}, {50, 0}, {50, 50}, {-50, 50}}, true},
        {"the same polygon clockwise", {{-5, -5}, {-5, 20}, {20, 20}, {20, -5}}, false},
        {"apart, edges along the axes", {{50, 50}, {60, 50}, {60, 60}, {50, 60}}, false},
        {"an edge's line along a side only touches it", {{10, 20}, {20, 20}, {20, 30}, {10, 30}}, false},
        {"no polygon", {}, true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(IsCajaSolapaPoligono(bajo, alto, c.poligono.data(), uint32_t(c.poligono.size())), c.solapa) << c.que;
}

TEST(Pruebas2D, EdgeStepAgainstABoxBeyondTheSegment)
{
    const Punto2D bajo{0, 0}, alto{10, 10};
    struct Caso {
        const char* que;
        Punto2D s, e;
        bool toca;
    };
    const Caso casos[] = {
        {"the end inside", {-20, 40}, {5, 5}, true},
        {"the end on the box's edge", {-20, 40}, {10, 3}, true},
        {"the line crosses the box beyond the segment", {50, 45}, {40, 35}, true},
        {"the low corner left of the line", {20, -50}, {20, -40}, true},
        {"the low corner right of the line, no crossing", {20, -40}, {20, -50}, false},
        {"a line along a side", {10, 40}, {10, 30}, false},
    };
    for (const Caso& c : casos) EXPECT_EQ(IsAristaTocaCaja(bajo, alto, c.s, c.e), c.toca) << c.que;
}

}  // namespace
