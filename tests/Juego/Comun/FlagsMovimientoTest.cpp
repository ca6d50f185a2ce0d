// The polygon-flag requirements of a mover.
#include <gtest/gtest.h>

#include <vector>

#include "Juego/Comun/FlagsMovimiento.h"

namespace {

TEST(FlagsMovimiento, ModesAndTheirChanges)
{
    FlagsMovimiento f;
    EXPECT_EQ(f.GetModo(0x20), REQUISITO_LIBRE);  // never named
    EXPECT_FALSE(f.IsNombrado(0x20));
    f.Activa(0x20, REQUISITO_OBLIGATORIO);
    EXPECT_EQ(f.GetModo(0x20), REQUISITO_OBLIGATORIO);
    f.Activa(0x20, REQUISITO_LIBRE);
    EXPECT_EQ(f.GetModo(0x20), REQUISITO_LIBRE);
    EXPECT_TRUE(f.IsNombrado(0x20));  // named, in the free mode
    f.Activa(0x800, REQUISITO_OBLIGATORIO);
    f.Activa(0x800, REQUISITO_PROHIBIDO);
    EXPECT_EQ(f.GetModo(0x800), REQUISITO_PROHIBIDO);
    f.Activa(0x1, 7);  // not a mode: nothing changes
    EXPECT_FALSE(f.IsNombrado(0x1));
    EXPECT_EQ(f.palabras[3], 4u);
}

TEST(FlagsMovimiento, TheWalkVisitsEachNamedBitOnceLowestFirst)
{
    FlagsMovimiento vacio;
    vacio.EmpiezaRecorrido();
    EXPECT_TRUE(vacio.IsFinRecorrido());

    FlagsMovimiento f;
    f.Activa(0x1000, REQUISITO_PROHIBIDO);
    f.Activa(0x20 | 0x1, REQUISITO_OBLIGATORIO);
    f.Activa(0x80000000u, REQUISITO_LIBRE);
    std::vector<std::pair<uint32_t, int32_t>> visto;
    for (f.EmpiezaRecorrido(); !f.IsFinRecorrido(); f.Avanza()) visto.push_back({f.GetBitActual(), f.GetModoActual()});
    f.TerminaRecorrido();
    EXPECT_EQ(visto, (std::vector<std::pair<uint32_t, int32_t>>{{0x1, REQUISITO_OBLIGATORIO},
                                                                {0x20, REQUISITO_OBLIGATORIO},
                                                                {0x1000, REQUISITO_PROHIBIDO},
                                                                {0x80000000u, REQUISITO_LIBRE}}));
}

}  // namespace
