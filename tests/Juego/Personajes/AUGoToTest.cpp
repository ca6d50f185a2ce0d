// The walking action on the demo world's commando, driven by a behaviour of the test's own (see
// AndantePrueba.h): orders that cannot be walked are refused and end a walk in progress, a walk
// onto a scene-transfer polygon carries him into the linked scene, a stop order winds the walk
// down standing and ends it at once crouched, a crouched character asked to run walks crouched,
// and pad orders replace a walk and end when they stop coming.
#include <gtest/gtest.h>

#include <cmath>

#include "AndantePrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/PasosMovimiento.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Personajes/AUGoTo.h"
#include "comun/EscenaDemo.h"

namespace {

using prueba::Andante;
using prueba::OrdenDe;
using prueba::OrdenIrA;

class AUGoToDemo : public ::testing::Test {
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
    // The result the action hands to the status record (0 when none is pending).
    int32_t Resultado()
    {
        ParametrosPersonaje registro;
        return andante->irA->EntregaResultado(&registro);
    }
    // Crouches the commando with a posture order and waits for the change.
    void Agacha()
    {
        andante->Ordena(OrdenDe(V_AGACHATE));
        andante->TickHastaFin(200);
        ASSERT_EQ(comando->GetEstadoLogico()->GetEstado(), EL_AGACHADO);
        ASSERT_EQ(comando->GetEstadoFisico(), FST_AGACHADO);
    }

    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    std::unique_ptr<Andante> andante;
};

// Refused orders: a target without a floor, and one whose walk fails at once; either ends the walk
// in progress, and each hands the refusal (5) to the status record once.
TEST_F(AUGoToDemo, AnOrderThatCannotBeWalkedIsRefusedAndEndsTheWalk)
{
    andante->Ordena(OrdenIrA(comando, 1530.0f, 1200.0f));
    ASSERT_EQ(andante->irA->GetEstado(), AUGoTo::GOTO_ANDANDO);
    EXPECT_EQ(andante->compor.GetAccionActual(), andante->irA);
    EXPECT_EQ(Resultado(), RESULTADO_ACEPTADA);
    EXPECT_EQ(Resultado(), 0) << "handed once";
    for (int32_t i = 0; i < 5; ++i) andante->Tick();

    Orden sinSuelo = OrdenIrA(comando, 1530.0f, 1200.0f);
    sinSuelo.Get<ParametrosPunto>()->pos.poligono = nullptr;
    andante->Ordena(sinSuelo);
    EXPECT_EQ(andante->irA->GetEstado(), AUGoTo::GOTO_QUIETO) << "the walk in progress ended";
    EXPECT_EQ(Resultado(), RESULTADO_RECHAZADA);
    EXPECT_NE(andante->compor.GetEstadoMovimiento(), GM_EN_CURSO) << "its command was cancelled";

    // A walk to the walkable patch at the north-east corner, which no way leads to, fails at once.
    andante->Ordena(OrdenIrA(comando, 1530.0f, 1200.0f));
    ASSERT_EQ(andante->irA->GetEstado(), AUGoTo::GOTO_ANDANDO);
    Resultado();
    const Orden aislado = OrdenIrA(comando, 2310.0f, 200.0f);
    ASSERT_NE(aislado.Get<ParametrosPunto>()->pos.poligono, nullptr);
    andante->Ordena(aislado);
    EXPECT_EQ(andante->irA->GetEstado(), AUGoTo::GOTO_QUIETO);
    EXPECT_EQ(Resultado(), RESULTADO_RECHAZADA);
    EXPECT_EQ(andante->compor.GetAccionActual(), nullptr) << "no action runs";
    EXPECT_EQ(andante->compor.flasheando, 1) << "the character flashes, waiting for orders";
}

// The transfer polygon at the building's door leads into the interior.
TEST_F(AUGoToDemo, AWalkOntoATransferPolygonChangesScene)
{
    const int32_t escenaInicial = GetIndiceEscenarioPoligono(comando->GetPoligono());
    andante->Ordena(OrdenIrA(comando, 1835.0f, 1765.0f));
    ASSERT_EQ(andante->irA->GetEstado(), AUGoTo::GOTO_ANDANDO);
    andante->TickHastaFin(1500);
    EXPECT_EQ(andante->irA->GetEstado(), AUGoTo::GOTO_QUIETO);
    EXPECT_NE(GetIndiceEscenarioPoligono(comando->GetPoligono()), escenaInicial);
    EXPECT_NEAR(comando->GetPosicion().x, 95.0f, 3.0f);
    EXPECT_NEAR(comando->GetPosicion().y, 110.0f, 3.0f);
}

// Standing, a stop order lets the walk wind down and ends when the manager reports; crouched it
// ends the action at once.
TEST_F(AUGoToDemo, StopGoingWindsDownStandingAndEndsAtOnceCrouched)
{
    andante->Ordena(OrdenIrA(comando, 1530.0f, 1200.0f));
    for (int32_t i = 0; i < 20; ++i) andante->Tick();
    andante->Ordena(OrdenDe(V_DEJA_DE_IR));
    EXPECT_EQ(andante->irA->GetEstado(), AUGoTo::GOTO_PARANDO);
    const int32_t ticks = andante->TickHastaFin(200);
    EXPECT_LT(ticks, 200);
    EXPECT_EQ(andante->irA->GetEstado(), AUGoTo::GOTO_QUIETO);
    const Vector3D parada = comando->GetPosicion();
    EXPECT_GT(std::hypot(parada.x - 1530.0f, parada.y - 1200.0f), 50.0f) << "stopped short of the target";

    Agacha();
    andante->Ordena(OrdenIrA(comando, 1530.0f, 1200.0f));
    ASSERT_EQ(andante->irA->GetEstado(), AUGoTo::GOTO_ANDANDO);
    andante->Tick();
    andante->Ordena(OrdenDe(V_DEJA_DE_IR));
    EXPECT_EQ(andante->irA->GetEstado(), AUGoTo::GOTO_QUIETO);
    EXPECT_NE(andante->compor.GetEstadoMovimiento(), GM_EN_CURSO);
}

// Asked to run, a crouched character walks crouched at its crouched speed.
TEST_F(AUGoToDemo, ACrouchedRunWalksCrouched)
{
    Agacha();
    const Vector3D inicio = comando->GetPosicion();
    andante->Ordena(OrdenIrA(comando, 1530.0f, 1200.0f, 1));
    ASSERT_EQ(andante->irA->GetEstado(), AUGoTo::GOTO_ANDANDO);
    GestorMovimiento& g = *andante->compor.gestorMovimiento;
    EXPECT_EQ(PasosMovimiento::Corre(g), 0) << "the run flag is filtered";
    EXPECT_EQ(PasosMovimiento::Postura(g), EL_AGACHADO) << "the walk keeps him crouched";
    EXPECT_FLOAT_EQ(PasosMovimiento::Velocidad(g), comando->GetVelocidadAgachado());
    for (int32_t i = 0; i < 40; ++i) andante->Tick();
    EXPECT_GT(std::hypot(comando->GetPosicion().x - inicio.x, comando->GetPosicion().y - inicio.y), 5.0f);
    EXPECT_EQ(comando->GetEstadoLogico()->GetEstado(), EL_AGACHADO);
}

// A pad order replaces a walk; every tick needs a new one, and a tick without one ends the move.
TEST_F(AUGoToDemo, PadOrdersReplaceTheWalkAndEndWhenTheyStop)
{
    andante->Ordena(OrdenIrA(comando, 1530.0f, 1200.0f));
    andante->Tick();
    Orden pad = OrdenDe(V_AVANZA_SEGUN_PAD);
    pad.Get<ParametrosDireccion>()->valor = 0x40000000;
    andante->Ordena(pad);
    EXPECT_EQ(andante->irA->GetEstado(), AUGoTo::GOTO_PAD);
    EXPECT_NE(andante->compor.GetEstadoMovimiento(), GM_EN_CURSO) << "the walk was cancelled";
    andante->Tick();
    EXPECT_EQ(andante->irA->GetEstado(), AUGoTo::GOTO_PAD);
    andante->Ordena(pad);
    andante->Tick();
    EXPECT_EQ(andante->irA->GetEstado(), AUGoTo::GOTO_PAD);
    andante->Tick();
    EXPECT_EQ(andante->irA->GetEstado(), AUGoTo::GOTO_QUIETO);
}

}  // namespace
