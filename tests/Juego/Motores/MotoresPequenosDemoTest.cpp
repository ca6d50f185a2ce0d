// End to end in the demo world, ticked by the world itself: the sea mine told to drift west along
// the river bed, the ball dropped on the grass, the locomotive placed along the rail track tick after
// tick (and refused once off the floor) and the balloon turning a right angle. Per tick: the four
// positions, the ball's and locomotive's state words and the balloon's heading; the run equals a
// stored reference.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Motores/MotorGlobo.h"
#include "Juego/Motores/MotorMaquinaTren.h"
#include "Juego/Motores/MotorMina.h"
#include "Juego/Motores/MotorRebote.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"

namespace {

TEST(MotoresPequenosDemo, TheMineDriftsTheBallBouncesTheLocomotiveIsPlacedAndTheBalloonTurns)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    Mundo& m = escena.GetMundo();
    Bicho* mina = m.BuscaBicho("MinaRio");
    Bicho* pelota = m.BuscaBicho("Pelota");
    Bicho* locomotora = m.BuscaBicho("Locomotora");
    Bicho* globo = m.BuscaBicho("Globo");
    ASSERT_TRUE(mina && pelota && locomotora && globo);
    auto* motorMina = dynamic_cast<MotorMina*>(mina->GetMotor());
    auto* motorPelota = dynamic_cast<MotorRebote*>(pelota->GetMotor());
    auto* motorLocomotora = dynamic_cast<MotorMaquinaTren*>(locomotora->GetMotor());
    auto* motorGlobo = dynamic_cast<MotorGlobo*>(globo->GetMotor());
    ASSERT_TRUE(motorMina && motorPelota && motorLocomotora && motorGlobo);
    GeometriaEscenario* geometria = locomotora->GetPoligono()->geometria;
    ASSERT_NE(geometria, nullptr);

    PosMundo rumbo;
    rumbo.x = 740.0f;
    rumbo.y = 1330.0f;
    rumbo.z = -120.0f;
    motorMina->MueveA(&rumbo, 2);
    // Dropped from 60 above the grass with a push to the north-east.
    const Vector3D arriba{pelota->GetPosicion().x, pelota->GetPosicion().y, 60.0f};
    pelota->SetPosicion(arriba, pelota->GetPoligono(), 0);
    ASSERT_EQ(motorPelota->Inicia(pelota), 0);
    motorPelota->SetVelocidadInicial(Vector3D{4.0f, -3.0f, 0.0f});
    motorGlobo->GiraHacia(0x40000000u);

    std::ostringstream recorrido;
    bool rechazada = false;
    for (int32_t t = 0; t < 40; ++t) {
        // The locomotive runs west along the track, 5 a tick; at tick 35 it is asked onto the
        // bridge pier, which nobody walks on, and is left alone after that.
        bool aceptada = false;
        if (t <= 35) {
            const Vector3D sitio = t < 35 ? Vector3D{2880.0f - 5.0f * static_cast<float>(t + 1), 430.0f, 0.0f}
                                          : Vector3D{1512.0f, 1052.0f, -5.0f};
            PoligonoMapa* suelo = geometria->GetPoligonoBajoPunto(sitio.x, sitio.y, sitio.z);
            aceptada = motorLocomotora->SituaEnPosicion(suelo, &sitio, 0x80000000u, true);
            if (!aceptada) rechazada = true;
        }
        escena.Tick();
        const Vector3D& pm = mina->GetPosicion();
        const Vector3D& pp = pelota->GetPosicion();
        const Vector3D& pl = locomotora->GetPosicion();
        char linea[256];
        std::snprintf(linea, sizeof linea,
                      "%d mine %.3f %.3f %.3f %d ball %.3f %.3f %.3f %d train %.1f %.1f %d %d balloon %u\n", t, pm.x,
                      pm.y, pm.z, motorMina->GetSubestado(), pp.x, pp.y, pp.z, motorPelota->GetEstadoMovimiento(), pl.x,
                      pl.y, aceptada ? 1 : 0, motorLocomotora->GetEstadoMovimiento(), globo->GetAngulo());
        recorrido << linea;
    }
    EXPECT_EQ(motorMina->GetSubestado(), MINA_MOVIENDOSE) << "the mine still drifts west\n" << recorrido.str();
    EXPECT_LT(mina->GetPosicion().x, 820.0f);
    EXPECT_EQ(motorPelota->GetEstadoMovimiento(), MOV_TERMINADO) << "the ball came to rest\n" << recorrido.str();
    EXPECT_TRUE(rechazada) << "the pier was refused";
    EXPECT_EQ(locomotora->GetPosicion().x, 2880.0f - 5.0f * 35.0f) << "and the locomotive stayed where it was";
    EXPECT_EQ(globo->GetAngulo(), 0x40000000u);
    EXPECT_EQ(motorGlobo->GetEstadoObjeto(), OBJETO_HECHO);
    EXPECT_TRUE(referencia::ComparaTexto(recorrido.str(), "Juego/Motores", "motores_pequenos_demo.txt"));
}

}  // namespace
