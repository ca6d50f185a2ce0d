// Colour filters: curves, grey then curves, tints, and their use through a palette.
#include "EngineGrafico/Grafico2D/GEFiltroColor.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"

#include <gtest/gtest.h>

namespace {

CurvaFiltro Curva(uint32_t mascara, std::initializer_list<std::pair<int, int>> puntos)
{
    CurvaFiltro c;
    c.mascara = mascara;
    for (auto [x, y] : puntos) c.puntos[c.numPuntos++] = {uint8_t(x), uint8_t(y)};
    return c;
}

TEST(GEFiltroColor, CurvaInterpolaYDevuelveElValorFueraDeSusPuntos)
{
    const CurvaFiltro c = Curva(7, {{0, 0}, {255, 128}});
    EXPECT_NEAR(c.Evalua(200.0f), 100.39f, 0.01f);
    const CurvaFiltro corta = Curva(7, {{0, 10}, {100, 20}});
    EXPECT_FLOAT_EQ(corta.Evalua(150.0f), 150.0f);
    EXPECT_FLOAT_EQ(corta.Evalua(300.0f), 255.0f);
    EXPECT_FLOAT_EQ(corta.Evalua(50.0f), 15.0f);
    const CurvaFiltro vertical = Curva(7, {{10, 0}, {10, 200}});
    EXPECT_FLOAT_EQ(vertical.Evalua(10.0f), 200.0f);
}

TEST(GEFiltroColor, TiposDeFiltro)
{
    GEFiltroColor f;
    int32_t r = 100, g = 50, b = 200;
    f.Aplica(r, g, b, 1.0f);  // not created: unchanged
    EXPECT_EQ(r, 100);

    f.CreaCurvas(1, GEFiltroColor::CURVAS);
    f.curvas[0] = Curva(CurvaFiltro::CANAL_ROJO, {{0, 0}, {255, 128}});
    f.Aplica(r, g, b, 0.5f);
    EXPECT_EQ(r, 25);  // 0.5 x 50.2
    EXPECT_EQ(g, 50);
    EXPECT_EQ(b, 200);

    f.CreaCurvas(0, GEFiltroColor::GRIS_Y_CURVAS);
    r = 30, g = 60, b = 90;
    f.Aplica(r, g, b, 1.0f);
    EXPECT_EQ(r, 60);
    EXPECT_EQ(b, 60);

    f.CreaTinte(200, 100, 0, GEFiltroColor::TINTE);
    r = g = b = 127;  // l below 1
    f.Aplica(r, g, b, 1.0f);
    EXPECT_EQ(r, int32_t(381.0f / 382.5f * 200.0f));
    r = g = b = 255;  // l = 2: white
    f.Aplica(r, g, b, 1.0f);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(b, 255);

    f.CreaTinte(200, 100, 50, GEFiltroColor::TINTE_OSCURO);
    r = g = b = 255;
    f.Aplica(r, g, b, 2.0f);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 200);
    EXPECT_EQ(b, 100);
}

TEST(GEFiltroColor, PaletaPasaSusColoresPorElFiltro)
{
    GEPaleta p;
    ASSERT_EQ(p.Crea(2, 1), 0);
    p.GetRGB()[0] = 255;
    GEFiltroColor f;
    f.CreaTinte(0, 0, 255, GEFiltroColor::TINTE_OSCURO);
    ASSERT_EQ(p.CalculaNivelFiltro(g_FormatoRGB565, f, 3.0f, 0, 0, -1), 0);
    EXPECT_EQ(p.GetNivel(0)[0], g_FormatoRGB565.Empaqueta(0, 0, 255));
}

}  // namespace
