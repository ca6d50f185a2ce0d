// The step counts of scaled walks against the rounded-up division they stand for, at the edges of
// their range: small and huge steps, distances just past a multiple of the step, and distances of
// 2^32 and beyond.
#include "EngineGrafico/Grafico2D/GEPasosEscalados.h"

#include "EngineGrafico/AleatorioPrueba.h"

#include <gtest/gtest.h>

namespace {

uint64_t Division(uint64_t objetivo, uint64_t u, uint64_t du)
{
    return objetivo <= u ? 0 : (objetivo - u + du - 1) / du;
}

TEST(PasosEscalados, IgualQueLaDivisionRedondeadaArriba)
{
    struct Caso {
        uint64_t du, objetivo, u;
    };
    const Caso casos[] = {
        {1, 0, 0},
        {1, 5, 7},
        {1, 0xFFFFFFFFull, 0},
        {0x10000, 0x10000, 0xFFFF},
        {0x10000, 0x20000, 0x10000},
        {0x10000, 0x20001, 0x10000},
        {0xFFFF, 1024ull << 16, 0},
        {0x10001, 1024ull << 16, 1},
        {3, 0xFFFFFFFFull, 1},
        {0xFFFFFFFFull, 0xFFFFFFFFull, 0},
        {0xFFFFFFFFull, 0x1FFFFFFFEull, 0},
        {0x8000, 1ull << 32, 0},  // a distance of 2^32
        {0x12345, 0xFFFFull << 16, 0x7FFF},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(GEPasosEscalados(c.du).Hasta(c.objetivo, c.u), Division(c.objetivo, c.u, c.du))
            << "step " << c.du << " from " << c.u << " to " << c.objetivo;
    AleatorioPrueba a(0x5EC);
    for (int i = 0; i < 100000; ++i) {
        const uint64_t du = a.Menor(8) == 0 ? 1 + a.Menor(0x100) : 1 + a.Menor(0x7FFFFFFF) * 2;
        const uint64_t u = a.Menor(0xFFFFFFFF), objetivo = u + a.Menor(0xFFFFFFFF) - (a.Menor(4) == 0 ? 0x10000 : 0);
        ASSERT_EQ(GEPasosEscalados(du).Hasta(objetivo, u), Division(objetivo, u, du))
            << "step " << du << " from " << u << " to " << objetivo;
    }
}

}  // namespace
