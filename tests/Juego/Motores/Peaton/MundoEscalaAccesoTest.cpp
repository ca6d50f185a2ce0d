// The demo's commando, held by a patrol (a held character walks with the ladder capability, which
// the player's own walks leave out), walks from the west room of the building's ground floor in
// the exterior scenario to its upper floor: the route search takes him up the building's ladder
// from its access point; his route follower hands that access point to his pedestrian motor, which
// gets him onto the ladder there, then has him climb on to the upper floor; he gets off at the top
// and walks on to the point, where his walk ends accomplished. Halfway through getting on at the
// access point he is put at the ladder's foot and his getting-on animation is asked for again: his
// model goes on with it from where it was, not from its first frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/EstadosPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Registros/Registros.h"
#include "comun/EscenaDemo.h"

namespace {

constexpr int32_t MAX_TICKS = 600;
constexpr int32_t MOVIMIENTO_EN_CURSO = 1, MOVIMIENTO_CUMPLIDO = 2;

TEST(MundoEscalaAcceso, AHeldCommandoWalksUpTheLadderFromItsAccessPoint)
{
    escena_demo::EscenaDemo escena;
    const std::string error = escena.Carga(BRDL_DIR_DEMO, 2);
    ASSERT_TRUE(error.empty()) << error;
    InicializaRegistrosClases();
    Mundo& mundo = escena.GetMundo();
    Bicho* comando = mundo.BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    auto* compor = dynamic_cast<ComporUsuario*>(comando->GetCompor());
    ASSERT_NE(compor, nullptr);
    GeometriaEscenario* exterior = comando->GetPoligono()->geometria;
    // On the ground floor's west room, west of the ladder's access point (1825, 1700).
    PoligonoMapa* sala = exterior->GetPoligonoEnPunto(1800, 1700);
    ASSERT_NE(sala, nullptr);
    ASSERT_TRUE(comando->Desplaza({1800, 1700, sala->GetAlturaEn(1800, 1700)}, 0, comando->GetEscenario(), sala, 1));
    comando->PonEstado(PALABRA_MARCADO, MARCADO_DETENIDO);
    // The upper floor beside the ladder's top (1870, 1700, 100).
    PoligonoMapa* planta = exterior->GetPoligonoBajoPunto(1880, 1700, 101);
    ASSERT_NE(planta, nullptr);
    ASSERT_TRUE(planta->IsSuperior());
    ASSERT_EQ(compor->IrAPunto({1880, 1700, 100, planta}, false, EL_NORMAL), 0);

    auto* motor = dynamic_cast<MotorPeaton*>(comando->GetMotor());
    ASSERT_NE(motor, nullptr);
    ASSERT_NE(comando->GetAnimador(), nullptr);
    int32_t tick = 0, enEscala = 0;
    float frameAntes = -1.0f, frameDespues = -1.0f;
    for (; tick < MAX_TICKS && compor->GetEstadoMovimiento() == MOVIMIENTO_EN_CURSO; ++tick) {
        const int32_t estado = motor->GetEstadoPeaton();
        const float frame = comando->GetAnimador()->GetFrameActual();
        escena.Tick();
        if (comando->GetEstadoFisico() == FST_ESCALANDO) ++enEscala;
        if (estado == EP_ESCALA_ENTRA_ABAJO_ACCESO && motor->GetEstadoPeaton() == EP_ESCALA_ENTRA_ABAJO) {
            frameAntes = frame;
            frameDespues = comando->GetAnimador()->GetFrameActual();
        }
    }
    const Vector3D& p = comando->GetPosicion();
    EXPECT_EQ(compor->GetEstadoMovimiento(), MOVIMIENTO_CUMPLIDO) << "after " << tick << " ticks";
    EXPECT_GT(enEscala, 10) << "on the ladder for " << enEscala << " ticks";
    EXPECT_EQ(comando->GetPoligono(), planta);
    EXPECT_LT(std::hypot(p.x - 1880.0f, p.y - 1700.0f), 3.0f) << p.x << " " << p.y << " " << p.z;
    EXPECT_NEAR(p.z, 100.0f, 0.5f);
    ASSERT_GE(frameAntes, 0.0f) << "he never got on at the access point";
    EXPECT_GT(frameAntes, 1.0f) << "half of getting on had not played";
    EXPECT_GE(frameDespues, frameAntes) << "the model started getting on again";
}

}  // namespace
