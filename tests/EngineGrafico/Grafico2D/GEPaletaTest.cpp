#include "EngineGrafico/Grafico2D/GEPaleta.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
struct FiltroInvierte {
    void Aplica(int32_t& r, int32_t& g, int32_t& b, float) const
    {
        r = 255 - r;
        g = 300;  // clamped
        b = -4;
    }
};
}  // namespace

TEST(Paleta, NivelesPerezososConElConversorPorDefecto)
{
    GEPaleta p;
    ASSERT_EQ(p.Crea(2, 32), 0);
    EXPECT_EQ(p.conversor, &ConversorColorDefecto());
    p.GetRGB()[0] = 255;  // colour 0: pure red; colour 1: black
    EXPECT_EQ(p.GetSelloNivel(16), 0);
    const uint16_t* n16 = p.ActualizaNivel(16);
    ASSERT_NE(n16, nullptr);
    EXPECT_EQ(n16[0], 0xF800);
    EXPECT_EQ(p.GetSelloNivel(16), 1);
    EXPECT_EQ(p.ActualizaNivel(0)[0], 0);
    uint8_t salida[3];
    const uint8_t negro[3] = {0, 0, 0};
    ConversorColorDefecto().Convierte(31, 32, negro, salida);
    EXPECT_EQ(salida[0], 240);
    EXPECT_EQ(p.ActualizaNivel(31)[1], ((240 & 0xF8) << 8) | ((240 & 0xFC) << 3) | (240 >> 3));
    // A newer converter version recomputes the level.
    p.GetRGB()[0] = 0;
    ++ConversorColorDefecto().version;
    EXPECT_EQ(p.ActualizaNivel(16)[0], 0);
    --ConversorColorDefecto().version;
    EXPECT_EQ(p.ActualizaNivel(32), nullptr);
    // One level: unchanged.
    const uint8_t gris[3] = {100, 150, 200};
    ConversorColorDefecto().Convierte(0, 1, gris, salida);
    EXPECT_EQ(salida[2], 200);
}

TEST(Paleta, CreaLiberaYNiveles)
{
    GEPaleta p;
    EXPECT_EQ(p.Crea(0, 4), 1);
    ASSERT_EQ(p.Crea(4, 2), 0);
    EXPECT_EQ(p.SetNumNiveles(2), 0);
    EXPECT_EQ(p.SetNumNiveles(0), 1);
    EXPECT_EQ(p.GetNumNiveles(), 0);
    EXPECT_EQ(p.GetNumColores(), 4);
    EXPECT_EQ(p.SetNumNiveles(3), 0);
    p.SetColorNivel(2, 3, 0x1234);
    p.SetColorNivel(3, 0, 0x1234);  // outside: ignored
    EXPECT_EQ(p.GetNivel(2)[3], 0x1234);
    p.Libera();
    EXPECT_EQ(p.GetNumColores(), 0);
    EXPECT_EQ(p.GetNumNiveles(), 0);
    p.Libera();
}

TEST(Paleta, NivelesCalculados)
{
    GEPaleta p;
    ASSERT_EQ(p.Crea(3, 2), 0);
    p.conversor = nullptr;
    uint8_t* rgb = p.GetRGB();
    const uint8_t colores[9] = {255, 128, 8, 100, 100, 100, 0, 0, 0};
    std::copy(colores, colores + 9, rgb);
    EXPECT_EQ(p.CalculaNivel(g_FormatoRGB565, 1.0f, 1.0f, 1.0f, 0, 0, -1), 0);
    EXPECT_EQ(p.GetNivel(0)[0], g_FormatoRGB565.Empaqueta(255, 128, 8));
    EXPECT_EQ(p.CalculaNivel(g_FormatoRGB565, 2.0f, 0.5f, -1.0f, 1, 1, 1), 0);
    EXPECT_EQ(p.GetNivel(1)[1], g_FormatoRGB565.Empaqueta(200, 50, 0));
    EXPECT_EQ(p.GetNivel(1)[2], 0);  // outside the count
    EXPECT_EQ(p.CalculaNivel(g_FormatoRGB565, 1, 1, 1, 2, 0, -1), 1);
    EXPECT_EQ(p.CalculaNivelFiltro(g_FormatoRGB565, FiltroInvierte{}, 1.0f, 1, 0, -1), 0);
    EXPECT_EQ(p.GetNivel(1)[0], g_FormatoRGB565.Empaqueta(0, 255, 0));
    EXPECT_EQ(p.CalculaNivelMezcla(g_FormatoRGB565, 255, 255, 255, 0.5f, 0, 2, 1), 0);
    EXPECT_EQ(p.GetNivel(0)[2], g_FormatoRGB565.Empaqueta(127, 127, 127));
    // Palette shade levels never drive drawing out of the table: the last level has room for any index.
    EXPECT_EQ(p.GetNivel(1)[255], 0);
}
