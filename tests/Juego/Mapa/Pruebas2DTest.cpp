// The box tests the grids use to decide which cells a polygon or a line reaches.
#include <gtest/gtest.h>

#include <vector>

#include "Juego/Mapa/Pruebas2D.h"

namespace {

TEST(Pruebas2D, CajaContraPoligono)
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

TEST(Pruebas2D, AristaContraCaja)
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
