// The footbridge of the demo map (x 850 to 1000, west of the quay): a deck over each bank of the
// river, each an automatic transfer for characters on foot to the grass beyond the other bank, the
// north deck to (925, 1420) facing south, the south deck to (925, 1150) facing north.
//
// The commando, sent by a movement manager from one side to a point on the other, walks onto the
// deck nearer to him and lands on the transfer's target; from there he walks on to his goal. Placed
// straight onto a deck, he lands on its target too.
#include <gtest/gtest.h>

#include <string>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Registros/Registros.h"
#include "comun/EscenaDemo.h"

namespace {

constexpr int32_t MAX_TICKS = 600;
constexpr uint32_t NORTE = 0xC0000000u;  // 270 degrees
constexpr uint32_t SUR = 0x40000000u;  // 90 degrees

struct Cruce {
    const char* nombre;
    float desdeX, desdeY;  // where the commando starts
    float hastaX, hastaY;  // his goal, across the river
    float llegadaX, llegadaY;  // the target of the deck he crosses by
};

class MundoPasarela : public ::testing::TestWithParam<Cruce> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 2), "");
        InicializaRegistrosClases();
        comando = escena.GetMundo().BuscaBicho("Comando");
        motor = comando != nullptr ? dynamic_cast<MotorPeaton*>(comando->GetMotor()) : nullptr;
        ASSERT_NE(motor, nullptr);
        exterior = comando->GetPoligono()->geometria;
    }
    // The floor under a point of the exterior, or of another scene.
    PoligonoMapa* Suelo(float x, float y, float z = 15.0f, GeometriaEscenario* otra = nullptr)
    {
        return (otra != nullptr ? otra : exterior)->GetPoligonoBajoPunto(x, y, z);
    }

    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    MotorPeaton* motor = nullptr;
    GeometriaEscenario* exterior = nullptr;
};

TEST_P(MundoPasarela, AWalkAcrossTheRiverTakesTheFootbridgeAndLandsOnItsTarget)
{
    const Cruce& c = GetParam();
    PoligonoMapa* inicio = Suelo(c.desdeX, c.desdeY);
    PoligonoMapa* meta = Suelo(c.hastaX, c.hastaY);
    ASSERT_NE(inicio, nullptr);
    ASSERT_NE(meta, nullptr);
    ASSERT_TRUE(comando->Desplaza({c.desdeX, c.desdeY, 0.0f}, 0, comando->GetEscenario(), inicio, 1));
    GestorMovimiento gestor;
    ASSERT_EQ(gestor.Inicializa(nullptr), 0);
    ASSERT_EQ(gestor.SetBicho(comando), 0);
    ASSERT_FALSE(gestor.IrAPosicion({c.hastaX, c.hastaY, 0.0f, meta}, 3.0f, 0, 0, 1, 0, 0));

    // The tick he is carried across: the motor's scene-change mark names the polygon he landed on,
    // and his walk may already have taken its first step from the target.
    PoligonoMapa* llegada = nullptr;
    Vector3D dondeLlega{};
    int32_t tick = 0;
    for (; tick < MAX_TICKS && gestor.GetEstado() == GM_EN_CURSO; ++tick) {
        gestor.Actualiza();
        escena.Tick();
        const Vector3D& p = comando->GetPosicion();
        if (llegada == nullptr && motor->IsCambioEscenario()) {
            llegada = motor->GetPoligonoCambioEscenario();
            dondeLlega = p;
        }
        // Between the banks' outer lines (y 1192.9 and 1348.9 at x = 925) only the decks lie.
        if (p.y > 1205.0f && p.y < 1335.0f) ADD_FAILURE() << "in the river at " << p.x << " " << p.y;
    }
    ASSERT_NE(llegada, nullptr) << "never carried across";
    EXPECT_EQ(llegada, Suelo(c.llegadaX, c.llegadaY));
    EXPECT_NEAR(dondeLlega.x, c.llegadaX, 4.0f);
    EXPECT_NEAR(dondeLlega.y, c.llegadaY, 4.0f);
    EXPECT_EQ(gestor.GetEstado(), GM_CONSEGUIDO) << "after " << tick << " ticks";
    EXPECT_EQ(comando->GetPoligono(), meta);
    EXPECT_NEAR(comando->GetPosicion().x, c.hastaX, 2.0f);
    EXPECT_NEAR(comando->GetPosicion().y, c.hastaY, 2.0f);
    gestor.Finaliza();
}

const Cruce kCruces[] = {
    {"NorthToSouth", 925.0f, 1100.0f, 930.0f, 1460.0f, 925.0f, 1420.0f},
    {"SouthToNorth", 925.0f, 1460.0f, 920.0f, 1100.0f, 925.0f, 1150.0f},
};

INSTANTIATE_TEST_SUITE_P(Pasarela, MundoPasarela, ::testing::ValuesIn(kCruces),
                         [](const ::testing::TestParamInfo<Cruce>& i) { return std::string(i.param.nombre); });

// Placed on a deck, on his feet or as he stands, he lands on the transfer's target: its polygon,
// point and heading; the night copy of the exterior has the same footbridge.
TEST_F(MundoPasarela, APlacementOnADeckLandsOnItsTarget)
{
    struct Caso {
        int32_t escenario;
        float x, y;
        float llegadaX, llegadaY;
        uint32_t rumbo;
        int32_t tipo;
    } const casos[] = {
        {0, 925.0f, 1197.0f, 925.0f, 1420.0f, SUR, COLOCA_DE_PIE},
        {0, 960.0f, 1314.0f, 925.0f, 1150.0f, NORTE, COLOCA_DE_PIE},
        {0, 925.0f, 1197.0f, 925.0f, 1420.0f, SUR, -1},
        {1, 925.0f, 1197.0f, 925.0f, 1420.0f, SUR, COLOCA_DE_PIE},
        {1, 925.0f, 1345.0f, 925.0f, 1150.0f, NORTE, COLOCA_DE_PIE},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "scenario " << c.escenario << " y " << c.y);
        GeometriaEscenario* geometria = escena.GetMundo().GetGeometriaEscenario(c.escenario);
        ASSERT_NE(geometria, nullptr);
        PoligonoMapa* tablero = Suelo(c.x, c.y, 5.0f, geometria);
        ASSERT_NE(tablero, nullptr);
        ASSERT_TRUE(tablero->IsSuperior());
        ASSERT_NE(tablero->flags & POLIGONO_AUTOTRANSFER_PEATONES, 0u);
        const Vector3D punto{c.x, c.y, 0.0f};
        EXPECT_TRUE(motor->IrAPosicionEscenario(tablero, &punto, 0, true, c.tipo));
        EXPECT_EQ(comando->GetPoligono(), Suelo(c.llegadaX, c.llegadaY, 15.0f, geometria));
        EXPECT_EQ(comando->GetEscenario(), c.escenario);
        EXPECT_EQ(comando->GetPosicion().x, c.llegadaX);
        EXPECT_EQ(comando->GetPosicion().y, c.llegadaY);
        EXPECT_EQ(comando->GetAngulo(), c.rumbo);
        EXPECT_EQ(motor->GetEstadoMotor(), MOV_TERMINADO);
    }
}

}  // namespace
