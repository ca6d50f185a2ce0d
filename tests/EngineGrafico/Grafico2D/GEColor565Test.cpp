#include "EngineGrafico/Grafico2D/GEColor565.h"

#include "EngineGrafico/AleatorioPrueba.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The reference: each channel on its own, as plain integers.
struct Canales {
    int r, g, b;
};
Canales Separa(uint32_t p) { return {int((p >> 11) & 31), int((p >> 5) & 63), int(p & 31)}; }
uint32_t Junta(int r, int g, int b) { return uint32_t(r) << 11 | uint32_t(g) << 5 | uint32_t(b); }

template <class Canal>
uint32_t PorCanal(uint32_t a, uint32_t b, Canal f)
{
    const Canales x = Separa(a), y = Separa(b);
    return Junta(f(x.r, y.r, 31), f(x.g, y.g, 63), f(x.b, y.b, 31));
}

uint32_t RefResta(uint32_t a, uint32_t b)
{
    return PorCanal(a, b, [](int x, int y, int) { return std::max(0, x - y); });
}
uint32_t RefSuma(uint32_t a, uint32_t b)
{
    return PorCanal(a, b, [](int x, int y, int m) { return std::min(m, x + y); });
}
uint32_t RefMedia(uint32_t a, uint32_t b)
{
    return PorCanal(a, b, [](int x, int y, int) { return (x >> 1) + (y >> 1); });
}
uint32_t RefMediaExacta(uint32_t a, uint32_t b)
{
    return PorCanal(a, b, [](int x, int y, int) { return (x + y) >> 1; });
}
uint32_t RefMezcla(uint32_t d, uint32_t s, int op)
{
    return PorCanal(s, d, [op](int x, int y, int) { return (x * op + y * (32 - op)) / 32; });
}

// Every first operand against a spread of second operands, then a large random sample.
template <class F>
void RecorrePares(F comprueba)
{
    AleatorioPrueba azar(0x565);
    for (uint32_t a = 0; a < 0x10000; ++a)
        for (int k = 0; k < 8; ++k) comprueba(a, azar.Pixel());
    for (int k = 0; k < 1 << 20; ++k) comprueba(azar.Pixel(), azar.Pixel());
}

}  // namespace

TEST(Color565, CasosConocidos)
{
    EXPECT_EQ(SumaColor565(0xFFFF, 0x0001), 0xFFFFu);
    EXPECT_EQ(SumaColor565(0x001F, 0x0001), 0x001Fu);
    EXPECT_EQ(SumaColor565(0x07E0, 0x0020), 0x07E0u);
    EXPECT_EQ(RestaColor565(0x0000, 0xFFFF), 0u);
    EXPECT_EQ(RestaColor565(0xF800, 0x0800), 0xF000u);
    EXPECT_EQ(MediaColor565(0x0001, 0x0001), 0u);
    EXPECT_EQ(MediaExactaColor565(0x0001, 0x0001), 0x0001u);
    EXPECT_EQ(MezclaColor565Con(0x1234, 0xABCD, 32), 0xABCDu);
    EXPECT_EQ(MezclaColor565Con(0x1234, 0xABCD, 0), 0x1234u);
}

TEST(Color565, SumaYRestaSaturanPorCanal)
{
    int fallos = 0;
    RecorrePares([&](uint32_t a, uint32_t b) {
        fallos += SumaColor565(a, b) != RefSuma(a, b);
        fallos += RestaColor565(a, b) != RefResta(a, b);
        const uint32_t pa = a | (b << 16), pb = b | (a << 16);
        fallos += SumaColor565Par(pa, pb) != (RefSuma(a, b) | RefSuma(b, a) << 16);
        fallos += RestaColor565Par(pa, pb) != (RefResta(a, b) | RefResta(b, a) << 16);
    });
    EXPECT_EQ(fallos, 0);
}

TEST(Color565, MediasPorCanal)
{
    int fallos = 0;
    RecorrePares([&](uint32_t a, uint32_t b) {
        fallos += MediaColor565(a, b) != RefMedia(a, b);
        fallos += MediaExactaColor565(a, b) != RefMediaExacta(a, b);
        fallos += PromedioColor565(a, b) != RefMediaExacta(a, b);
        const uint32_t pa = a | (b << 16), pb = b | (a << 16);
        fallos += MediaColor565Par(pa, pb) != (RefMedia(a, b) | RefMedia(b, a) << 16);
        fallos += PromedioColor565Par(pa, pb) != (RefMediaExacta(a, b) | RefMediaExacta(b, a) << 16);
    });
    EXPECT_EQ(fallos, 0);
}

TEST(Color565, MezclaEnTreintaidosavosParaCadaOpacidad)
{
    AleatorioPrueba azar(32);
    int fallos = 0;
    for (int op = 0; op <= 32; ++op) {
        for (int k = 0; k < 1 << 15; ++k) {
            const uint32_t d = azar.Pixel(), s = azar.Pixel();
            fallos += MezclaColor565Con(d, s, uint32_t(op)) != RefMezcla(d, s, op);
            fallos += MezclaColor565Par(d | s << 16, s | d << 16, uint32_t(op)) !=
                      (RefMezcla(d, s, op) | RefMezcla(s, d, op) << 16);
        }
    }
    EXPECT_EQ(fallos, 0);
    EXPECT_EQ(AcotaOpacidad(40), 32u);  // kept within 0..32
    EXPECT_EQ(AcotaOpacidad(-1), 0u);
    EXPECT_EQ(AcotaOpacidad(12), 12u);
}
