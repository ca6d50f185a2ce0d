// The demo mission's script groups at play: the guards' group waits for the alarm, raises its
// flags at once and calls the reinforcements 100 ticks later; a game saved while it waits loads
// back into the same wait and ends on the same world.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mision/MisionPrueba.h"
#include "Juego/Mundo/GestoresMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Script/EntornoScript.h"
#include "Juego/Script/GrupoScript.h"
#include "Juego/Script/ListaGruposScript.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/GrabaCarga.h"

namespace {

using namespace prueba_mision;

constexpr const char* kPartida = "OUTPUT\\GRUPOS.SAV";

std::vector<uint8_t> BloqueMundo()
{
    FlujoEscrituraMemoria flujo(4096, 4096);
    EXPECT_TRUE(g_Mundo->GrabaCargaBloque(GRABA, &flujo));
    uint32_t n = 0;
    const uint8_t* datos = flujo.GetDatos(n);
    return std::vector<uint8_t>(datos, datos + n);
}

GrupoScript* Guardias()
{
    ListaGruposScript* l = g_Mundo ? g_Mundo->Gestores().GetGruposScript().get() : nullptr;
    return l ? l->BuscaGrupo("GUARDIAS", nullptr) : nullptr;
}

class GruposDemo : public EntornoMision {
protected:
    void Avanza(Mision& m, int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) {
            m.Actualiza(true);
            m.Pinta(lienzo);
        }
    }
    void SetUp() override
    {
        EntornoMision::SetUp();
        superficie.CreaOffscreen(640, 480, 16, 0xF800, 0x07E0, 0x001F);
        superficie.Bloquea(vista);
        lienzo.InicializaSuperficie(&superficie);
    }
    void TearDown() override
    {
        superficie.Desbloquea(vista);
        EntornoMision::TearDown();
    }
    GESuperficieMemoria superficie;
    GEVistaSuperficie* vista = nullptr;
    GELienzo lienzo;
};

TEST_F(GruposDemo, TheGuardsWaitForTheAlarmAndCallTheReinforcements)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    ASSERT_EQ(g_Mundo->Gestores().GetGruposScript()->GetNumGrupos(), 8);
    GrupoScript* g = Guardias();
    ASSERT_NE(g, nullptr);
    Avanza(mision, 5);
    EXPECT_TRUE(g->IsEsperando());
    EXPECT_EQ(g->GetTipoEspera(), GrupoScript::ESPERA_CONDICION);
    const uint32_t alerta = g->GetFlagConfigurable("EN_ALERTA"), refuerzos = g->GetFlagConfigurable("REFUERZOS");
    EXPECT_EQ(g->GetEstadoPublico() & (alerta | refuerzos), 0u);
    ASSERT_TRUE(g_Mundo->Gestores().GetIntendencia()->LanzaEvento(CodigoCuatroLetras("ALRM")));
    Avanza(mision, 3);
    EXPECT_EQ(g->GetEstadoPublico() & (alerta | refuerzos), alerta);
    EXPECT_EQ(g->GetTipoEspera(), GrupoScript::ESPERA_TIEMPO);
    Avanza(mision, 100);
    EXPECT_EQ(g->GetEstadoPublico() & (alerta | refuerzos), alerta | refuerzos);
    EXPECT_EQ(g->GetTipoEspera(), GrupoScript::ESPERA_INFINITA);
}

TEST_F(GruposDemo, AGameSavedWhileTheGuardsWaitEndsOnTheSameWorld)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    Avanza(mision, 5);
    ASSERT_TRUE(g_Mundo->Gestores().GetIntendencia()->LanzaEvento(CodigoCuatroLetras("ALRM")));
    Avanza(mision, 20);
    ASSERT_EQ(Guardias()->GetTipoEspera(), GrupoScript::ESPERA_TIEMPO);
    ASSERT_EQ(mision.GrabaPartida(kPartida), 0);
    CuentaUnaCarga();
    const std::vector<uint8_t> guardado = BloqueMundo();
    Avanza(mision, 120);
    const std::vector<uint8_t> final = BloqueMundo();
    const uint32_t estado = Guardias()->GetEstadoPublico();
    mision.Descarga();

    Mision cargada;
    cargada.SetAplicacion(&app);
    ASSERT_EQ(cargada.CargaPartida(kPartida), 0);
    EXPECT_EQ(BloqueMundo(), guardado);
    ASSERT_NE(Guardias(), nullptr);
    EXPECT_EQ(Guardias()->GetTipoEspera(), GrupoScript::ESPERA_TIEMPO);
    // A loaded game waits for its first drawing: its first update runs no tick.
    Avanza(cargada, 121);
    EXPECT_EQ(Guardias()->GetEstadoPublico(), estado);
    EXPECT_EQ(BloqueMundo(), final);
    cargada.Descarga();
}

// What the game's scripts ask of the mission: a notification goes to the application's current
// screen; a fixed camera of an event script takes the main viewer to its scenario and marks it as
// moved by the game, and within that scenario only places it.
TEST_F(GruposDemo, ScriptRequestsReachTheApplicationAndTheViewers)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    InstalacionJuego::PublicaMision(&mision);
    struct Retira {
        ~Retira() { InstalacionJuego::PublicaMision(nullptr); }
    } retira;
    Avanza(mision, 1);
    GetEntornoScript().NotificaAplicacion("PANEL_MAPA");
    EXPECT_EQ(app.selecciones, (std::vector<std::string>{"PANEL_MAPA"}));

    GestorVisores* visores = mision.GetVisores();
    ASSERT_NE(visores, nullptr);
    ASSERT_GE(g_Mundo->GetNumEscenarios(), 2);
    V_Visor* principal = visores->GetVisor(0);
    ASSERT_NE(principal, nullptr);
    const int32_t actual = principal->GetNumEscenario();
    const int32_t otro = actual == 0 ? 1 : 0;
    const float pos[3] = {100.0f, 100.0f, 0.0f}, punto[3] = {102.0f, 99.0f, 0.0f};
    principal->Cambiado = 0;
    GetEntornoScript().FijaCamara(actual, pos, punto, 0, 1.0f);
    EXPECT_EQ(visores->GetVisor(0)->GetNumEscenario(), actual);
    EXPECT_EQ(visores->GetVisor(0)->Cambiado, 0);
    GetEntornoScript().FijaCamara(otro, pos, punto, 0, 1.0f);
    EXPECT_EQ(visores->GetVisor(0)->GetNumEscenario(), otro);
    EXPECT_EQ(visores->GetVisor(0)->Cambiado, 1);
}

}  // namespace
