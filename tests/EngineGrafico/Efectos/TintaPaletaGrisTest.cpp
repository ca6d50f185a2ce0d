// The grey-tinted shade level: grows the palette when the level is new, keeps level 0 plain and
// moves the colours of the tinted level towards grey.
#include "EngineGrafico/Efectos/TintaPaletaGris.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

int32_t DistanciaAGris(uint16_t p)
{
    const int32_t r = (p >> 11) << 3, g = ((p >> 5) & 63) << 2, b = (p & 31) << 3;
    return std::abs(r - 128) + std::abs(g - 128) + std::abs(b - 128);
}

}  // namespace

TEST(TintaPaletaGrisTest, CreceLaPaletaYTinaHaciaGris)
{
    TintaPaletaGris(nullptr, 3);  // nothing
    GEPaleta paleta;
    ASSERT_EQ(paleta.Crea(2, 1), 0);
    const uint8_t colores[6] = {255, 0, 0, 0, 0, 255};
    std::copy(colores, colores + 6, paleta.GetRGB());
    TintaPaletaGris(&paleta, 2);
    ASSERT_EQ(paleta.GetNumNiveles(), 3);
    const uint16_t* plano = paleta.GetNivel(0);
    const uint16_t* gris = paleta.GetNivel(2);
    ASSERT_NE(plano, nullptr);
    ASSERT_NE(gris, nullptr);
    EXPECT_EQ(plano[0], 0xF800);
    EXPECT_EQ(plano[1], 0x001F);
    for (int32_t i = 0; i < 2; ++i) EXPECT_LT(DistanciaAGris(gris[i]), DistanciaAGris(plano[i])) << i;
    // An existing level is recomputed without growing the palette.
    TintaPaletaGris(&paleta, 1);
    EXPECT_EQ(paleta.GetNumNiveles(), 3);
    EXPECT_LT(DistanciaAGris(paleta.GetNivel(1)[0]), DistanciaAGris(plano[0]));
}
