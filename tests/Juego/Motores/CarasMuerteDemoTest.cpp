// The dying bicho's questions about its motor's animation, answered in the running demo world by
// the commando's pedestrian motor and its animator: the one-shot the motor asks for is the current
// animation, and it has ended on its last frame. A bicho without a motor answers nothing.
#include <gtest/gtest.h>

#include <cstdint>

#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ServiciosMuerte.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "comun/EscenaDemo.h"

namespace {

TEST(CarasMuerteDemo, TheMotorsOneShotIsTheCurrentAnimationUntilItsLastFrame)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
    ServiciosMuerte& s = GetServiciosMuerte();
    Bicho* caja = escena.GetMundo().BuscaBicho("Caja");
    ASSERT_NE(caja, nullptr);
    EXPECT_EQ(s.GetAnimacionActual(caja), -1);
    EXPECT_FALSE(s.IsAnimacionTerminada(caja));

    Bicho* comando = escena.GetMundo().BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    auto* motor = dynamic_cast<MotorPeaton*>(comando->GetMotor());
    ASSERT_NE(motor, nullptr);
    const Animador* animador = comando->GetAnimador();
    ASSERT_NE(animador, nullptr);
    // At rest the motor has asked for no one-shot, whatever the animator plays.
    escena.Tick();
    EXPECT_EQ(s.GetAnimacionActual(comando), -1);

    motor->PonAnimacionMotor(ANIM_EXPLOSION_0, -1);
    motor->GetPeticion().Aplica();
    EXPECT_EQ(s.GetAnimacionActual(comando), ANIM_EXPLOSION_0);
    EXPECT_FALSE(s.IsAnimacionTerminada(comando));
    const int32_t frames = comando->GetFramesAnimacion(ANIM_EXPLOSION_0);
    ASSERT_GT(frames, 2);
    int32_t ticks = 0;
    while (!s.IsAnimacionTerminada(comando) && ticks <= frames) {
        escena.Tick();
        ++ticks;
    }
    // The tick that applies it shows its first frame.
    EXPECT_EQ(ticks, frames);
    EXPECT_EQ(s.GetAnimacionActual(comando), ANIM_EXPLOSION_0);

    // Another one-shot asked for starts over.
    motor->PonAnimacionMotor(ANIM_EXPLOSION_1, -1);
    motor->GetPeticion().Aplica();
    EXPECT_EQ(s.GetAnimacionActual(comando), ANIM_EXPLOSION_1);
    EXPECT_FALSE(s.IsAnimacionTerminada(comando));
}

}  // namespace
