// The rubbing line: its precomputation from the two end points, the turn of its text, and its
// save (a presence byte, then the 108-byte block) back to the same record.
#include <gtest/gtest.h>

#include <cstring>

#include "Juego/Escenarios/LineaRoce.h"
#include "comun/GrabaEnMemoria.h"

namespace {

LineaRoce Linea()
{
    LineaRoce l;
    l.pos0 = {30.0f, 10.0f, 5.0f};
    l.pos1 = {10.0f, 40.0f, 25.0f};
    l.Precalcula(2, LineaRoce::GIRO_ANTIHORARIO);
    return l;
}

TEST(LineaRoce, PrecomputesTheSegmentFromItsEndPoints)
{
    LineaRoce l = Linea();
    l.auxiliar = {7.0f, 8.0f, 9.0f};
    l.Precalcula(2, LineaRoce::GIRO_ANTIHORARIO);
    EXPECT_FLOAT_EQ(l.delta.x, -20.0f);
    EXPECT_FLOAT_EQ(l.delta.y, 30.0f);
    EXPECT_FLOAT_EQ(l.delta.z, 20.0f);
    EXPECT_FLOAT_EQ(l.a.x, 30.0f);
    EXPECT_FLOAT_EQ(l.b.y, 40.0f);
    EXPECT_FLOAT_EQ(l.normal.x, -30.0f);  // (-dy, dx)
    EXPECT_FLOAT_EQ(l.normal.y, -20.0f);
    EXPECT_FLOAT_EQ(l.deltaSuelo.x, -20.0f);
    EXPECT_FLOAT_EQ(l.deltaSuelo.y, 30.0f);
    EXPECT_FLOAT_EQ(l.minX, 10.0f);
    EXPECT_FLOAT_EQ(l.minY, 10.0f);
    EXPECT_FLOAT_EQ(l.maxX, 30.0f);
    EXPECT_FLOAT_EQ(l.maxY, 40.0f);
    EXPECT_EQ(l.giroPermitido, LineaRoce::GIRO_ANTIHORARIO);
    EXPECT_EQ(l.escenario, 2);
    // The three floats after the points are left to the movement code.
    EXPECT_FLOAT_EQ(l.auxiliar.y, 8.0f);
}

TEST(LineaRoce, TurnTexts)
{
    const struct {
        const char* texto;
        int32_t giro;
    } casos[] = {{"CLOCK", 1}, {"ANTICLOCK", 2}, {"AMBOS", 0}, {"", 0}, {"clock", 0}, {"OTRO", 0}, {nullptr, 0}};
    for (const auto& c : casos) EXPECT_EQ(LineaRoce::GetGiroDeTexto(c.texto), c.giro) << (c.texto ? c.texto : "null");
}

TEST(LineaRoce, SavesAPresenceByteAndTheWholeBlock)
{
    LineaRoce l = Linea();
    l.auxiliar = {1.5f, 2.5f, 3.5f};
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return l.GrabaCarga(d, f); });
    ASSERT_EQ(bytes.size(), 1u + LineaRoce::TAM_BLOQUE);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 1);  // the block starts with the presence byte and three zero bytes
    EXPECT_EQ(bytes[2] | bytes[3] | bytes[4], 0);
    EXPECT_EQ(bytes[5], LineaRoce::GIRO_ANTIHORARIO);
    int32_t escenario = 0;
    std::memcpy(&escenario, &bytes[1 + 104], 4);
    EXPECT_EQ(escenario, 2);

    LineaRoce leida;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leida.GrabaCarga(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leida.GrabaCarga(d, f); }), bytes);
    EXPECT_FLOAT_EQ(leida.auxiliar.z, 3.5f);
    EXPECT_FLOAT_EQ(leida.maxY, 40.0f);
}

TEST(LineaRoce, AnAbsentLineIsOneByte)
{
    LineaRoce l = Linea();
    l.presente = 0;
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return l.GrabaCarga(d, f); });
    EXPECT_EQ(bytes, std::vector<uint8_t>{0});
    LineaRoce leida = Linea();
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leida.GrabaCarga(d, f); }, bytes), 0);
    EXPECT_EQ(leida.presente, 0);
    EXPECT_EQ(leida.escenario, -1);  // set before anything is read
}

TEST(LineaRoce, AShortBlockFails)
{
    LineaRoce l = Linea();
    std::vector<uint8_t> bytes = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return l.GrabaCarga(d, f); });
    bytes.pop_back();
    LineaRoce leida;
    EXPECT_NE(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leida.GrabaCarga(d, f); }, bytes), 0);
}

}  // namespace
