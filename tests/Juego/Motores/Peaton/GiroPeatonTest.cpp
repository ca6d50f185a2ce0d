// Turning in place, side-stepping and the mounted turns, through the real motor in a room.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "Juego/Motores/Peaton/PeatonEnSala.h"
#include "Juego/Navegacion/EstadosMovimiento.h"

namespace {

constexpr uint32_t Grados(double grados)
{
    return static_cast<uint32_t>(static_cast<int64_t>(grados * 4294967296.0 / 360.0));
}

class GiroPeatonTest : public prueba::PeatonEnSala {
protected:
    // Enters a state without handler of that activity, so the motor rests in the activity.
    void PonActividad(int32_t estadoDeLaActividad)
    {
        ASSERT_TRUE(motor.SetEstado(estadoDeLaActividad));
        ASSERT_TRUE(motor.SetEstado(EP_NORMAL));
    }
    // Ticks while the state lasts, at most `maximo`; how many ran.
    int32_t TicksEn(int32_t estadoPeaton, int32_t maximo)
    {
        int32_t n = 0;
        while (motor.GetEstadoPeaton() == estadoPeaton && n < maximo) {
            motor.InicioTick();
            ++n;
        }
        return n;
    }
};

TEST_F(GiroPeatonTest, ASideStepPicksItsSideArrivesNearAndEndsOnTheStepThatGoesAway)
{
    struct Caso {
        const char* que;
        double rumbo;  // degrees
        float dx, dy;  // the target from the character
        int32_t estadoMotor;  // after the request
        int32_t capa;  // layer-3 code asked for, 0 when none
        int32_t ticks;  // while side-stepping
        float xFinal, yFinal;
    };
    const Caso casos[] = {
        {"within 2 units", 0, 1.2f, 1.6f, MOV_TERMINADO, 0, 0, 100, 50},
        {"at exactly 2 units", 0, 0, -2.0f, MOV_TERMINADO, 0, 0, 100, 50},
        // 6 steps of 5 reach y = 80; the 7th would go away from it: it ends, still made.
        {"to the left facing +x", 0, 0, 30, MOV_EN_CURSO, 7, 7, 100, 85},
        {"to the right facing +x", 0, 0, -30, MOV_EN_CURSO, 6, 7, 100, 15},
        // Across the heading only: the part of the target ahead is not walked.
        {"to the left, partly ahead", 0, 10, 22, MOV_EN_CURSO, 7, 5, 100, 75},
        {"to the left facing +y", 90, -30, 0, MOV_EN_CURSO, 7, 7, 65, 50},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Prepara({});
        yo.SetAngulo(Grados(c.rumbo));
        motor.AndarDeLado(Vector3D{100 + c.dx, 50 + c.dy, 0}, 5.0f);
        EXPECT_EQ(motor.GetEstadoMotor(), c.estadoMotor);
        if (c.estadoMotor == MOV_TERMINADO) {
            EXPECT_EQ(motor.GetEstadoPeaton(), EP_FINALIZANDO);
        } else {
            EXPECT_EQ(motor.GetEstadoPeaton(), EP_ANDANDO_DE_LADO);
            EXPECT_EQ(motor.GetActividad(), ACT_DE_LADO);
            EXPECT_EQ(motor.GetPeticion().GetCapa2(), c.capa);
            EXPECT_EQ(motor.IsLadoIzquierdo(), c.capa == 7);
        }
        EXPECT_EQ(TicksEn(EP_ANDANDO_DE_LADO, 40), c.ticks);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_NEAR(yo.GetPosicion().x, c.xFinal, 1e-3);
        EXPECT_NEAR(yo.GetPosicion().y, c.yFinal, 1e-3);
        EXPECT_EQ(yo.GetAngulo(), Grados(c.rumbo)) << "the heading is kept";
    }
}

TEST_F(GiroPeatonTest, ASideStepIsRefusedOffFootOrOutOfFreeMovementAndBlockedByTheWall)
{
    struct Caso {
        const char* que;
        int32_t modoSuelo;
        int32_t estadoActividad;  // a state of the activity to rest in; EP_NORMAL keeps the free one
        float dy;
        int32_t estadoMotor;  // in the end
    };
    const Caso casos[] = {
        {"crouched", SUELO_AGACHADO, EP_NORMAL, 30, MOV_BLOQUEADO},
        {"swimming", SUELO_AGUA, EP_NORMAL, 30, MOV_BLOQUEADO},
        {"posted", SUELO_TIERRA, EP_APOSTADO, 30, MOV_BLOQUEADO},
        // The wall at y = 100 stops the step half-way: the move is given up there.
        {"into the wall", SUELO_TIERRA, EP_NORMAL, 80, MOV_BLOQUEADO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Prepara({});
        motor.SetModoSuelo(c.modoSuelo);
        PonActividad(c.estadoActividad);
        motor.AndarDeLado(Vector3D{100, 50 + c.dy, 0}, 5.0f);
        TicksEn(EP_ANDANDO_DE_LADO, 40);
        EXPECT_EQ(motor.GetEstadoMotor(), c.estadoMotor);
        EXPECT_NE(motor.GetEstadoPeaton(), EP_ANDANDO_DE_LADO);
        EXPECT_LE(yo.GetPosicion().y, 100.0f);
    }
    // Immobilised, the request changes nothing at all.
    Prepara({});
    motor.SetInmovilizado(true);
    motor.AndarDeLado(Vector3D{100, 80, 0}, 5.0f);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
    EXPECT_NE(motor.GetEstadoMotor(), MOV_BLOQUEADO);
}

TEST_F(GiroPeatonTest, GiraAAnguloTurnsAtItsStepAndArrivesWithinOneDegree)
{
    struct Caso {
        const char* que;
        uint32_t objetivo;
        int32_t preciso;
        int32_t estadoMotor;  // after the request
        uint32_t primerGiro;  // the heading after one tick
        int32_t ticks;
    };
    const Caso casos[] = {
        {"11930463 units off arrives", 11930463u, 0, MOV_TERMINADO, 0, 0},
        {"11930464 units off turns", 11930464u, 0, MOV_EN_CURSO, 11930464u, 1},
        {"11930463 units the other way", 0u - 11930463u, 0, MOV_TERMINADO, 0, 0},
        {"90 degrees, not precise (2)", Grados(90), 2, MOV_EN_CURSO, Grados(15), 6},
        {"90 degrees, not precise (0)", Grados(90), 0, MOV_EN_CURSO, Grados(15), 6},
        {"20 degrees, precise", Grados(20), 1, MOV_EN_CURSO, Grados(4), 5},
        {"45 degrees to the right", 0u - Grados(45), 0, MOV_EN_CURSO, 0u - Grados(15), 3},
        {"170 degrees the short way", 0u - Grados(170), 0, MOV_EN_CURSO, 0u - Grados(15), 12},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Prepara({});
        motor.SetCorriendo(true);
        motor.GiraHaciaConVelocidad(c.objetivo, static_cast<uint32_t>(c.preciso));
        EXPECT_EQ(motor.GetEstadoMotor(), c.estadoMotor);
        if (c.estadoMotor == MOV_TERMINADO) {
            EXPECT_EQ(motor.GetEstadoPeaton(), EP_FINALIZANDO);
            EXPECT_EQ(yo.GetAngulo(), 0u);
            continue;
        }
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_GIRANDO);
        EXPECT_FALSE(motor.IsCorriendoEnTierra()) << "the run flag is cleared";
        motor.InicioTick();
        EXPECT_EQ(yo.GetAngulo(), c.primerGiro);
        EXPECT_EQ(1 + TicksEn(EP_GIRANDO, 40), c.ticks);
        // On the target, or within the rounding of the degree steps short of it.
        EXPECT_LE(DiferenciaAngulos(yo.GetAngulo(), c.objetivo), 8u);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_EQ(motor.GetActividad(), ACT_LIBRE) << "the activity is kept";
    }
}

TEST_F(GiroPeatonTest, GiraAAnguloIsRefusedOutOfItsActivities)
{
    struct Caso {
        const char* que;
        int32_t estadoActividad;
        bool apuntando;
        int32_t estadoMotor;
    };
    const Caso casos[] = {
        {"posted", EP_APOSTADO, false, MOV_BLOQUEADO},
        {"on a pole", EP_PALO_QUIETO, false, MOV_BLOQUEADO},
        {"aiming from a pole", EP_PALO_QUIETO, true, MOV_EN_CURSO},
        {"mounted", EP_MONTADO_GIRANDO_A_ANGULO, false, MOV_EN_CURSO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Prepara({});
        PonActividad(c.estadoActividad);
        motor.SetApuntandoDesdePoste(c.apuntando);
        motor.GiraHaciaConVelocidad(Grados(90), 0);
        EXPECT_EQ(motor.GetEstadoMotor(), c.estadoMotor);
        EXPECT_EQ(motor.GetEstadoPeaton() == EP_GIRANDO, c.estadoMotor == MOV_EN_CURSO);
    }
}

TEST_F(GiroPeatonTest, MountedTurnsAccumulateTheirOffsetAndStopJustShort)
{
    Prepara({});
    PonActividad(EP_MONTADO_GIRANDO_A_ANGULO);
    ASSERT_EQ(motor.GetActividad(), ACT_MONTADO);
    uint32_t extra = 1;
    // 30 degrees at 15 a tick: two steps, on the target.
    motor.GiraEnHabitaculo(Grados(30), 0);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
    EXPECT_TRUE(motor.IsOrientandoseEnHabitaculo());
    EXPECT_EQ(motor.GetPasoGiroMontado(), int32_t(Grados(15)));
    EXPECT_EQ(TicksEn(EP_MONTADO_GIRANDO_A_ANGULO, 20), 2);
    EXPECT_EQ(*motor.GetAnguloExtra(&extra), Grados(15) * 2);
    EXPECT_EQ(yo.GetAngulo(), Grados(15) * 2);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_FALSE(motor.IsOrientandoseEnHabitaculo());
    // Back 18 degrees at 4 a tick: the offset is not reset, and the last step, which would pass
    // the target, stops 0.01 degree short of it.
    const uint32_t destino = Grados(15) * 2 - Grados(18);
    motor.GiraEnHabitaculo(destino, 1);
    EXPECT_EQ(motor.GetPasoGiroMontado(), -int32_t(Grados(4)));
    EXPECT_EQ(TicksEn(EP_MONTADO_GIRANDO_A_ANGULO, 20), 5);
    EXPECT_EQ(yo.GetAngulo(), destino + Grados(0.01));
    EXPECT_EQ(*motor.GetAnguloExtra(&extra), destino + Grados(0.01));
    // Any other mode keeps the step of 4; less than a step away arrives at once.
    motor.GiraEnHabitaculo(yo.GetAngulo() + Grados(3.9), 7);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_FINALIZANDO);
    EXPECT_EQ(motor.GetPasoGiro(), Grados(4));
    // Facing a point: re-aimed each tick; the offset keeps accumulating.
    ASSERT_TRUE(motor.SetEstado(EP_NORMAL));
    const uint32_t antes = *motor.GetAnguloExtra(&extra);
    const uint32_t rumboAntes = yo.GetAngulo();
    const Vector3D punto{100, 90, 0};
    motor.GiraHaciaPuntoMontado(&punto, 0);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_MONTADO_GIRANDO_A_PUNTO);
    TicksEn(EP_MONTADO_GIRANDO_A_PUNTO, 20);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_LT(DiferenciaAngulos(yo.GetAngulo(), Grados(90)), Grados(1));
    EXPECT_EQ(*motor.GetAnguloExtra(&extra) - antes, yo.GetAngulo() - rumboAntes);
    // Cleared only on request.
    motor.AnulaAnguloExtra();
    EXPECT_EQ(*motor.GetAnguloExtra(&extra), 0u);
}

TEST_F(GiroPeatonTest, MountedTurnsNeedTheMountedActivityAndAPoint)
{
    Prepara({});
    motor.GiraEnHabitaculo(Grados(90), 0);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO) << "on foot";
    PonActividad(EP_MONTADO_GIRANDO_A_ANGULO);
    motor.GiraHaciaPuntoMontado(nullptr, 0);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO) << "no point";
    PonActividad(EP_MONTADO_GIRANDO_A_ANGULO);
    motor.OrientaEnHabitaculo(nullptr, 0);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO) << "no object";
    // An object's position is the point faced.
    PonActividad(EP_MONTADO_GIRANDO_A_ANGULO);
    Bicho objeto;
    objeto.PonPosicion({100, 90, 0});
    motor.OrientaEnHabitaculo(&objeto, 0);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_MONTADO_GIRANDO_A_PUNTO);
    TicksEn(EP_MONTADO_GIRANDO_A_PUNTO, 20);
    EXPECT_LT(DiferenciaAngulos(yo.GetAngulo(), Grados(90)), Grados(1));
}

}  // namespace
