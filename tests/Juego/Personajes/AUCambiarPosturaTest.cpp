// The posture action: on the demo world's commando (see AndantePrueba.h) a crouch order plays the
// change through the movement manager, a second posture order meanwhile is ignored, a go-to order
// ends the change with the posture set at once, and a teleport leaves it running; a crouched
// character asked to crouch again changes nothing but the target and the mark; and where the
// motor refuses standing, a stand-up order leaves the character crouched.
#include <gtest/gtest.h>

#include "AndantePrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Personajes/AUCambiarPostura.h"
#include "Juego/Personajes/AUGoTo.h"
#include "comun/EscenaDemo.h"

namespace {

using prueba::Andante;
using prueba::OrdenDe;
using prueba::OrdenIrA;

class AUCambiarPosturaDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        comando = escena.GetMundo().BuscaBicho("Comando");
        ASSERT_NE(comando, nullptr);
        andante = std::make_unique<Andante>(escena, comando);
        ASSERT_TRUE(andante->listo);
    }
    void TearDown() override { andante.reset(); }
    int32_t Logico() const { return comando->GetEstadoLogico()->GetEstado(); }
    bool Marca() const { return comando->IsEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO); }

    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    std::unique_ptr<Andante> andante;
};

TEST_F(AUCambiarPosturaDemo, ACrouchOrderPlaysTheChangeAndAnotherIsANoOp)
{
    AUCambiarPostura& postura = *andante->postura;
    andante->Ordena(OrdenDe(V_AGACHATE));
    EXPECT_EQ(postura.GetEstado(), AUCambiarPostura::POSTURA_CAMBIANDO);
    EXPECT_EQ(postura.GetObjetivo(), EL_AGACHADO);
    EXPECT_TRUE(Marca());
    // A second posture order during the change is taken and ignored.
    andante->Ordena(OrdenDe(V_LEVANTATE));
    EXPECT_EQ(postura.GetObjetivo(), EL_AGACHADO);
    EXPECT_LT(andante->TickHastaFin(200), 200);
    EXPECT_EQ(postura.GetEstado(), AUCambiarPostura::POSTURA_QUIETA);
    EXPECT_EQ(Logico(), EL_AGACHADO);
    EXPECT_EQ(comando->GetEstadoFisico(), FST_AGACHADO);
    ParametrosPersonaje registro;
    postura.EntregaResultado(&registro);
    EXPECT_NE(registro.accionesPosibles5 & AUCambiarPostura::BIT_POSTURA, 0u);

    // Crouched already: nothing starts; the target and the mark are set again.
    comando->QuitaEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO);
    andante->Ordena(OrdenDe(V_AGACHATE));
    EXPECT_EQ(postura.GetEstado(), AUCambiarPostura::POSTURA_QUIETA);
    EXPECT_EQ(andante->compor.GetAccionActual() && andante->compor.GetAccionActual()->IsActiva(), false);
    EXPECT_TRUE(Marca());
    EXPECT_EQ(Logico(), EL_AGACHADO);

    // The toggle stands him up.
    andante->Ordena(OrdenDe(V_AGACHA_LEVANTA));
    EXPECT_EQ(postura.GetObjetivo(), EL_NORMAL);
    EXPECT_FALSE(Marca());
    andante->TickHastaFin(200);
    EXPECT_EQ(Logico(), EL_NORMAL);
}

// A go-to order ends the change (the action may be cancelled) and the posture asked for is set at
// once; a teleport leaves the change running.
TEST_F(AUCambiarPosturaDemo, AGoToEndsTheChangeATeleportDoesNot)
{
    AUCambiarPostura& postura = *andante->postura;
    andante->Ordena(OrdenDe(V_AGACHATE));
    ASSERT_EQ(postura.GetEstado(), AUCambiarPostura::POSTURA_CAMBIANDO);
    const float x = comando->GetPosicion().x;
    Orden teleporte = OrdenDe(V_TELETRANSPORTATE_A_PUNTO);
    teleporte.Get<ParametrosPunto>()->pos =
        OrdenIrA(comando, x + 20.0f, comando->GetPosicion().y).Get<ParametrosPunto>()->pos;
    andante->Ordena(teleporte);
    EXPECT_NEAR(comando->GetPosicion().x, x + 20.0f, 0.01f);
    EXPECT_EQ(postura.GetEstado(), AUCambiarPostura::POSTURA_CAMBIANDO) << "the teleport left it running";
    EXPECT_EQ(andante->compor.GetAccionActual(), &postura);

    andante->Ordena(OrdenIrA(comando, 1530.0f, 1200.0f));
    EXPECT_EQ(postura.GetEstado(), AUCambiarPostura::POSTURA_QUIETA);
    EXPECT_EQ(Logico(), EL_AGACHADO) << "the posture asked for is set at once";
    EXPECT_EQ(andante->compor.GetAccionActual(), andante->irA);
    EXPECT_EQ(andante->irA->GetEstado(), AUGoTo::GOTO_ANDANDO);
}

// Where the motor refuses standing, a stand-up order is taken and leaves the character crouched.
TEST(AUCambiarPostura, StandingUpWhereTheMotorRefusesLeavesTheCharacterCrouched)
{
    Bicho b;
    Motor sinSitio;  // the base motor never lets a character stand
    b.SetMotor(&sinSitio);
    b.SetEstadoFisico(FST_AGACHADO);
    b.PonEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO);
    prueba::ComporPrueba compor(&b);
    auto* postura = new AUCambiarPostura;
    ASSERT_EQ(postura->Configura(nullptr), 0);
    ASSERT_EQ(postura->Engancha(&b, &compor), 0);
    compor.acciones.Anade(postura);
    Orden levantate = OrdenDe(V_LEVANTATE);
    EXPECT_TRUE(postura->ProcesaOrden(&levantate));
    EXPECT_EQ(postura->GetEstado(), AUCambiarPostura::POSTURA_QUIETA);
    EXPECT_TRUE(b.IsEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO));
    EXPECT_EQ(b.GetEstadoFisico(), FST_AGACHADO);
    b.SetMotor(nullptr);
}

}  // namespace
