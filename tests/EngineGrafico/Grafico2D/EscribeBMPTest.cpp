// The BMP writer of screenshots and recorded frames: the exact bytes of a known frame, the size of
// a 640 x 480 screenshot, and what it writes reads back.
#include "EngineGrafico/Grafico2D/EscribeBMP.h"
#include "EngineGrafico/Grafico2D/GELectorImagen.h"
#include "EngineGrafico/GraficosPrueba.h"

#include <gtest/gtest.h>

namespace {

TEST(EscribeBMP, UnFotogramaConocidoByteAByte)
{
    // 2 x 2 RGB565, pitch 6 (one spare pixel a row): top row red, white; bottom row green, blue.
    const uint16_t pixeles[6] = {0xF800, 0xFFFF, 0x1234, 0x07E0, 0x001F, 0x4321};
    std::vector<uint8_t> b;
    ASSERT_TRUE(ConstruyeBMP(b, reinterpret_cast<const uint8_t*>(pixeles), nullptr, 2, 2, 16, 6));
    const std::vector<uint8_t> esperado = {
        'B', 'M', 72,  0,   0,   0,   0, 0, 0,  0, 54, 0, 0, 0,  // file header (70 rounded up to 72)
        40,  0,   0,   0,   2,   0,   0, 0, 2,  0, 0,  0, 1, 0, 24, 0, 0, 0, 0, 0,  // information header
        16,  0,   0,   0,   72,  0,   0, 0, 72, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0,
        0,   252, 0,   248, 0,   0,   0, 0,  // bottom row first: green, blue, pad
        0,   0,   248, 248, 252, 248, 0, 0,  // top row: red, white, pad
        0,   0};  // file padded to 4
    EXPECT_EQ(b, esperado);
}

TEST(EscribeBMP, CapturaDe640x480)
{
    std::vector<uint16_t> pixeles(640 * 480);
    for (size_t i = 0; i < pixeles.size(); ++i) pixeles[i] = uint16_t(i * 2654435761u >> 16);
    std::vector<uint8_t> b;
    ASSERT_TRUE(ConstruyeBMP(b, reinterpret_cast<const uint8_t*>(pixeles.data()), nullptr, 640, 480, 16, 0));
    EXPECT_EQ(b.size(), 921656u);
    int32_t w, h, bits;
    std::vector<uint8_t> leidos(640 * 480 * 3);
    ASSERT_EQ(LeeBMP(b.data(), b.size(), leidos.data(), leidos.size(), nullptr, w, h, bits), 1);
    EXPECT_EQ(bits, 24);
    for (size_t i = 0; i < pixeles.size(); i += 997) {
        const uint32_t v = pixeles[i];
        EXPECT_EQ(leidos[3 * i], uint8_t((v & 31) << 3));
        EXPECT_EQ(leidos[3 * i + 1], uint8_t(((v >> 5) & 63) << 2));
        EXPECT_EQ(leidos[3 * i + 2], uint8_t((v >> 11) << 3));
    }
}

TEST(EscribeBMP, OchoVeinticuatroYTreintaYDosBits)
{
    const uint8_t paleta[6] = {1, 2, 3, 4, 5, 6};
    const uint8_t indices[3] = {1, 0, 1};
    std::vector<uint8_t> b;
    ASSERT_TRUE(ConstruyeBMP(b, indices, paleta, 3, 1, 8, 0));
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 54, b.begin() + 63), (std::vector<uint8_t>{4, 5, 6, 1, 2, 3, 4, 5, 6}));
    const uint8_t color32[4] = {9, 8, 7, 6};
    ASSERT_TRUE(ConstruyeBMP(b, color32, nullptr, 1, 1, 32, 0));
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 54, b.begin() + 58), (std::vector<uint8_t>{9, 8, 7, 0}));
    EXPECT_FALSE(ConstruyeBMP(b, indices, nullptr, 3, 1, 8, 0));
    EXPECT_FALSE(ConstruyeBMP(b, indices, paleta, 3, 1, 12, 0));
    EXPECT_FALSE(ConstruyeBMP(b, indices, paleta, 3, 1, 8, 2));
    EXPECT_FALSE(ConstruyeBMP(b, indices, paleta, 0, 1, 8, 0));
}

class EscribeBMPFichero : public prueba::ConFicheros {};

TEST_F(EscribeBMPFichero, EscribeEnLaCarpetaDeSalida)
{
    std::filesystem::create_directories(carpeta / "OUTPUT" / "CAPTURAS");
    const uint16_t pixeles[4] = {0xFFFF, 0, 0, 0xFFFF};
    EXPECT_EQ(
        EscribeBMP("OUTPUT\\CAPTURAS\\CP000001.BMP", reinterpret_cast<const uint8_t*>(pixeles), nullptr, 2, 2, 16, 0),
        1);
    std::vector<uint8_t> rgb(12);
    int32_t w, h, bits;
    const std::string ruta = Ruta("OUTPUT/CAPTURAS/CP000001.BMP");
    ASSERT_EQ(LeeImagenFichero(ruta.c_str(), rgb.data(), rgb.size(), nullptr, w, h, bits), 1);
    EXPECT_EQ(rgb[0], 248);
    EXPECT_EQ(rgb[3], 0);
    EXPECT_EQ(EscribeBMP("NOESTA\\DIR\\X.BMP", reinterpret_cast<const uint8_t*>(pixeles), nullptr, 2, 2, 16, 0), 0);
}

}  // namespace
