// A pedestrian moved through the game's placement services, in the running demo world, as the
// passenger manager moves a passenger that stands in another scene when it seats it: to its
// carrier's place with `Bicho::Desplaza`.
#include <gtest/gtest.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Registros/Registros.h"
#include "comun/EscenaDemo.h"

namespace {

class PasajeroDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 2), "");
        InicializaRegistrosClases();
        comando = escena.GetMundo().BuscaBicho("Comando");
        jeep = escena.GetMundo().BuscaBicho("Jeep");
        ASSERT_NE(comando, nullptr);
        ASSERT_NE(jeep, nullptr);
        motor = dynamic_cast<MotorPeaton*>(comando->GetMotor());
        ASSERT_NE(motor, nullptr);
        interior = escena.GetMundo().GetGeometriaEscenarioPorNombre("INTERIOR");
        ASSERT_NE(interior, nullptr);
    }
    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    Bicho* jeep = nullptr;
    MotorPeaton* motor = nullptr;
    GeometriaEscenario* interior = nullptr;
};

// The commando, inside the building, is seated in the jeep outside: moved to the jeep's place in
// the jeep's scene, though the jeep's own volume stands there.
TEST_F(PasajeroDemo, APassengerInAnotherSceneIsMovedToItsCarrier)
{
    PoligonoMapa* sala = interior->GetPoligonoEnPunto(60.0f, 95.0f);
    ASSERT_NE(sala, nullptr);
    ASSERT_TRUE(comando->Desplaza({60.0f, 95.0f, 0.0f}, 0, GetIndiceEscenarioPoligono(sala), sala, 1));
    ASSERT_NE(comando->GetEscenario(), jeep->GetEscenario());
    const Vector3D lugar = jeep->GetPosicion();
    EXPECT_TRUE(comando->Desplaza(lugar, jeep->GetAngulo(), jeep->GetEscenario(), jeep->GetPoligono(), 0));
    EXPECT_EQ(comando->GetEscenario(), jeep->GetEscenario());
    EXPECT_EQ(comando->GetPoligono(), jeep->GetPoligono());
    EXPECT_FLOAT_EQ(comando->GetPosicion().x, lugar.x);
    EXPECT_FLOAT_EQ(comando->GetPosicion().y, lugar.y);
}

}  // namespace
