// The detour round a polygon volume's outline takes the side away from the outline's centroid,
// whichever way round its points run.
#include <gtest/gtest.h>

#include <cmath>

#include "Juego/Mapa/MallaPrueba.h"
#include "Juego/Mapa/SegmentosVolumen.h"
#include "Juego/Mapa/VolumenColision.h"

namespace {

using namespace prueba_mapa;

// A 10 x 10 box at the origin met by a mover going +x along y = -2 or y = +2: it enters through
// the left side and leaves through the right, and goes round the corner on the far side from the
// box's centre (below for y = -2, above for y = +2), pushed 1 unit out from the centre.
TEST(RodeoContorno, TheWayRoundIsAwayFromTheCentreForBothWindings)
{
    MallaPrueba malla;
    malla.Cuadrado(-50, -50, 100);
    malla.Enlaza();
    const Punto2D horario[4] = {{-5, 5}, {5, 5}, {5, -5}, {-5, -5}};
    const Punto2D antihorario[4] = {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}};
    const float fuera = 5.0f + std::sqrt(0.5f);
    const struct {
        const char* caso;
        const Punto2D* contorno;
        float y;  // the approach line
        int32_t entrada, salida;  // the start vertices of the edges crossed in and out
        float esperadoY;
        int32_t lado;
    } casos[] = {
        {"clockwise, below the centre", horario, -2, 3, 1, -fuera, 0},
        {"clockwise, above the centre", horario, 2, 3, 1, fuera, 1},
        {"anticlockwise, below the centre", antihorario, -2, 3, 1, -fuera, 1},
        {"anticlockwise, above the centre", antihorario, 2, 3, 1, fuera, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        VolumenColision caja;
        ASSERT_EQ(caja.SetPoligono(10, 4, c.contorno), 0);
        Vector3D salida;
        int32_t lado = -1;
        ASSERT_TRUE(GetPuntoRodeoContorno(caja, {0, 0, 0}, 0, malla.P(0), {-20, c.y, 0}, {1, 0}, c.entrada, c.salida,
                                          &lado, salida));
        EXPECT_NEAR(salida.x, -fuera, 1e-4f);
        EXPECT_NEAR(salida.y, c.esperadoY, 1e-4f);
        // The side is the index direction the caller walks the outline in from here.
        EXPECT_EQ(lado, c.lado);
    }
}

}  // namespace
