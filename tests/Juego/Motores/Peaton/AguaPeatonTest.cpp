// Falling into water and floating, in the demo world: a fall from the dive height up into water
// with a dive scene goes under (into that scene), a lower one or one into water without a dive
// scene swims at the surface; the dive speed a fall hands on is held to 35; swimming at once at
// the target splashes only when asked; a body dying on water of any depth floats, on dry floor
// only its model mode changes; the game's death services reach the motor.
#include <gtest/gtest.h>

#include <cmath>

#include "Juego/Bichos/ServiciosMuerte.h"
#include "Juego/Motores/Peaton/AguaMotorDemo.h"

namespace {

class AguaPeaton : public prueba::AguaMotorDemo {};

TEST_F(AguaPeaton, AFallFromTheDiveHeightGoesUnderALowerOneSwims)
{
    struct Caso {
        const char* que;
        float caida;
        int32_t escenaBuceo;
        bool sumergir;  // the fall asked to stay under
        bool bajo;  // goes under
    };
    const Caso casos[] = {
        {"exactly the dive height", prueba::DISTANCIA_SUMERGIRSE, escenaBuceo, false, true},
        {"exactly the dive height, staying under", prueba::DISTANCIA_SUMERGIRSE, escenaBuceo, true, true},
        {"one unit less", prueba::DISTANCIA_SUMERGIRSE - 1.0f, escenaBuceo, false, false},
        {"high, but no dive scene", 3.0f * prueba::DISTANCIA_SUMERGIRSE, -1, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        cara.escena = c.escenaBuceo;
        PoligonoMapa* estanque = Suelo(ESTANQUE_X, ESTANQUE_Y, 4);
        ASSERT_NE(estanque, nullptr);
        Pon(estanque, ESTANQUE_X, ESTANQUE_Y);
        const float z = comando->GetPosicion().z;
        // A placement high above the water falls from there; the fall ends at the surface.
        const Vector3D arriba{ESTANQUE_X, ESTANQUE_Y, z + c.caida};
        ASSERT_TRUE(motor->IrAPosicionEscenario(estanque, &arriba, 0, false, 0));
        ASSERT_EQ(motor->GetEstadoPeaton(), EP_CAYENDO);
        comando->SetPosicion({ESTANQUE_X, ESTANQUE_Y, z}, estanque, 0);
        motor->SetBloqueo(true);
        const int32_t antes = Chapoteos();
        motor->CaeAlAgua(c.sumergir);
        EXPECT_EQ(Chapoteos(), antes + 1) << "every fall into water splashes";
        EXPECT_FALSE(motor->IsBloqueado());
        if (c.bajo) {
            EXPECT_EQ(comando->GetEscenario(), escenaBuceo);
            EXPECT_EQ(comando->GetEstadoFisico(), FST_BUCEANDO);
            EXPECT_EQ(motor->GetActividad(), ACT_BUCEO);
            EXPECT_EQ(motor->GetEstadoPeaton(), c.sumergir ? EP_BUCEANDO : EP_BUCEO_PARANDO);
            if (c.sumergir) EXPECT_EQ(motor->GetEstadoMotor(), MOV_TERMINADO);
            EXPECT_TRUE(motor->IsMarcaInterfazPendiente());
            EXPECT_EQ(motor->IsEntrarAlEmerger(), !c.sumergir) << "a dive not asked for comes back up";
            EXPECT_EQ(motor->GetReglaSuelo(), REGLA_BUCEANDO);
        } else {
            EXPECT_EQ(comando->GetEscenario(), 0);
            EXPECT_EQ(comando->GetEstadoFisico(), FST_NADANDO);
            EXPECT_EQ(motor->GetActividad(), ACT_LIBRE);
            EXPECT_EQ(motor->GetModoSuelo(), SUELO_AGUA);
            EXPECT_EQ(motor->GetEstadoPeaton(), EP_FINALIZANDO);
            EXPECT_EQ(motor->GetEstadoMotor(), MOV_TERMINADO);
            EXPECT_EQ(motor->GetReglaSuelo(), REGLA_NADANDO);
        }
    }
}

// The fall's vertical speed times 1.5, held to 35 either way; a falling dive that did not go head
// first points the body up.
TEST_F(AguaPeaton, TheDiveSpeedHandedOnIsHeldTo35)
{
    struct Caso {
        float caida;
        float entregada;
    };
    for (const Caso c : {Caso{-30.0f, -35.0f}, Caso{-20.0f, -30.0f}, Caso{-1.0f, -1.5f}, Caso{0.0f, 0.0f}}) {
        SCOPED_TRACE(c.caida);
        PoligonoMapa* estanque = Suelo(ESTANQUE_X, ESTANQUE_Y, 4);
        ASSERT_NE(estanque, nullptr);
        Pon(estanque, ESTANQUE_X, ESTANQUE_Y);
        const float z = comando->GetPosicion().z;
        const Vector3D arriba{ESTANQUE_X, ESTANQUE_Y, z + 300.0f};
        ASSERT_TRUE(motor->IrAPosicionEscenario(estanque, &arriba, 0, false, 0));
        comando->SetPosicion({ESTANQUE_X, ESTANQUE_Y, z}, estanque, 0);
        motor->SetVelocidadVertical(c.caida);
        motor->CaeAlAgua(false);
        ASSERT_EQ(motor->GetEstadoPeaton(), EP_BUCEO_PARANDO);
        EXPECT_FLOAT_EQ(motor->GetVelocidadVertical(), c.entregada);
        if (c.entregada < 0.0f) EXPECT_FLOAT_EQ(motor->GetInclinacionBuceo(), 1.5706218f);
    }
}

// Swimming at once at the target: on its polygon's surface, arrived; the splash only when asked.
TEST_F(AguaPeaton, PuttingTheSwimmerAtItsTargetSplashesOnlyWhenAsked)
{
    for (const int32_t salpica : {0, 1}) {
        SCOPED_TRACE(salpica);
        PoligonoMapa* rio = Suelo(RIO_X, RIO_Y, 2);
        ASSERT_NE(rio, nullptr);
        Pon(rio, RIO_X, RIO_Y);
        Desplazamiento* destino = motor->GetDesplazamiento();
        destino->destino = Vector3D{RIO_X + 10.0f, RIO_Y, 500.0f};
        destino->poligono = rio;
        destino->angulo = 0x40000000u;
        const int32_t antes = Chapoteos();
        EXPECT_EQ(motor->PonEnSuelo(salpica), 0);
        EXPECT_EQ(Chapoteos(), antes + salpica);
        EXPECT_EQ(comando->GetPoligono(), rio);
        EXPECT_FLOAT_EQ(comando->GetPosicion().x, RIO_X + 10.0f);
        EXPECT_FLOAT_EQ(comando->GetPosicion().z, rio->GetAlturaEn(RIO_X + 10.0f, RIO_Y));
        EXPECT_EQ(comando->GetAngulo(), 0x40000000u);
        EXPECT_EQ(comando->GetEstadoFisico(), FST_NADANDO);
        EXPECT_EQ(motor->GetEstadoPeaton(), EP_FINALIZANDO);
        EXPECT_EQ(motor->GetEstadoMotor(), MOV_TERMINADO);
    }
}

// A body dying on water of any depth floats, immobilised; on dry floor only the model mode changes.
// The game's death services reach the motor's answer.
TEST_F(AguaPeaton, ABodyDyingOnWaterFloats)
{
    struct Caso {
        const char* que;
        float x, y;
        int32_t terreno;
        bool flota;
    };
    const Caso casos[] = {
        {"the meadow", 300.0f, 400.0f, 0, false},
        {"the shallow ford", VADO_X, VADO_Y, 3, true},
        {"the river", RIO_X, RIO_Y, 2, true},
        {"deep water of the pond", ESTANQUE_X, ESTANQUE_Y, 4, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // The body of the case before brought back to life.
        if (motor->IsInmovilizado()) motor->Desinmoviliza();
        PoligonoMapa* p = Suelo(c.x, c.y, c.terreno);
        ASSERT_NE(p, nullptr);
        Pon(p, c.x, c.y);
        const int32_t estadoAntes = motor->GetEstadoPeaton();
        GetServiciosMuerte().MuereEnAgua(comando);
        EXPECT_EQ(motor->IsInmovilizado(), c.flota);
        EXPECT_EQ(motor->GetEstadoPeaton(), c.flota ? EP_MUERTO_AGUA : estadoAntes);
        if (!c.flota) EXPECT_FLOAT_EQ(motor->GetEscalaAgua(), 0.0f);
        if (c.flota) EXPECT_FLOAT_EQ(motor->GetEscalaAgua(), 1.0f);
        EXPECT_EQ(motor->IsCuerpoEnAguaProfunda(), c.terreno == 4);
        EXPECT_FALSE(motor->IsFinPendiente());
        if (c.flota) EXPECT_EQ(motor->GetVelocidadGiro(), 2 * GRADO_BINARIO);
    }
}

}  // namespace
