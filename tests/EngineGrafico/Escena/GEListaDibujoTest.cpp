// The debug draw list: growth of its item array, the far-to-near order, the light of a polygon,
// back-face culling, the shaded fill colours, and the picture it draws.
#include "EngineGrafico/Escena/GEListaDibujo.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "comun/ImagenReferencia.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int32_t kMirandoAbajo = 0x40000000;  // a quarter turn of tilt: straight down

void PonPuntos(GEElementoDibujo* e, std::initializer_list<float> v)
{
    size_t i = 0;
    for (float f : v) e->puntos[i++] = f;
}

TEST(GEListaDibujoTest, ColoresSombreadosPorLuzYAltura)
{
    struct Caso {
        int32_t color;
        bool sombreado;
        float luz, z;
        int32_t esperado[3];
    };
    const Caso casos[] = {
        {0xF800, false, 0.0f, 0.0f, {248, 0, 0}},
        {0x07E0, false, 0.0f, 0.0f, {0, 252, 0}},
        {0xFFFF, false, 0.5f, 900.0f, {248, 252, 248}},
        // At height -200 no height term: trunc((light + 1) x X / 8).
        {0xF800, true, 0.0f, -200.0f, {31, 0, 0}},
        {0xF800, true, 1.0f, -200.0f, {62, 0, 0}},
        {0xF800, true, -1.0f, -200.0f, {0, 0, 0}},
        // At height 0 the height term is trunc(200 x 186 x 0.0025) = 93.
        {0xF800, true, 0.0f, 0.0f, {124, 0, 0}},
        // High up the height term stops at three quarters of the channel; never above the channel.
        {0xF800, true, 1.0f, 1000.0f, {248, 0, 0}},
        {0x001F, true, 0.0f, 200.0f, {0, 0, 217}},
        {0x07E0, true, 0.0f, -400.0f, {0, 31, 0}},
    };
    for (const Caso& c : casos) {
        GEElementoDibujo e;
        e.colorRelleno = c.color;
        e.sombreado = c.sombreado;
        e.luz = c.luz;
        e.centro[2] = c.z;
        int32_t rgb[3];
        GEListaDibujo::ColorRelleno(e, rgb);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(rgb[k], c.esperado[k]) << std::hex << c.color << " " << c.luz << " " << c.z;
    }
}

TEST(GEListaDibujoTest, CreceDeCincoMilEnCincoMil)
{
    GEListaDibujo lista;
    EXPECT_FALSE(lista.IsIniciada());
    const MapeoPantalla m;
    ASSERT_EQ(lista.Inicializa(nullptr, &m, 0, kMirandoAbajo), 0);
    EXPECT_TRUE(lista.IsIniciada());
    EXPECT_EQ(lista.GetCapacidad(), 5000);
    for (int i = 0; i < 4999; ++i) ASSERT_NE(lista.AnadeElemento(1, false, 3, 0, 0, false), nullptr);
    EXPECT_EQ(lista.GetCapacidad(), 5000);
    ASSERT_NE(lista.AnadeObjeto(nullptr), nullptr);
    EXPECT_EQ(lista.GetCapacidad(), 10000);
    EXPECT_EQ(lista.GetNumElementos(), 5000);
    GEElementoDibujo* e = lista.GetElemento(4999);
    EXPECT_EQ(e->numPuntos, 0);
    EXPECT_EQ(e->visible, 1);
    lista.Libera();
    EXPECT_FALSE(lista.IsIniciada());
    EXPECT_EQ(lista.GetNumElementos(), 0);
}

TEST(GEListaDibujoTest, OrdenLuzYCaras)
{
    GETransformacion t;  // screen x = x, screen y = -y
    const MapeoPantalla m{0.0f, -64.0f, 1.0f};
    GEListaDibujo lista;
    ASSERT_EQ(lista.Inicializa(&t, &m, 0, kMirandoAbajo), 0);
    // Seen from above, the eye is straight up: the higher, the nearer.
    GEElementoDibujo* bajo = lista.AnadeElemento(1, false, 4, 0xF800, 0xFFFF, false);
    PonPuntos(bajo, {0, 0, 0, 10, 0, 0, 10, 10, 0, 0, 10, 0});  // counter-clockwise from above
    GEElementoDibujo* alto = lista.AnadeElemento(1, true, 3, 0x07E0, 0xFFFF, false);
    PonPuntos(alto, {0, 0, 50, 10, 0, 50, 10, 10, 50});
    GEElementoDibujo* medio = lista.AnadeElemento(1, true, 3, 0x001F, 0xFFFF, false);
    PonPuntos(medio, {0, 0, 20, 10, 10, 20, 10, 0, 20});  // clockwise from above
    GEElementoDibujo* punto = lista.AnadeElemento(1, true, 1, 0xFFFF, 0xFFFF, false);
    PonPuntos(punto, {5, 5, 10});
    prueba::LienzoPrueba p(32, 32);
    EXPECT_EQ(lista.Pinta(p.lienzo, nullptr), 4);
    EXPECT_NEAR(lista.GetOjo()[2], 50000.0f, 1.0f);
    EXPECT_EQ(lista.GetElemento(0), bajo);
    EXPECT_EQ(lista.GetElemento(1), punto);
    EXPECT_EQ(lista.GetElemento(2), medio);
    EXPECT_EQ(lista.GetElemento(3), alto);
    EXPECT_NEAR(bajo->luz, 0.57735026f, 1e-6f);  // normal straight up
    EXPECT_NEAR(medio->luz, -0.57735026f, 1e-6f);
    EXPECT_EQ(punto->luz, 0.0f);  // fewer than 3 corners
    EXPECT_NEAR(bajo->centro[0], 5.0f, 1e-6f);
    EXPECT_NEAR(bajo->radio, std::sqrt(50.0f), 1e-5f);
    EXPECT_FLOAT_EQ(bajo->pantalla[2].x, 10.0f);
    EXPECT_FLOAT_EQ(bajo->pantalla[2].y, 54.0f);
    // Asked to cull: the triangle clockwise seen from above faces away and goes; the
    // counter-clockwise one and the single point stay.
    EXPECT_EQ(medio->visible, 0);
    EXPECT_EQ(alto->visible, 1);
    EXPECT_EQ(punto->visible, 1);
    EXPECT_EQ(bajo->visible, 1);  // not asked to cull
}

TEST(GEListaDibujoTest, DibujoComoLaReferencia)
{
    GETransformacion t;
    const MapeoPantalla m{-4.0f, -60.0f, 1.0f};
    GEListaDibujo lista;
    ASSERT_EQ(lista.Inicializa(&t, &m, 0, kMirandoAbajo), 0);
    // A red floor, a shaded green square above it, a blue triangle on top, each outlined in white.
    PonPuntos(lista.AnadeElemento(1, false, 4, 0xF800, 0xFFFF, false), {0, 0, 0, 40, 0, 0, 40, 40, 0, 0, 40, 0});
    PonPuntos(lista.AnadeElemento(1, false, 4, 0x07E0, 0xFFFF, true), {10, 10, 0, 50, 10, 0, 50, 50, 0, 10, 50, 0});
    PonPuntos(lista.AnadeElemento(1, true, 3, 0x001F, 0xFFE0, false), {20, 20, 30, 35, 20, 30, 20, 45, 30});
    prueba::LienzoPrueba p(64, 64);
    lista.Pinta(p.lienzo, nullptr);
    EXPECT_TRUE(referencia::Compara(&p.Pixel(0, 0), 64, 64, "EngineGrafico/Escena", "lista_dibujo.bmp"));
}

}  // namespace
