#include "EngineGrafico/Objetos3D/GETransformacion.h"

#include "EngineGrafico/AleatorioPrueba.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int32_t kCuarto = 0x40000000;  // a quarter turn

GETransformacion Vista(int32_t rotacion, int32_t inclinacion, float ox = 100.0f, float oy = 50.0f, float oz = 0.0f)
{
    GETransformacion t;
    const float origen[3] = {ox, oy, oz};
    EXPECT_EQ(t.Inicializa(rotacion, inclinacion, origen), 0);
    return t;
}

}  // namespace

TEST(TransformacionVista, MirandoAbajoLaAlturaNoMueveElPunto)
{
    const GETransformacion t = Vista(0, kCuarto);
    const float p[3] = {10, 20, 5};
    float s[2];
    t.Proyecta(s, p);
    EXPECT_NEAR(s[0], 110.0f, 1e-4f);
    EXPECT_NEAR(s[1], 30.0f, 1e-4f);
    const float alto[3] = {10, 20, 500};
    t.Proyecta(s, alto);
    EXPECT_NEAR(s[1], 30.0f, 1e-4f);
}

TEST(TransformacionVista, MirandoDeFrenteLaAlturaSubeYYNo)
{
    const GETransformacion t = Vista(0, 0);
    const float p[3] = {10, 20, 5};
    float s[2];
    t.Proyecta(s, p);
    EXPECT_FLOAT_EQ(s[0], 110.0f);
    EXPECT_FLOAT_EQ(s[1], 45.0f);
    EXPECT_FLOAT_EQ(t.m2, 0.0f);
}

TEST(TransformacionVista, FilasOrtonormalesYEjeDeProfundidad)
{
    AleatorioPrueba azar(7);
    for (int caso = 0; caso < 50; ++caso) {
        const GETransformacion t = Vista(int32_t(azar.Siguiente()), int32_t(azar.Siguiente()));
        const float x[3] = {t.m0, t.m1, t.m2}, y[3] = {t.m6, t.m7, t.m8}, z[3] = {-t.m3, -t.m4, t.m5};
        auto punto = [](const float* a, const float* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
        EXPECT_NEAR(punto(x, x), 1.0f, 1e-6f);
        EXPECT_NEAR(punto(y, y), 1.0f, 1e-6f);
        EXPECT_NEAR(punto(x, y), 0.0f, 1e-6f);
        // The depth axis is the cross product of the screen axes.
        EXPECT_NEAR(z[0], x[1] * y[2] - x[2] * y[1], 1e-6f);
        EXPECT_NEAR(z[1], x[2] * y[0] - x[0] * y[2], 1e-6f);
        EXPECT_NEAR(z[2], x[0] * y[1] - x[1] * y[0], 1e-6f);
    }
}

TEST(TransformacionVista, ProyectaEnteroTomaElSuelo)
{
    // Origin chosen so that (0, 0, 0) lands on (-0.25, 3.0).
    const GETransformacion t = Vista(0, kCuarto, -0.25f, 3.0f);
    const float p[3] = {0, 0, 0};
    int32_t s[2];
    t.ProyectaEntero(s, p);
    EXPECT_EQ(s[0], -1);
    EXPECT_EQ(s[1], 3);
    const GETransformacion u = Vista(0, kCuarto, 2.5f, -0.3f);
    u.ProyectaEntero(s, p);
    EXPECT_EQ(s[0], 2);
    EXPECT_EQ(s[1], -1);
    const float lejos[3] = {1e30f, -1e30f, 0};
    u.ProyectaEntero(s, lejos);
    EXPECT_EQ(s[0], INT32_MAX);
}

TEST(TransformacionVista, DeMundoAPantallaYVuelta)
{
    AleatorioPrueba azar(11);
    for (int caso = 0; caso < 500; ++caso) {
        // Any tilt but the horizontal ones (no inverse there).
        int32_t inclinacion;
        do inclinacion = int32_t(azar.Siguiente());
        while (std::fabs(std::sin(double(inclinacion) * M_PI / 2147483648.0)) < 0.05);
        const GETransformacion t = Vista(int32_t(azar.Siguiente()), inclinacion, float(azar.Entre(-500, 500)),
                                         float(azar.Entre(-500, 500)), float(azar.Entre(-50, 50)));
        const float p[3] = {float(azar.Entre(-2000, 2000)) / 4.0f, float(azar.Entre(-2000, 2000)) / 4.0f,
                            float(azar.Entre(-400, 400)) / 4.0f};
        float s[2], q[3], s2[2];
        t.Proyecta(s, p);
        t.Desproyecta(q, s, p[2]);
        EXPECT_NEAR(q[0], p[0], 2e-3f) << caso;
        EXPECT_NEAR(q[1], p[1], 2e-3f) << caso;
        EXPECT_EQ(q[2], p[2]);
        t.Proyecta(s2, q);
        EXPECT_NEAR(s2[0], s[0], 1e-3f);
        EXPECT_NEAR(s2[1], s[1], 1e-3f);
    }
}

TEST(TransformacionVista, SinInversaDaLaColumnaDelOrigen)
{
    const GETransformacion t = Vista(0, 0);
    const float s[2] = {100.0f, 50.0f};
    float q[3];
    t.Desproyecta(q, s, 7.0f);
    EXPECT_TRUE(std::isfinite(q[0]) && std::isfinite(q[1]));
    EXPECT_EQ(q[2], 7.0f);
}

TEST(TransformacionVista, ProfundidadCreceAlejandose)
{
    // Looking straight down, a higher point is nearer.
    const GETransformacion t = Vista(0, kCuarto, 0, 0, 10.0f);
    const float bajo[3] = {0, 0, 0}, alto[3] = {0, 0, 5};
    EXPECT_NEAR(t.Profundidad(bajo), 10.0f, 1e-5f);
    EXPECT_LT(t.Profundidad(alto), t.Profundidad(bajo));
    GETransformacion p;
    const float punto[2] = {3, 4};
    p.InicializaPunto(0, kCuarto, punto);
    EXPECT_EQ(p.origen[2], 0.0f);
    EXPECT_EQ(p.origen[0], 3.0f);
}
