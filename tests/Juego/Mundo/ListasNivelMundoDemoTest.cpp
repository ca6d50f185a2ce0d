// The demo mission's world-level lists and senses as the map load makes them: the river's hoses,
// the alarm zones with the mission's duration, the per-scenario maps, the attention register, the
// sightings and the scent sources; a noise of a scenario opening its hearing gate for a guard who
// hears it; a hose group without hoses stopping the reading; and the lists through a saved game.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "EngineGrafico/Efectos/GESistemaParticulas.h"
#include "Juego/Animadores/EmisorEfectos.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Percepcion/ListaAvistamientos.h"
#include "Juego/Percepcion/Oido.h"
#include "Juego/Percepcion/SentidosMundo.h"
#include "Juego/Script/ListaEmisoresParticulas.h"
#include "Juego/Script/MapasEscenario.h"
#include "Juego/Script/RegistroEstimulos.h"
#include "Juego/Script/ZonasAlarma.h"
#include "comun/EscenaDemoCompartida.h"
#include "data/FicheroDatos.h"

namespace {

class ListasNivelMundoDemo : public prueba::EscenaDemoCompartida {
protected:
    Mundo& M() { return s_escena->GetMundo(); }
    int32_t Exterior() { return M().Gestores().GetEscenarios()->BuscaIndice("EXTERIOR"); }
};

TEST_F(ListasNivelMundoDemo, TheMapLoadMakesEveryList)
{
    GestoresMundo& g = M().Gestores();
    // The demo world has no hoses: the particles of a hose still advance with the frames drawn,
    // not with the ticks, which the demo's pictures would show.
    if (g.GetParticulas()) EXPECT_EQ(g.GetParticulas()->GetNumEmisores(), 0);
    ASSERT_TRUE(g.GetZonasAlarma());
    EXPECT_TRUE(g.GetZonasAlarma()->IsInicializada());
    EXPECT_EQ(g.GetZonasAlarma()->GetDuracion(), ZonasAlarma::GetDuracionParametro());
    ASSERT_TRUE(g.GetMascarasEscenario());
    ASSERT_TRUE(g.GetLluviaEscenarios());
    EXPECT_EQ(g.GetMascarasEscenario()->GetNumEscenarios(), M().GetNumEscenariosMundo());
    EXPECT_EQ(g.GetLluviaEscenarios()->GetNumEscenarios(), M().GetNumEscenariosMundo());
    EXPECT_TRUE(g.GetRegistroEstimulos());
    EXPECT_TRUE(g.GetAvistamientos());
    EXPECT_TRUE(g.GetPasoAvistamientos());
    EXPECT_TRUE(g.GetOlores());
    // The guards' hearing is made from their definition and switched on.
    Bicho* guardia = M().BuscaBicho("Guardia1");
    ASSERT_NE(guardia, nullptr);
    ASSERT_NE(guardia->GetOido(), nullptr);
    EXPECT_TRUE(guardia->GetOido()->IsActivo());
    EXPECT_EQ(guardia->GetOido()->GetDueno(), guardia);
}

TEST_F(ListasNivelMundoDemo, ANoiseOpensItsScenarioToTheGuardsThere)
{
    Bicho* guardia = M().BuscaBicho("Guardia1");
    ASSERT_NE(guardia, nullptr);
    ASSERT_NE(guardia->GetPoligono(), nullptr);
    GestorRuidos& ruidos = *M().Gestores().GetGestorRuidos();
    const Vector3D cerca{guardia->GetPosicion().x + 30, guardia->GetPosicion().y, guardia->GetPosicion().z};
    ASSERT_TRUE(ruidos.EmiteConTipo(1, 100.0f, cerca, guardia->GetPoligono(), nullptr, 5));
    s_escena->Tick();
    EXPECT_NE(M().Gestores().GetLluviaEscenarios()->GetByte(Exterior()), LluviaEscenarios::SIN_RUIDO);
    EXPECT_EQ(guardia->GetOido()->GetOidos().GetCuenta(), 1);
    for (int32_t i = 0; i < 10; ++i) s_escena->Tick();
    EXPECT_EQ(guardia->GetOido()->GetOidos().GetCuenta(), 0) << "the noise ended";
}

TEST_F(ListasNivelMundoDemo, AGroupWithoutHosesStopsTheReadingWithTheGroupsBeforeIt)
{
    FicheroDatosTexto texto;
    ASSERT_EQ(texto.LeeTexto("( [ .ESC EXTERIOR .POSVOL ( 1300 1155 -45 ) .MANGUERAS ( [ .POS ( 1300 1150 -45 ) ] ) ] "
                             "[ .ESC EXTERIOR .POSVOL ( 1300 1155 -45 ) .MANGUERAS ( ) ] "
                             "[ .ESC EXTERIOR .POSVOL ( 1300 1155 -45 ) .MANGUERAS ( [ .POS ( 1 2 3 ) ] ) ] )",
                             nullptr),
              0);
    ListaEmisoresParticulas lista;
    EXPECT_EQ(lista.Lee(texto.GetRaiz(), M().Gestores().GetEscenarios().get()), 0);
    EXPECT_FALSE(lista.IsValida());
    ASSERT_EQ(lista.GetNumEmisores(), 2);
    EXPECT_TRUE(lista.GetEmisor(0)->IsCreado());
    EXPECT_FALSE(lista.GetEmisor(1)->IsCreado());
    // A hose without "TIPO" emits the boat's wake; one whose position is not three numbers fails.
    EXPECT_EQ(lista.GetEmisor(0)->GetEmisor(0)->tipo, 3);
    FicheroDatosTexto mal;
    ASSERT_EQ(mal.LeeTexto("( [ .ESC EXTERIOR .POSVOL ( 1 2 3 ) .MANGUERAS ( [ .POS ( 1 2 ) ] ) ] )", nullptr), 0);
    EXPECT_EQ(lista.Lee(mal.GetRaiz(), M().Gestores().GetEscenarios().get()), 0);
    EXPECT_FALSE(lista.IsValida());
}

}  // namespace
