// The springboard jump (heading tolerance taken round the circle, an arc that goes through
// whatever is in its way) and the parachute descent (500 units at 5.5 a tick, landing on floor or
// into water), in a room 200 by 100.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "PeatonEnSala.h"
#include "base/AngulosBinarios.h"

namespace {

uint32_t Rumbo(double grados) { return static_cast<uint32_t>(static_cast<int32_t>(grados / 360.0 * 4294967296.0)); }

// A motor for which every step runs into something.
class MotorBloqueado : public MotorPeaton {
public:
    bool HayObstaculoEnDestino(Desplazamiento*) override { return true; }
};

class TrampolinPeaton : public prueba::PeatonEnSala {
protected:
    void Trampolin(double grados)
    {
        direccion = Rumbo(grados);
        trampolin.PonTipoCompor(TPB_TRAMPOLIN);
        trampolin.SetDatosTipo(&direccion);
    }
    uint32_t direccion = 0;
    Bicho trampolin;
};

const std::vector<std::string> kAnimaciones = {"SAL_MURO_POR_VALLA", "CAIDA_DE_CABEZA", "SALTO_BARANDA_T4"};

TEST_F(TrampolinPeaton, TheHeadingMustBeWithinFiveDegreesOfTheSpringboardRoundTheCircle)
{
    struct Caso {
        double rumbo, direccion;
        bool acepta;
    };
    const Caso casos[] = {
        {179.0, -179.0, true}, {-179.0, 179.0, true}, {0.0, 4.9, true},     {10.0, 5.5, true},
        {0.0, 5.1, false},     {0.0, -5.1, false},    {90.0, -90.0, false}, {178.0, -176.0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.rumbo) + " against " + std::to_string(c.direccion));
        Prepara(kAnimaciones);
        yo.SetAngulo(Rumbo(c.rumbo));
        Trampolin(c.direccion);
        motor.SaltaMuroPorValla(&trampolin);
        EXPECT_EQ(motor.GetEstadoPeaton() == EP_SALTANDO_TRAMPOLIN, c.acepta);
        EXPECT_EQ(motor.GetEstadoMotor(), c.acepta ? MOV_EN_CURSO : MOV_BLOQUEADO);
        if (c.acepta) EXPECT_EQ(yo.GetEstadoFisico(), FST_SALTANDO_VALLA);
    }
}

TEST_F(TrampolinPeaton, OnlyASpringboardThatPublishesItsDirectionIsJumpedFrom)
{
    Prepara(kAnimaciones);
    trampolin.PonTipoCompor(TPB_VALLA);
    trampolin.SetDatosTipo(&direccion);
    motor.SaltaMuroPorValla(&trampolin);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    Prepara(kAnimaciones);
    trampolin.PonTipoCompor(TPB_TRAMPOLIN);
    trampolin.SetDatosTipo(nullptr);
    motor.SaltaMuroPorValla(&trampolin);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    Prepara(kAnimaciones);
    motor.SaltaMuroPorValla(nullptr);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
}

// The arc covers 70 forward and peaks 60 above the take-off in the animation's frames, then the
// fall goes on head first; every step of it meeting an obstacle changes nothing.
TEST_F(TrampolinPeaton, TheArcGoesSeventyForwardThroughObstaclesAndEndsInAHeadFirstFall)
{
    for (const bool bloqueado : {false, true}) {
        SCOPED_TRACE(bloqueado ? "blocked" : "free");
        MotorBloqueado otro;
        MotorPeaton& m = bloqueado ? otro : motor;
        Prepara(kAnimaciones, 40.0f);
        if (bloqueado) {
            ASSERT_EQ(otro.Configura(fichero.GetRaiz(), &yo), 0);
            otro.Recoloca();
        }
        Trampolin(0.0);
        m.SaltaMuroPorValla(&trampolin);
        ASSERT_EQ(m.GetEstadoPeaton(), EP_SALTANDO_TRAMPOLIN);
        const int32_t n = yo.GetFramesAnimacion(ANIM_SAL_MURO_POR_VALLA);
        ASSERT_GT(n, 2);
        float cima = 0.0f;
        for (int32_t i = 0; i < n; ++i) {
            ASSERT_EQ(m.GetEstadoPeaton(), EP_SALTANDO_TRAMPOLIN) << "tick " << i;
            m.InicioTick();
            cima = std::max(cima, yo.GetPosicion().z);
        }
        EXPECT_EQ(m.GetEstadoPeaton(), EP_CAYENDO_DE_CABEZA);
        EXPECT_TRUE(m.IsCaidaDeCabeza());
        EXPECT_NEAR(yo.GetPosicion().x, 110.0f, 0.01f);
        EXPECT_NEAR(yo.GetPosicion().z, -20.0f, 0.01f);
        EXPECT_LE(cima, 60.0f + 0.01f);
        EXPECT_GT(cima, 40.0f);
        if (bloqueado) yo.SetMotor(nullptr);
    }
}

// From 500 above a floor at height 0 the parachutist sinks 5.5 a tick and meets the floor on
// the 91st tick: on dry floor it lands, on water it falls in and swims.
TEST_F(TrampolinPeaton, ADescentFromFiveHundredTouchesDownOnTheNinetyFirstTick)
{
    for (const bool agua : {false, true}) {
        SCOPED_TRACE(agua ? "water" : "floor");
        Prepara(kAnimaciones);
        sala->tipoTerreno = agua ? TERRENO_AGUA : TERRENO_TIERRA;
        yo.SetMotor(&motor);
        ASSERT_TRUE(motor.SaltaEnParacaidas(Vector3D{100.0f, 50.0f, 0.0f}, sala));
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_PARACAIDAS);
        EXPECT_EQ(yo.GetEstadoFisico(), FST_EN_PARACAIDAS);
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, 500.0f);
        for (int32_t i = 1; i <= 90; ++i) motor.InicioTick();
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_PARACAIDAS);
        EXPECT_NEAR(yo.GetPosicion().z, 5.0f, 0.01f);
        motor.InicioTick();
        EXPECT_FLOAT_EQ(yo.GetPosicion().z, 0.0f);
        EXPECT_FLOAT_EQ(yo.GetPosicion().x, 100.0f);
        if (agua) {
            EXPECT_EQ(motor.GetModoSuelo(), SUELO_AGUA);
            EXPECT_EQ(yo.GetEstadoFisico(), FST_NADANDO);
        } else {
            EXPECT_EQ(motor.GetEstadoPeaton(), EP_ATERRIZANDO);
            EXPECT_EQ(motor.GetPeticion().GetUltimaUnaVez(), ANIM_SALTO_BARANDA_T4);
        }
        yo.SetMotor(nullptr);
        sala->tipoTerreno = TERRENO_TIERRA;
    }
}

TEST_F(TrampolinPeaton, ADescentNeedsAWalkablePolygon)
{
    Prepara(kAnimaciones);
    EXPECT_FALSE(motor.SaltaEnParacaidas(Vector3D{100.0f, 50.0f, 0.0f}, nullptr));
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    sala->flags &= ~POLIGONO_TRANSITABLE;
    EXPECT_FALSE(motor.SaltaEnParacaidas(Vector3D{100.0f, 50.0f, 0.0f}, sala));
    sala->flags |= POLIGONO_TRANSITABLE;
    EXPECT_FLOAT_EQ(yo.GetPosicion().z, 0.0f);
}

}  // namespace
