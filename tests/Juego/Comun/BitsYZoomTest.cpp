// Bit sets of 32-bit words and the fixed zoom levels.
#include <gtest/gtest.h>

#include "Juego/Comun/ConjuntoBits.h"
#include "Juego/Comun/NivelesZoom.h"

namespace {

TEST(ConjuntoBits, ElBitNEsElBitNMod32DeLaPalabraNEntre32)
{
    uint32_t zonas[PALABRAS_CONJUNTO_ZONAS] = {1, 2, 3, 4};
    LimpiaCuatroPalabras(zonas);
    for (uint32_t w : zonas) EXPECT_EQ(w, 0u);
    struct Caso {
        uint32_t bit;
        int palabra;
        uint32_t valor;
    };
    for (const Caso& c :
         {Caso{0, 0, 1u}, Caso{31, 0, 0x80000000u}, Caso{32, 1, 1u}, Caso{127, 3, 0x80000000u}, Caso{70, 2, 0x40u}}) {
        uint32_t conjunto[PALABRAS_CONJUNTO_ZONAS] = {};
        SetBitActivo(conjunto, c.bit);
        for (int p = 0; p < PALABRAS_CONJUNTO_ZONAS; ++p) EXPECT_EQ(conjunto[p], p == c.palabra ? c.valor : 0u);
        EXPECT_TRUE(IsBitActivo(conjunto, c.bit));
        EXPECT_FALSE(IsBitActivo(conjunto, c.bit ^ 1));
    }
}

TEST(NivelesZoom, TablaYBusquedas)
{
    EXPECT_EQ(GetNumNivelesZoom(), 10);
    EXPECT_EQ(GetZoomNivel(0), 4.0f);
    EXPECT_EQ(GetZoomNivel(4), 1.0f);
    EXPECT_EQ(GetZoomNivel(9), 0.17f);
    for (int32_t n : {-1, 10}) {
        EXPECT_EQ(GetZoomNivel(n), 0.0f);
        EXPECT_EQ(GetNivelZoomRelativo(n), -1);
    }
    EXPECT_EQ(GetNivelZoomRelativo(0), -4);
    EXPECT_EQ(GetNivelZoomRelativo(9), 5);
    EXPECT_EQ(BuscaNivelZoom(0.35f), 7);
    EXPECT_EQ(BuscaNivelZoom(0.36f), -1);
    EXPECT_EQ(BuscaNivelZoomRelativo(0.5f), 2);
    EXPECT_EQ(BuscaNivelZoomRelativo(1.4f), -1) << "level 3 is relative level -1";
    EXPECT_EQ(BuscaNivelZoom(1.4f), 3);
    EXPECT_EQ(BuscaNivelZoomRelativo(1.3f), -1);
    EXPECT_EQ(BuscaNivelZoom(1.3f), -1);
}

TEST(NivelesZoom, NivelesVecinos)
{
    struct Caso {
        float zoom;
        int32_t menor;
        int32_t mayor;
    };
    const Caso casos[] = {
        {1.0f, 5, 3}, {0.3f, 8, 7}, {4.0f, 1, -1}, {5.0f, 0, -1}, {0.17f, -1, 8}, {0.1f, -1, 9}, {3.0f, 1, 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(GetNivelZoomMenor(c.zoom), c.menor) << c.zoom;
        EXPECT_EQ(GetNivelZoomMayor(c.zoom), c.mayor) << c.zoom;
    }
}

}  // namespace
