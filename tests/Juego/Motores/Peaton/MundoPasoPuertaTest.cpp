// The demo's commando, sent through a movement manager from the ends of the bridge to the building's
// door, walks the legs its route hands to the passage walk and ends: it arrives, or at worst its walk
// is refused; it never stays "moving" on one spot for good.
// From the road south of the river the passage walk used to stop for good short of its edge.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Registros/Registros.h"
#include "comun/EscenaDemo.h"

namespace {

constexpr int32_t MAX_TICKS = 1500;
// Ticks the commando may stand on one spot while its walk still runs.
constexpr int32_t TICKS_QUIETO = 60;
// Before the building's door, on the meadow.
constexpr float PUERTA_X = 1835.0f;
constexpr float PUERTA_Y = 1790.0f;

struct Salida {
    const char* nombre;
    float x, y;
    float velocidad;
    uint8_t corre;
};

class MundoPasoPuerta : public ::testing::TestWithParam<Salida> {};

TEST_P(MundoPasoPuerta, TheWalkToTheDoorEndsAndNeverStandsMovingForGood)
{
    const Salida& s = GetParam();
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 2), "");
    InicializaRegistrosClases();
    Bicho* comando = escena.GetMundo().BuscaBicho("Comando");
    auto* motor = comando != nullptr ? dynamic_cast<MotorPeaton*>(comando->GetMotor()) : nullptr;
    ASSERT_NE(motor, nullptr);
    GeometriaEscenario* exterior = comando->GetPoligono()->geometria;
    PoligonoMapa* inicio = exterior->GetPoligonoEnPunto(s.x, s.y);
    ASSERT_NE(inicio, nullptr);
    ASSERT_TRUE(comando->Desplaza({s.x, s.y, inicio->GetAlturaEn(s.x, s.y)}, 0, comando->GetEscenario(), inicio, 1));
    PoligonoMapa* puerta = exterior->GetPoligonoEnPunto(PUERTA_X, PUERTA_Y);
    ASSERT_NE(puerta, nullptr);
    GestorMovimiento gestor;
    ASSERT_EQ(gestor.Inicializa(nullptr), 0);
    ASSERT_EQ(gestor.SetBicho(comando), 0);
    const PosMundo punto{PUERTA_X, PUERTA_Y, puerta->GetAlturaEn(PUERTA_X, PUERTA_Y), puerta};
    ASSERT_FALSE(gestor.IrAPosicion(punto, s.velocidad, s.corre, 0, 1, 0, 0));

    Vector3D antes = comando->GetPosicion();
    int32_t quieto = 0;
    int32_t tick = 0;
    for (; tick < MAX_TICKS && gestor.GetEstado() == GM_EN_CURSO && quieto < TICKS_QUIETO; ++tick) {
        gestor.Actualiza();
        escena.Tick();
        const Vector3D& p = comando->GetPosicion();
        quieto = (p.x == antes.x && p.y == antes.y) ? quieto + 1 : 0;
        antes = p;
    }
    char donde[160];
    std::snprintf(donde, sizeof donde, "after %d ticks at %.1f %.1f, motor state %d word %d", tick, antes.x, antes.y,
                  motor->GetEstadoPeaton(), motor->GetEstadoMotor());
    EXPECT_LT(quieto, TICKS_QUIETO) << "stuck " << donde;
    EXPECT_NE(gestor.GetEstado(), GM_EN_CURSO) << "still moving " << donde;
    // The door lies on the exterior's floor, a straight route away once the river is crossed.
    EXPECT_EQ(gestor.GetEstado(), GM_CONSEGUIDO) << donde;
    gestor.Finaliza();
}

const Salida kSalidas[] = {
    {"NorthEndAtARun", 1530.0f, 850.0f, 6.0f, 1},
    {"CommandosPlaceAtAWalk", 1470.0f, 900.0f, 3.0f, 0},
    // Both reach a corner of the passage edge with a step that leaves the floor polygon by its
    // side edge (at 1499.9 1500.2 and 1559.8 1500.2): that step must end half-way to the boundary,
    // not be proposed again for ever.
    {"RoadSouthOfTheRiverWestSide", 1505.0f, 1320.0f, 3.0f, 0},
    {"RoadSouthOfTheRiverEastSideAtARun", 1565.0f, 1280.0f, 6.0f, 1},
};

INSTANTIATE_TEST_SUITE_P(DesdeElPuente, MundoPasoPuerta, ::testing::ValuesIn(kSalidas),
                         [](const ::testing::TestParamInfo<Salida>& i) { return std::string(i.param.nombre); });

}  // namespace
