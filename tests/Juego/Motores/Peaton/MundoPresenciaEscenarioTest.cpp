// A step of the demo's commando that his pedestrian motor commits onto a floor polygon of another
// scenario (the building's interior) takes his 3D model with him: his animator, and with it his
// graphic objects, go over to that scenario's drawing list, as the bicho does; a step back onto
// the exterior brings them back.
#include <gtest/gtest.h>

#include <string>

#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Registros/Registros.h"
#include "comun/EscenaDemo.h"

namespace {

TEST(MundoPresenciaEscenario, AStepOntoAnotherScenariosFloorTakesTheModelThere)
{
    escena_demo::EscenaDemo escena;
    const std::string error = escena.Carga(BRDL_DIR_DEMO, 2);
    ASSERT_TRUE(error.empty()) << error;
    InicializaRegistrosClases();
    Mundo& mundo = escena.GetMundo();
    Bicho* comando = mundo.BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    auto* motor = dynamic_cast<MotorPeaton*>(comando->GetMotor());
    Animador* animador = comando->GetAnimador();
    ASSERT_TRUE(motor != nullptr && animador != nullptr);
    PoligonoMapa* fuera = comando->GetPoligono();
    const int32_t exterior = comando->GetEscenario();
    ASSERT_EQ(animador->GetEscenario(), exterior);
    GeometriaEscenario* geometriaInterior = mundo.GetGeometriaEscenarioPorNombre("INTERIOR");
    ASSERT_NE(geometriaInterior, nullptr);
    // The west room of the ground floor, in the interior's own coordinates.
    PoligonoMapa* sala = geometriaInterior->GetPoligonoEnPunto(60, 95);
    ASSERT_NE(sala, nullptr);
    const int32_t interior = GetIndiceEscenarioPoligono(sala);
    ASSERT_NE(interior, exterior);

    Desplazamiento paso;
    paso.destino = {60, 95, sala->GetAlturaEn(60, 95)};
    paso.poligono = sala;
    motor->AplicaPasoPropuesto(paso);
    EXPECT_EQ(comando->GetEscenario(), interior);
    EXPECT_EQ(animador->GetEscenario(), interior) << "the model is drawn in the interior";
    // A squad member's step into a scenario marks it visited in the mission's statistics.
    const EstadisticasMision* estadisticas = GetIntendenciaEnCurso()->GetEstadisticas();
    ASSERT_NE(estadisticas, nullptr);
    ASSERT_LT(size_t(interior), estadisticas->GetMarcas().size());
    EXPECT_EQ(estadisticas->GetMarcas()[size_t(interior)], EstadisticasMision::MARCA_VISITADO);

    paso.destino = {1470, 900, fuera->GetAlturaEn(1470, 900)};
    paso.poligono = fuera;
    motor->AplicaPasoPropuesto(paso);
    EXPECT_EQ(comando->GetEscenario(), exterior);
    EXPECT_EQ(animador->GetEscenario(), exterior) << "and back in the exterior";
}

}  // namespace
