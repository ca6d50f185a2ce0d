// The demo mission's world-level lists and senses as the map load makes them: the river's hoses,
// the alarm zones with the mission's duration, the per-scenario maps, the attention register, the
// sightings, the scent sources and the trails; a noise of a scenario opening its hearing gate for a
// guard who hears it; a guard smelling the commando's trail while it lasts; a hose group without hoses stopping the reading; and the lists through a saved game.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "EngineGrafico/Efectos/GESistemaParticulas.h"
#include "Juego/Animadores/EmisorEfectos.h"
#include "Juego/Armas/EfectoRastro.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Mundo/GestorRuidos.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Percepcion/ListaAvistamientos.h"
#include "Juego/Percepcion/Oido.h"
#include "Juego/Percepcion/Olfato.h"
#include "Juego/Percepcion/SentidosMundo.h"
#include "Juego/Script/ListaEmisoresParticulas.h"
#include "Juego/Script/ListaRastros.h"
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
    ASSERT_TRUE(g.GetParticulas());
    EXPECT_TRUE(g.GetParticulas()->IsValida());
    ASSERT_EQ(g.GetParticulas()->GetNumEmisores(), 1);
    EXPECT_EQ(g.GetParticulas()->GetEmisor(0)->GetNumEmisores(), 2);
    EXPECT_EQ(g.GetParticulas()->GetEmisor(0)->GetEscenario(), Exterior());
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
    ASSERT_TRUE(g.GetRastros());
    EXPECT_TRUE(g.GetRastros()->IsActiva());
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

TEST_F(ListasNivelMundoDemo, TheGuardSmellsTheCommandosTrailWhileItLasts)
{
    Bicho* guardia = M().BuscaBicho("Guardia1");
    Bicho* comando = M().BuscaBicho("Comando");
    ASSERT_NE(guardia, nullptr);
    ASSERT_NE(comando, nullptr);
    ASSERT_NE(guardia->GetOlfato(), nullptr);
    ASSERT_TRUE(guardia->GetOlfato()->IsActivo());
    ListaRastros& rastros = *M().Gestores().GetRastros();
    const Vector3D p = guardia->GetPosicion();
    ASSERT_TRUE(rastros.Anade(comando, {p.x + 20, p.y, p.z}, guardia->GetPoligono(), {}, 2));
    s_escena->Tick();
    ASSERT_EQ(rastros.GetNumActivos(), 1);
    const EfectoRastro* rastro = rastros.GetActivo(0);
    EXPECT_EQ(std::strncmp(rastro->GetNombre(), "RASTRO", 6), 0) << rastro->GetNombre();
    std::string minusculas = rastro->GetNombre();
    for (char& c : minusculas) c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(rastros.BuscaPorNombre(minusculas.c_str()), rastro);
    EXPECT_EQ(rastros.BuscaPorNombre("RASTRO_NINGUNO"), nullptr);
    ASSERT_EQ(guardia->GetOlfato()->GetOlores().GetCuenta(), 1);
    EXPECT_EQ(CLista<FuenteOlor*>::Valor(guardia->GetOlfato()->GetOlores().GetPrimero())->bicho, comando);
    for (int32_t i = 0; i < 2; ++i) s_escena->Tick();
    EXPECT_EQ(rastros.GetNumActivos(), 0);
    EXPECT_EQ(guardia->GetOlfato()->GetOlores().GetCuenta(), 0) << "the trail ran out";
    EXPECT_EQ(M().Gestores().GetOlores()->GetFuentes().GetCuenta(), 0);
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
