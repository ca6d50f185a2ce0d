// Canvas primitives: the per-pixel rules of the modes, clipping of fills, runs and lines, outlines,
// the cylinder's outline, the fade, and the debug font.
#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GEFuenteDebug.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/NucleosPrueba.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

using prueba::LienzoPrueba;

namespace {

constexpr uint16_t kFondo = 0x4208;  // (8, 16, 8)
constexpr uint16_t kColor = 0xA514;  // (20, 40, 20)

TEST(GELienzoPrimitivas, RellenaRectAplicaLaReglaDeCadaModo)
{
    const struct {
        uint32_t modo;
        uint16_t esperado;
    } casos[] = {
        {1, kColor},
        {3, uint16_t(MediaColor565(kColor, kFondo))},
        {5, uint16_t(SumaColor565(kColor, kFondo))},
        {0, uint16_t(RestaColor565(kColor, kFondo))},
        {2, uint16_t(RestaColor565(kColor, kFondo))},
        {4, uint16_t(RestaColor565(kColor, kFondo))},
        {6, uint16_t(RestaColor565(kColor, kFondo))},
        {0x101, kColor},  // only the low four bits choose
    };
    for (const auto& c : casos) {
        LienzoPrueba p(8, 8);
        p.Llena(kFondo);
        p.lienzo.RellenaRect({2, 2, 3, 3}, kColor, c.modo);
        EXPECT_EQ(p.Pixel(2, 2), c.esperado) << "mode " << c.modo;
        EXPECT_EQ(p.Pixel(4, 4), c.esperado) << "mode " << c.modo;
        EXPECT_EQ(p.Pixel(5, 5), kFondo) << "mode " << c.modo;
        EXPECT_EQ(p.Cuenta(c.esperado), 9) << "mode " << c.modo;
        // A point and the straight runs follow the same rule: the colour minus the pixel.
        LienzoPrueba q(8, 8);
        q.Llena(kFondo);
        q.lienzo.PintaPunto(1, 1, kColor, c.modo);
        q.lienzo.PintaLineaH(0, 3, 2, kColor, c.modo);
        q.lienzo.PintaLineaV(5, 4, 2, kColor, c.modo);
        EXPECT_EQ(q.Pixel(1, 1), c.esperado) << "mode " << c.modo;
        EXPECT_EQ(q.Cuenta(c.esperado), 5) << "mode " << c.modo;
    }
    LienzoPrueba negro(4, 4);
    negro.Llena(0xFFFF);
    negro.lienzo.RellenaRect({0, 0, 4, 4}, 0, 2);
    EXPECT_EQ(negro.Cuenta(0), 16);
}

TEST(GELienzoPrimitivas, RellenaRectSeRecortaAlLienzoYAlSubLienzo)
{
    LienzoPrueba p(10, 10);
    GELienzo sub;
    sub.SetSubLienzo(p.lienzo, {2, 3, 4, 4});
    sub.RellenaRect({-5, -5, 100, 100}, kColor, 1);
    EXPECT_EQ(p.Cuenta(kColor), 16);
    EXPECT_EQ(p.Pixel(2, 3), kColor);
    EXPECT_EQ(p.Pixel(5, 6), kColor);
    EXPECT_EQ(p.Pixel(6, 6), 0);
    sub.RellenaRect({0, 0, 0, 5}, 0xFFFF, 1);
    sub.RellenaRect({10, 10, 5, 5}, 0xFFFF, 1);
    sub.RellenaRect({INT32_MAX - 1, INT32_MIN, INT32_MAX, INT32_MAX}, 0xFFFF, 1);
    EXPECT_EQ(p.Cuenta(0xFFFF), 0);
}

TEST(GELienzoPrimitivas, RellenaFueraDejaElRectanguloIntacto)
{
    LienzoPrueba p(10, 8);
    p.lienzo.RellenaFuera({3, 2, 4, 3}, kColor, 1);
    EXPECT_EQ(p.Cuenta(kColor), 80 - 12);
    for (int32_t y = 2; y < 5; ++y)
        for (int32_t x = 3; x < 7; ++x) EXPECT_EQ(p.Pixel(x, y), 0);

    LienzoPrueba todo(6, 6);
    todo.lienzo.RellenaFuera({-2, -2, 20, 20}, kColor, 1);
    EXPECT_EQ(todo.Cuenta(kColor), 0);
    todo.lienzo.RellenaFuera({50, 50, 4, 4}, kColor, 1);
    EXPECT_EQ(todo.Cuenta(kColor), 36);
}

TEST(GELienzoPrimitivas, LineasHorizontalesYVerticalesConLargoNegativo)
{
    LienzoPrueba p(12, 8);
    p.lienzo.PintaLineaH(10, 5, -5, kColor, 1);
    for (int32_t x = 0; x < 12; ++x) EXPECT_EQ(p.Pixel(x, 5), x >= 5 && x <= 9 ? kColor : 0) << x;
    p.Llena(0);
    p.lienzo.PintaLineaH(-3, 0, 5, kColor, 1);
    EXPECT_EQ(p.Cuenta(kColor), 2);
    EXPECT_EQ(p.Pixel(1, 0), kColor);
    p.Llena(0);
    p.lienzo.PintaLineaV(3, 7, -3, kColor, 1);
    EXPECT_EQ(p.Cuenta(kColor), 3);
    EXPECT_EQ(p.Pixel(3, 4), kColor);
    EXPECT_EQ(p.Pixel(3, 6), kColor);
    p.Llena(0);
    p.lienzo.PintaLineaH(0, 8, 5, kColor, 1);
    p.lienzo.PintaLineaV(12, 0, 5, kColor, 1);
    p.lienzo.PintaLineaH(INT32_MIN, 1, INT32_MIN, kColor, 1);
    p.lienzo.PintaLineaH(INT32_MAX, 1, INT32_MAX, kColor, 1);
    EXPECT_EQ(p.Cuenta(kColor), 0);
    p.lienzo.PintaPunto(11, 7, kColor, 1);
    p.lienzo.PintaPunto(12, 7, kColor, 1);
    p.lienzo.PintaPunto(-1, 0, kColor, 1);
    EXPECT_EQ(p.Cuenta(kColor), 1);
}

TEST(GELienzoPrimitivas, PintaLineaExcluyeElExtremoYSeRecorta)
{
    LienzoPrueba p(20, 10);
    p.lienzo.PintaLinea(0, 0, 10, 0, kColor, 5);  // the mode is ignored: solid
    EXPECT_EQ(p.Cuenta(kColor), 10);
    EXPECT_EQ(p.Pixel(9, 0), kColor);
    EXPECT_EQ(p.Pixel(10, 0), 0);
    p.Llena(0);
    p.lienzo.PintaLinea(5, 5, 5, 5, kColor, 1);
    EXPECT_EQ(p.Cuenta(kColor), 0);
    p.lienzo.PintaLinea(15, 2, 1000, 2, kColor, 1);
    EXPECT_EQ(p.Cuenta(kColor), 5);
    EXPECT_EQ(p.Pixel(19, 2), kColor);
    p.Llena(0);
    // A diagonal through the whole canvas and far beyond: every pixel drawn is on it.
    p.lienzo.PintaLinea(-100, -100, 100, 100, kColor, 1);
    EXPECT_GT(p.Cuenta(kColor), 5);
    for (int32_t y = 0; y < 10; ++y)
        for (int32_t x = 0; x < 20; ++x)
            if (p.Pixel(x, y) == kColor) {
                EXPECT_LE(std::abs(x - y), 1) << x << "," << y;
            }
    p.Llena(0);
    p.lienzo.PintaLinea(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, kColor, 1);
    p.lienzo.PintaLinea(-5, 3, -1, 8, kColor, 1);
    p.lienzo.PintaLinea(3, 12, 8, 15, kColor, 1);
    for (int32_t y = 0; y < 10; ++y)
        for (int32_t x = 0; x < 20; ++x)
            if (p.Pixel(x, y) == kColor) {
                EXPECT_LE(std::abs(x - y), 1) << x << "," << y;
            }
}

TEST(GELienzoPrimitivas, PintaMarcoDeAlturaUnoPasaTresVecesPorLosExtremos)
{
    LienzoPrueba p(10, 4);
    const uint16_t uno = 0x0841;  // (1, 2, 1)
    p.lienzo.PintaMarco({2, 1, 5, 1}, uno, 5);
    EXPECT_EQ(p.Pixel(3, 1), uint16_t(2 * uno));
    EXPECT_EQ(p.Pixel(2, 1), uint16_t(3 * uno));
    EXPECT_EQ(p.Pixel(6, 1), uint16_t(3 * uno));
    p.Llena(0);
    p.lienzo.PintaMarcoGrueso({0, 0, 10, 4}, kColor, 2, 1);
    EXPECT_EQ(p.Cuenta(kColor), 40);
    LienzoPrueba q(10, 6);
    q.lienzo.PintaMarcoGrueso({0, 0, 10, 6}, kColor, 2, 1);
    EXPECT_EQ(q.Cuenta(kColor), 48);
    EXPECT_EQ(q.Pixel(2, 2), 0);
}

TEST(GELienzoPrimitivas, PintaCilindroSeQuedaEnSuRectangulo)
{
    LienzoPrueba p(64, 64);
    p.lienzo.PintaCilindro(32, 50, 10, 5, 20, 0x001F, 0x07E0, 0xF800, 1);
    EXPECT_GT(p.Cuenta(0x001F), 20);
    EXPECT_GT(p.Cuenta(0xF800), 20);
    EXPECT_EQ(p.Cuenta(0x07E0), 2 * 19);
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 64; ++x)
            if (p.Pixel(x, y) != 0) {
                EXPECT_GE(x, 22);
                EXPECT_LE(x, 42);
                EXPECT_GE(y, 25);
                EXPECT_LE(y, 55);
            }
    LienzoPrueba fuera(16, 16);
    fuera.lienzo.PintaCilindroUnColor(-20, 8, 10, 4, 5, kColor, 1);
    fuera.lienzo.PintaCilindroUnColor(8, 100, 400, 4, -5, kColor, 1);
    EXPECT_EQ(fuera.Cuenta(kColor), 0);
}

TEST(GELienzoPrimitivas, FundeColorMezclaHaciaElColor)
{
    LienzoPrueba p(4, 2);
    p.Llena(0xFFFF);
    p.lienzo.FundeColor(0.5f, 0);
    EXPECT_EQ(p.Pixel(0, 0), 0x7BEF);  // 16 32nds of the colour
    p.lienzo.FundeColor(1.0f, kColor);
    EXPECT_EQ(p.Cuenta(kColor), 8);
    // 0.99 is 31 32nds of the colour; a fraction that is not a number none.
    p.Llena(0xFFFF);
    p.lienzo.FundeColor(0.99f, 0);
    EXPECT_EQ(p.Pixel(0, 0), MezclaColor565Con(0xFFFF, 0, 31));
    p.lienzo.FundeColor(std::numeric_limits<float>::quiet_NaN(), 0);
    EXPECT_EQ(p.Pixel(0, 0), MezclaColor565Con(0xFFFF, 0, 31));
}

TEST(GELienzoPrimitivas, FundeColorDaLaReglaDeCadaPixelEnFilasLargas)
{
    // Rows wider than the stretches the fade mixes at a time, on a canvas set inside its surface:
    // every pixel is the per-pixel rule, with every kernel set, and nothing outside is touched.
    constexpr int32_t kAncho = 1203, kAlto = 4;
    const GERect dentro{5, 1, kAncho - 9, kAlto - 2};
    auto inicial = [](int32_t x, int32_t y) { return static_cast<uint16_t>((x * 40503u + y * 9973u) >> 3); };
    ConCadaNucleos([&](const GENucleosPixel&) {
        for (const float fraccion : {0.0f, 0.25f, 0.7f, 1.0f}) {
            LienzoPrueba p(kAncho, kAlto);
            for (int32_t y = 0; y < kAlto; ++y)
                for (int32_t x = 0; x < kAncho; ++x) p.Pixel(x, y) = inicial(x, y);
            GELienzo sub;
            sub.InicializaRect(&p.superficie, dentro);
            sub.FundeColor(fraccion, 0xA5C3);
            const uint32_t a = static_cast<uint32_t>(fraccion * 32.0f);
            int32_t fallos = 0;
            for (int32_t y = 0; y < kAlto; ++y)
                for (int32_t x = 0; x < kAncho; ++x) {
                    const bool cubierto =
                        x >= dentro.x && x < dentro.x + dentro.ancho && y >= dentro.y && y < dentro.y + dentro.alto;
                    const uint32_t esperado = cubierto ? MezclaColor565Con(inicial(x, y), 0xA5C3, a) : inicial(x, y);
                    fallos += p.Pixel(x, y) != esperado;
                }
            EXPECT_EQ(fallos, 0) << fraccion;
        }
    });
}

TEST(GELienzoPrimitivas, FuenteDebugYTextoConSombra)
{
    // Character 0xDB is a full block, 1 the smiley, 0 empty.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(g_FuenteDebug[16 * 0xDB + i], 0xFF);
    EXPECT_EQ(g_FuenteDebug[16 * 'A' + 2], 0x10);
    LienzoPrueba p(40, 40);
    p.lienzo.PintaCaracterDebug(-4, -8, 0xDB, kColor);
    EXPECT_EQ(p.Cuenta(kColor), 4 * 8);
    p.Llena(0);
    p.lienzo.PintaTextoDebug(10, 2, kColor, 0x001F, "\xDB\n\xDB");
    // The second line starts at the canvas's left edge.
    EXPECT_EQ(p.Pixel(10, 2), kColor);
    EXPECT_EQ(p.Pixel(0, 18), kColor);
    EXPECT_EQ(p.Pixel(8, 34), 0x001F);  // the shadow, one pixel right and down
    EXPECT_EQ(p.Pixel(18, 18), 0x001F);
    p.Llena(0);
    p.lienzo.PintaTextoDebug(0, 0, kColor, 0x001F, "\t900\xDB\t5");
    EXPECT_EQ(p.Pixel(0, 0), p.lienzo.GetColor(255, 0, 0));
    EXPECT_EQ(p.Cuenta(p.lienzo.GetColor(255, 0, 0)), 8 * 16);
    EXPECT_EQ(p.Cuenta(0x001F), 16 + 7);
    p.lienzo.PintaTextoDebugF(0, 20, kColor, kColor, "%d", 7);
    EXPECT_GT(p.Cuenta(kColor), 0);
}

}  // namespace
