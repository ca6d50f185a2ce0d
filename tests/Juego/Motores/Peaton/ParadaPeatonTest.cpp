// Stopping a pedestrian: the running stop and the swimmer's glide, the plain stop, pausing and
// resuming a move, freezing and releasing.
#include <gtest/gtest.h>

#include <cmath>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Motores/Peaton/PeatonEnSala.h"
#include "Juego/Navegacion/EstadosMovimiento.h"

namespace {

class ParadaPeatonTest : public prueba::PeatonEnSala {};

TEST_F(ParadaPeatonTest, FrenaRunsToAStopOnlyWhenFastEnough)
{
    struct Caso {
        const char* que;
        float x;  // where it starts
        float rapidez;
        bool corre;
        bool conFrenada;  // "CORRER_FRENADA" in its set
        int32_t variacion;
        int32_t modoSuelo;
        int32_t estadoMotor;
        int32_t estadoPeaton;
        float xFinal;  // where the stop ends
    };
    const Caso casos[] = {
        {"a runner at 5.5", 100, 5.5f, true, true, 0, SUELO_TIERRA, MOV_EN_CURSO, EP_FRENANDO, 155.0f},
        {"a runner at 5.4", 100, 5.4f, true, true, 0, SUELO_TIERRA, MOV_TERMINADO, EP_NORMAL, 100.0f},
        {"a runner near the wall", 170, 6.0f, true, true, 0, SUELO_TIERRA, MOV_EN_CURSO, EP_FRENANDO, 200.0f},
        {"a walker at 5.5", 100, 5.5f, false, true, 0, SUELO_TIERRA, MOV_TERMINADO, EP_NORMAL, 100.0f},
        {"without the animation", 100, 5.5f, true, false, 0, SUELO_TIERRA, MOV_TERMINADO, EP_NORMAL, 100.0f},
        {"another walk variation", 100, 5.5f, true, true, 1, SUELO_TIERRA, MOV_TERMINADO, EP_NORMAL, 100.0f},
        {"a swimmer at 3", 100, 3.0f, false, false, 0, SUELO_AGUA, MOV_EN_CURSO, EP_FRENADO, 137.2f},
        {"a swimmer at 2.9", 100, 2.9f, false, false, 0, SUELO_AGUA, MOV_TERMINADO, EP_NORMAL, 100.0f},
        {"crouched", 100, 6.0f, true, true, 0, SUELO_AGACHADO, MOV_TERMINADO, EP_NORMAL, 100.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        if (c.conFrenada) {
            Prepara({"CORRER_FRENADA"}, c.x);
        } else {
            Prepara({}, c.x);
        }
        motor.SetTipoMarcha(static_cast<uint32_t>(c.variacion));
        motor.SetModoSuelo(c.modoSuelo);
        Lanza(c.rapidez, c.corre);
        motor.Frena();
        EXPECT_EQ(motor.GetEstadoMotor(), c.estadoMotor);
        EXPECT_EQ(motor.GetEstadoPeaton(), c.estadoPeaton);
        if (c.estadoMotor == MOV_EN_CURSO) {
            EXPECT_NEAR(motor.GetPuntoParada().x, c.xFinal, 0.25f);
            EXPECT_LE(motor.GetPuntoParada().x, 200.0f) << "clipped at the wall";
            EXPECT_FLOAT_EQ(motor.GetPuntoParada().y, 50.0f);
            EXPECT_EQ(motor.GetPoligonoParada(), sala);
            EXPECT_EQ(motor.GetCuentaFrenada(), 20);
            EXPECT_FLOAT_EQ(motor.GetDireccionFrenada().x, 1.0f);
        }
        if (c.estadoPeaton == EP_FRENANDO) {
            EXPECT_FLOAT_EQ(motor.GetVectorVelocidad()->x, 4.27f) << "the slide starts at 4.27 a tick";
            EXPECT_TRUE(motor.GetPeticion().IsUnaVezPendiente());
            EXPECT_EQ(motor.GetPeticion().GetUnaVez(), ANIM_CORRER_FRENADA);
            EXPECT_EQ(motor.GetAnimacionActual(), ANIM_CORRER_FRENADA) << "the motor's own one-shot";
        }
        if (c.estadoPeaton == EP_FRENADO) {
            EXPECT_FLOAT_EQ(motor.GetDesplazamiento()->dx, 3.0f) << "the glide is 3 a tick";
            EXPECT_FLOAT_EQ(motor.GetDesplazamiento()->dy, 0.0f);
        }
    }
}

TEST_F(ParadaPeatonTest, FrenaOutsideFreeMovementOrWithABrakeDecidedDoesNotSlide)
{
    Prepara({"CORRER_FRENADA"});
    Lanza(6.0f, true);
    ASSERT_TRUE(motor.SetEstado(EP_MONTADO_GIRANDO_A_PUNTO));
    motor.Frena();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_MONTADO_GIRANDO_A_PUNTO) << "mounted: nothing";
    // Facing away from the target heading by 30 degrees or more: a plain stop.
    ASSERT_TRUE(motor.SetEstado(EP_ANDANDO_A_PUNTO));
    motor.SetAnguloDestino(30 * GRADO_BINARIO);
    motor.Frena();
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_NE(motor.GetEstadoPeaton(), EP_FRENANDO);
}

TEST_F(ParadaPeatonTest, TheRunningStopTestsTheStepAndItsPolygon)
{
    Prepara({"CORRER_FRENADA"});
    Lanza(6.0f, true);
    Desplazamiento paso;
    paso.angulo = 0;
    paso.destino = {100, 50, 0};
    paso.poligono = sala;
    paso.dx = 5.5f;
    EXPECT_TRUE(motor.IsFrenadaPosible(paso));
    paso.poligono = nullptr;
    EXPECT_FALSE(motor.IsFrenadaPosible(paso)) << "no polygon";
    paso.poligono = sala;
    sala->flags |= 0x200;
    EXPECT_FALSE(motor.IsFrenadaPosible(paso)) << "a polygon that forbids it";
    sala->flags &= ~0x200u;
    paso.angulo = 29 * GRADO_BINARIO;
    EXPECT_TRUE(motor.IsFrenadaPosible(paso));
    paso.angulo = 31 * GRADO_BINARIO;
    EXPECT_FALSE(motor.IsFrenadaPosible(paso)) << "off the target heading";
}

TEST_F(ParadaPeatonTest, PauseAndResumeMidWalkGoesOnWithTheWalk)
{
    Prepara({});
    ASSERT_TRUE(motor.SetEstado(EP_ANDANDO_A_PUNTO));
    ASSERT_NE(motor.GetFlags() & PEATON_CON_PASO, 0u);
    motor.Pausa();
    EXPECT_TRUE(motor.IsPausado());
    EXPECT_EQ(motor.GetFlags() & PEATON_CON_PASO, 0u) << "a paused walk runs no handler";
    EXPECT_FALSE(motor.IsMovimientoLibre());
    EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
    // A second pause keeps the first state.
    motor.Pausa();
    motor.Reanuda();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_ANDANDO_A_PUNTO);
    EXPECT_NE(motor.GetFlags() & PEATON_CON_PASO, 0u) << "the resumed walk runs its handler again";
    EXPECT_TRUE(motor.IsMovimientoLibre());
    EXPECT_EQ(motor.GetActividad(), ACT_LIBRE);
    // Resuming outside a pause does nothing.
    motor.Reanuda();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_ANDANDO_A_PUNTO);
}

TEST_F(ParadaPeatonTest, AResumedMoveRunsItsHandlerAgainInTheTick)
{
    // A posture change counting its animation down: paused it waits, resumed it goes on and ends.
    Prepara({"CORRER_FRENADA"});
    ASSERT_TRUE(motor.SetEstado(EP_CAMBIANDO_POSTURA));
    motor.PonAnimacionMotor(ANIM_CORRER_FRENADA, 3);
    motor.Pausa();
    for (int32_t i = 0; i < 5; ++i) motor.InicioTick();
    EXPECT_EQ(motor.GetCuentaAnimacion(), 3);
    EXPECT_TRUE(motor.IsPausado());
    motor.Reanuda();
    motor.InicioTick();
    EXPECT_EQ(motor.GetCuentaAnimacion(), 2);
    motor.InicioTick();
    motor.InicioTick();
    EXPECT_EQ(motor.GetCuentaAnimacion(), 0);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO) << "the change ended";
}

TEST_F(ParadaPeatonTest, NoPauseInTheAirAndNoResumeWhileFrozen)
{
    Prepara({});
    ASSERT_TRUE(motor.SetEstado(EP_SALTANDO_BARANDA));
    ASSERT_EQ(motor.GetActividad(), ACT_AIRE);
    motor.Pausa();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_SALTANDO_BARANDA);
    ASSERT_TRUE(motor.SetEstado(EP_ANDANDO_A_PUNTO));
    motor.Pausa();
    motor.SetInmovilizado(true);
    motor.Reanuda();
    EXPECT_TRUE(motor.IsPausado());
}

TEST_F(ParadaPeatonTest, FreezingByActivity)
{
    struct Caso {
        const char* que;
        int32_t estado;
        int32_t estadoPeaton;
        int32_t estadoMotor;
        bool fijo;
        bool caido;  // the motor's fallen bit
    };
    const Caso casos[] = {
        {"mounted", EP_MONTADO_GIRANDO_A_PUNTO, EP_MUERTO, MOV_TERMINADO, true, true},
        {"in the air", EP_SALTANDO_BARANDA, EP_SALTANDO_BARANDA, MOV_EN_CURSO, false, true},
        {"walking", EP_ANDANDO_A_PUNTO, EP_FRENANDO, MOV_EN_CURSO, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        motor.SetInmovilizado(false);
        Prepara({"CORRER_FRENADA"});
        Lanza(5.0f, true);
        ASSERT_TRUE(motor.SetEstado(c.estado));
        motor.Inmoviliza();
        EXPECT_TRUE(motor.IsInmovilizado());
        EXPECT_EQ(motor.GetEstadoPeaton(), c.estadoPeaton);
        EXPECT_EQ(motor.GetEstadoMotor(), c.estadoMotor);
        EXPECT_EQ(motor.IsMuerteEnSitio(), c.fijo);
        EXPECT_EQ((motor.GetFlags() & PEATON_CAIDO) != 0, c.caido);
        EXPECT_FALSE(motor.GetPeticion().IsUnaVezPendiente()) << "no braking animation once frozen";
        // While frozen the stops do nothing.
        const int32_t estado = motor.GetEstadoPeaton();
        motor.Para();
        motor.Frena();
        motor.Pausa();
        motor.Detiene();
        EXPECT_EQ(motor.GetEstadoPeaton(), estado);
        EXPECT_EQ(motor.GetEstadoMotor(), c.estadoMotor);
    }
}

TEST_F(ParadaPeatonTest, AFrozenRunnerSlidesOnAndStopsWhereTheSlideEnds)
{
    // A stop point left over from an earlier brake must not pull the slide back to it.
    Prepara({"CORRER_FRENADA"}, 120.0f);
    Lanza(5.5f, true);
    motor.Frena();
    ASSERT_GT(motor.GetPuntoParada().x, 170.0f);
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_FRENANDO);
    motor.Detiene();
    yo.PonPosicion({20.0f, 50.0f, 0.0f});
    Lanza(5.0f, true);
    ASSERT_TRUE(motor.SetEstado(EP_ANDANDO_A_PUNTO));
    motor.Inmoviliza();
    ASSERT_EQ(motor.GetEstadoPeaton(), EP_FRENANDO);
    float antes = yo.GetPosicion().x;
    for (int32_t t = 0; t < 40 && motor.GetEstadoMotor() == MOV_EN_CURSO; ++t) {
        motor.InicioTick();
        EXPECT_GE(yo.GetPosicion().x, antes) << "tick " << t << ": the slide only goes forward";
        antes = yo.GetPosicion().x;
    }
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_NEAR(yo.GetPosicion().x, 20.0f + 4.27f * 20 - 0.16f * 190, 1.0f) << "twenty ticks of the slowing slide";
    EXPECT_FLOAT_EQ(yo.GetPosicion().y, 50.0f);
}

TEST_F(ParadaPeatonTest, ACharacterRidingABalloonFallsFrozenForGood)
{
    Prepara({});
    Bicho globo;
    globo.PonTipoCompor(114);
    yo.PonPortador(&globo);
    motor.Inmoviliza();
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_CADAVER_CAYENDO);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_TRUE(motor.IsMuerteEnSitio());
    yo.PonPortador(nullptr);
}

TEST_F(ParadaPeatonTest, ReleasingRestsAFrozenCharacterAndRefusesAFreeOne)
{
    Prepara({});
    motor.Desinmoviliza();
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO) << "not frozen: a refusal";
    motor.Inmoviliza();
    motor.SetVelocidad(3.0f);
    motor.Desinmoviliza();
    EXPECT_FALSE(motor.IsInmovilizado());
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
    EXPECT_FLOAT_EQ(motor.GetVelocidad(), 0.0f);
    EXPECT_EQ(motor.GetFlags() & PEATON_CAIDO, 0u);
}

TEST_F(ParadaPeatonTest, StopNowAndClearTheMotion)
{
    Prepara({});
    ASSERT_TRUE(motor.SetEstado(EP_ANDANDO_A_PUNTO));
    motor.Para();
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    Lanza(4.0f, true);
    motor.SetVelocidad(4.0f);
    ASSERT_TRUE(motor.SetEstado(EP_ANDANDO_A_PUNTO));
    motor.Detiene();
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_PARADO);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
    EXPECT_FLOAT_EQ(motor.GetVelocidad(), 0.0f);
    EXPECT_FLOAT_EQ(motor.GetVectorVelocidad()->x, 0.0f);
    // Direct control ends, and answers whether it was on.
    EXPECT_FALSE(motor.TerminaControlManual());
    ASSERT_TRUE(motor.EmpiezaControlManual());
    EXPECT_TRUE(motor.TerminaControlManual());
    EXPECT_EQ(motor.GetFlags() & MOTOR_CONTROL_MANUAL, 0u);
}

}  // namespace
