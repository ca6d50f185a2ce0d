// Where a line crosses a segment: the plain crossing, the clamp at either end, a parallel line,
// and the 3D form's height.
#include <gtest/gtest.h>

#include "Juego/Geometria/CruceRectaSegmento.h"

TEST(CruceRectaSegmento, PointOnTheSegment)
{
    const struct {
        const char* nombre;
        Punto2D p, d, s, v;
        Punto2D esperado;
    } casos[] = {
        // The vertical line x = 5 through the segment (0,0)-(10,0): its midpoint.
        {"midpoint", {5, -3}, {0, 1}, {0, 0}, {10, 0}, {5, 0}},
        // A slanted line meeting the segment a quarter along.
        {"slanted", {0, -2.5f}, {1, 1}, {0, 0}, {10, 0}, {2.5f, 0}},
        // Beyond the end: the end point.
        {"beyond the end", {15, 7}, {0, 1}, {0, 0}, {10, 0}, {10, 0}},
        // Before the start: the start.
        {"before the start", {-4, 1}, {0, -1}, {0, 0}, {10, 0}, {0, 0}},
        // Parallel, with the line one unit off: no division; the start, not a clamped coordinate
        // difference (which would have given the end).
        {"parallel", {0, -1}, {1, 0}, {0, 0}, {10, 0}, {0, 0}},
        // The segment lying on the line itself.
        {"on the line", {3, 0}, {-2, 0}, {0, 0}, {10, 0}, {0, 0}},
        // A degenerate direction of the line.
        {"no direction", {5, 5}, {0, 0}, {0, 0}, {10, 0}, {0, 0}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Punto2D salida{-99, -99};
        const Punto2D& r = CruceRectaSegmento(c.p, c.d, c.s, c.v, salida);
        EXPECT_EQ(&r, &salida);
        EXPECT_FLOAT_EQ(salida.x, c.esperado.x);
        EXPECT_FLOAT_EQ(salida.y, c.esperado.y);
    }
}

TEST(CruceRectaSegmento, HeightFollowsTheCrossing)
{
    const struct {
        const char* nombre;
        Punto2D p, d;
        Vector3D esperado;
    } casos[] = {
        {"midpoint", {0, 4}, {1, 0}, {2, 4, 15}},
        {"beyond the end", {0, 20}, {1, 0}, {2, 8, 20}},
        {"parallel", {5, 0}, {0, 1}, {2, 0, 10}},
    };
    // The segment climbs from (2, 0, 10) to (2, 8, 20).
    const Vector3D s{2, 0, 10}, v{0, 8, 10};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Vector3D salida;
        CruceRectaSegmento3D(c.p, c.d, s, v, salida);
        EXPECT_FLOAT_EQ(salida.x, c.esperado.x);
        EXPECT_FLOAT_EQ(salida.y, c.esperado.y);
        EXPECT_FLOAT_EQ(salida.z, c.esperado.z);
    }
}
