// The demo mission's orders: the dispatcher made with the mission, the in-game interface's current
// panel as the active panel (the cursor actions' orders reach the selected character through the
// mission's dispatcher, traced while input is recorded), the main view over the viewers and the
// interface's panels, and the global key commands run through the application.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/ReproductorGrafico.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Interfaz/SubInterfazMochila.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Mision/MisionPrueba.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Ordenes/AccionCursor.h"
#include "Juego/Ordenes/AtajosTeclado.h"
#include "Juego/Ordenes/DespachadorOrdenes.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Mision/InterfazRatonJuego.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "Juego/Vistas/GestorVisores.h"
#include "EngineGrafico/Efectos/GEPartesPlanas.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "data/Configuracion.h"

namespace {

using prueba_mision::EntornoMision;

// The application side of the key commands: the command lists of the key mapping by event index
// (the mapping has the right button's command the interface's click selection needs), and what
// the commands asked for.
class AplicacionAtajos : public prueba_mision::AplicacionPrueba {
public:
    std::vector<int32_t> GetComandosEvento(int32_t indice) override { return listas[indice]; }
    int32_t BuscaComando(const char* nombre) override
    {
        return std::string(nombre != nullptr ? nombre : "") == "DESACTIVAR_CURSOR_ACTIVO" ? 25 : 255;
    }
    bool IsReproduciendo() override { return reproduciendo; }
    bool IsGrabandoOReproduciendo() override { return grabando; }
    void EscribeTraza(const char* linea) override { traza.push_back(linea); }
    void PideMenuJuego() override { pedidos.push_back("menu"); }
    void PidePausa() override { pedidos.push_back("pausa"); }
    void PideAyuda() override { pedidos.push_back("ayuda"); }
    void AlternaPantallaCompleta() override { pedidos.push_back("pantalla completa"); }
    void CambiaTamanoVentana(int32_t ancho, int32_t alto) override
    {
        pedidos.push_back(std::to_string(ancho) + "x" + std::to_string(alto));
    }

    std::map<int32_t, std::vector<int32_t>> listas;
    bool reproduciendo = false, grabando = false;
    std::vector<std::string> pedidos, traza;
};

class ComporOrdenes : public Compor {
public:
    void RecibeEvento(int32_t codigo, void* parametro) override
    {
        if (codigo == DespachadorOrdenes::MENSAJE_ORDEN) recibidas.push_back(*static_cast<const Orden*>(parametro));
    }
    std::vector<Orden> recibidas;
};

// The behaviour of a bicho replaced for as long as it lives.
class CambioCompor {
public:
    CambioCompor(Bicho* b, Compor* c) : bicho(b), propio(b->SueltaCompor()) { b->PonCompor(c); }
    ~CambioCompor()
    {
        bicho->SueltaCompor();
        bicho->PonCompor(propio);
    }

private:
    Bicho* bicho;
    Compor* propio;
};

// The mission published as the running one for as long as this lives.
class MisionPublicada {
public:
    explicit MisionPublicada(Mision* m) : anterior(g_Mision) { InstalacionJuego::PublicaMision(m); }
    ~MisionPublicada() { InstalacionJuego::PublicaMision(anterior); }
    MisionPublicada(const MisionPublicada&) = delete;
    MisionPublicada& operator=(const MisionPublicada&) = delete;

private:
    Mision* anterior;
};

class MisionOrdenes : public EntornoMision {
protected:
    void SetUp() override
    {
        EntornoMision::SetUp();
        mision.SetAplicacion(&atajos);
        configuracionAnterior = g_Configuracion;
        g_Configuracion = &configuracion;
        configuracion.pintarSonidos = false;
    }
    void TearDown() override
    {
        EntornoMision::TearDown();
        g_Configuracion = configuracionAnterior;
    }
    // A command event whose list holds the commands.
    bool Comandos(std::vector<int32_t> comandos)
    {
        atajos.listas[7] = std::move(comandos);
        return mision.ProcesaTecla(EventoInput{EVT_COMANDO, 7, 0, 0, 0, 0});
    }

    AplicacionAtajos atajos;
    Configuracion configuracion;
    Configuracion* configuracionAnterior = nullptr;
};

TEST_F(MisionOrdenes, LasOrdenesDeLasAccionesLleganAlSeleccionadoPorElDespachador)
{
    EXPECT_EQ(GetPanelOrdenes(), nullptr);
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    ASSERT_NE(mision.GetDespachador(), nullptr);
    EXPECT_TRUE(mision.GetDespachador()->IsInicializado());
    EXPECT_FALSE(mision.GetDespachador()->IsEnRed());
    MisionPublicada publicada(&mision);
    SupraInterfaz* interfaz = GetInterfazMision();
    ASSERT_NE(interfaz, nullptr);
    EXPECT_EQ(GetPanelOrdenes(), nullptr) << "no panel is current";
    ASSERT_NE(g_VistaPrincipal, nullptr);
    EXPECT_TRUE(g_VistaPrincipal->HayVista());
    EXPECT_EQ(g_VistaPrincipal->GetEscenario(), 0);
    const float origen[3] = {};
    EXPECT_FALSE(g_VistaPrincipal->IsBajoDrama(origen)) << "no dramatic inset is shown";
    g_VistaPrincipal->PonEnVista(1, PosMundo{1800, 1700, 0, nullptr}, 0, 0x1C71C71C);
    EXPECT_EQ(g_VistaPrincipal->GetEscenario(), 1);
    g_VistaPrincipal->MuestraConservandoPunto(0, std::array<float, 3>{1470, 300, 0}.data(), 0, 0x1C71C71C, 1.0f);
    EXPECT_EQ(g_VistaPrincipal->GetEscenario(), 0);

    Bicho* comando = g_Mundo->BuscaBicho("Comando");
    Bicho* espia = g_Mundo->BuscaBicho("Espia");
    ASSERT_NE(comando, nullptr);
    ASSERT_NE(espia, nullptr);
    ComporOrdenes registro, registroEspia;
    {
        CambioCompor cambio(comando, &registro);
        CambioCompor cambioEspia(espia, &registroEspia);

        Orden vete;
        vete.SetTipo(V_VETE_A_PUNTO);
        vete.jugador = 3;
        vete.Get<ParametrosPunto>()->pos = {1500, 300, 0, nullptr};
        AccionCursor::EnviaOrden(vete, 0);
        EXPECT_TRUE(registro.recibidas.empty()) << "nobody is selected";

        interfaz->SeleccionaLista({comando});
        ASSERT_NE(interfaz->GetSubInterfazActual(), nullptr);
        EXPECT_EQ(GetPanelOrdenes(), interfaz->GetSubInterfazActual()) << "the current panel is the active one";
        EXPECT_EQ(GetServiciosConsultasBicho().GetBichoPanel(), comando);
        EXPECT_FALSE(g_VistaPrincipal->IsPanelMultiple());
        EXPECT_EQ(g_VistaPrincipal->GetBichoSubInterfaz(), comando);
        atajos.grabando = true;
        AccionCursor::EnviaOrden(vete, 0);
        ASSERT_EQ(registro.recibidas.size(), 1u);
        EXPECT_EQ(registro.recibidas[0].tipo, V_VETE_A_PUNTO);
        EXPECT_EQ(registro.recibidas[0].jugador, 0) << "the panel sets the local player";
        EXPECT_EQ(atajos.traza,
                  (std::vector<std::string>{"ORDEN: ", "COMANDO V_VETE_A_PUNTO correr 0 jugador 0", "\r\n"}));
        EXPECT_TRUE(registroEspia.recibidas.empty());

        // A multiple selection: the multiple panel is current, every character gets the order, and
        // only a selected one becomes active.
        interfaz->SeleccionaLista({comando, espia});
        ASSERT_NE(GetPanelMultipleMision(), nullptr);
        EXPECT_EQ(GetPanelOrdenes(), interfaz->GetSubInterfazActual());
        EXPECT_TRUE(g_VistaPrincipal->IsPanelMultiple());
        EXPECT_EQ(g_VistaPrincipal->GetBichoSubInterfaz(), nullptr);
        EXPECT_EQ(GetServiciosConsultasBicho().GetBichoPanel(), nullptr);
        EXPECT_TRUE(g_VistaPrincipal->IsEnPanel(espia));
        Bicho* activo = g_VistaPrincipal->GetActivoPanel();
        EXPECT_TRUE(activo == nullptr || activo == comando || activo == espia);
        AccionCursor::EnviaOrden(vete, 0);
        EXPECT_EQ(registro.recibidas.size(), 2u);
        EXPECT_EQ(registroEspia.recibidas.size(), 1u);
        interfaz->Deselecciona();
        EXPECT_EQ(GetPanelOrdenes(), nullptr);
    }

    mision.Descarga();
    EXPECT_EQ(GetPanelOrdenes(), nullptr);
    EXPECT_EQ(g_VistaPrincipal, nullptr);
    EXPECT_EQ(mision.GetDespachador(), nullptr);
    EXPECT_EQ(GetServiciosConsultasBicho().GetBichoPanel(), nullptr);
}

TEST_F(MisionOrdenes, LosAtajosPidenALaAplicacionEnElOrdenDeLaTabla)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    EXPECT_FALSE(Comandos({}));
    EXPECT_FALSE(mision.ProcesaTecla(EventoInput{EVT_TECLA_SOLTADA, 7, 0, 0, 0, 0})) << "not a command event";
    EXPECT_TRUE(Comandos({193, 192, 190, 205}));
    EXPECT_EQ(atajos.pedidos, (std::vector<std::string>{"menu", "pausa", "ayuda"}));
    atajos.pedidos.clear();

    EXPECT_TRUE(Comandos({194}));
    atajos.reproduciendo = true;
    EXPECT_TRUE(Comandos({194}));
    EXPECT_EQ(atajos.pedidos, std::vector<std::string>{"pantalla completa"}) << "not while a recording plays";
    atajos.pedidos.clear();

    EXPECT_TRUE(Comandos({197}));
    EXPECT_EQ(configuracion.modoVideo, 1);
    EXPECT_EQ(atajos.pedidos, std::vector<std::string>{"800x600"});
}

TEST_F(MisionOrdenes, PintarSonidosDosVecesDejaLaOpcionComoEstaba)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    EXPECT_TRUE(Comandos({195}));
    EXPECT_TRUE(configuracion.pintarSonidos);
    EXPECT_TRUE(configuracion.IsCambiada());
    EXPECT_NE(GEParteEfecto::ondasMision, nullptr) << "the wave display made on the first press";
    EXPECT_TRUE(Comandos({195}));
    EXPECT_FALSE(configuracion.pintarSonidos);
}

TEST_F(MisionOrdenes, LosFormatosDeEscritorioYLasVistas)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    GestorVisores* visores = mision.GetVisores();
    for (int32_t esperado : {1, 2, 1}) {
        EXPECT_TRUE(Comandos({200}));
        EXPECT_EQ(visores->GetDisposicion(), esperado);
    }
    EXPECT_TRUE(Comandos({199}));
    EXPECT_EQ(visores->GetDisposicion(), 0);
    EXPECT_TRUE(Comandos({199}));
    EXPECT_EQ(visores->GetDisposicion(), 0);
    EXPECT_TRUE(Comandos({10}));
    EXPECT_TRUE(Comandos({9}));
}

// The command whose part of the game is not built yet: the chat line (the network game). The
// selection by digit and its clearing reach the in-game interface: the commando's key selects him.
TEST_F(MisionOrdenes, LosAtajosQueEsperanASusPartes)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    std::vector<int32_t> sinCorrer;
    for (const AtajoTeclado& atajo : TablaAtajosTeclado)
        if (!mision.EjecutaAtajo(atajo)) sinCorrer.push_back(atajo.comando);
    EXPECT_EQ(sinCorrer, std::vector<int32_t>{206});
    EXPECT_FALSE(Comandos({206}));
    SupraInterfaz* interfaz = mision.GetInterfaz();
    ASSERT_NE(interfaz, nullptr);
    for (const AtajoTeclado& atajo : TablaAtajosTeclado)
        if (atajo.comando == 151 || atajo.comando == 152) mision.EjecutaAtajo(atajo);
    ASSERT_NE(interfaz->GetSubInterfazActual(), nullptr);
    EXPECT_STREQ(interfaz->GetSubInterfazActual()->GetNombre(), "COMANDO");
}

// Opening the inventory over a current panel stops the squad's highlights: the selected
// character's and another roster character's highlight players wind down. With no panel current
// they play on.
TEST_F(MisionOrdenes, OpeningTheInventoryOverAPanelStopsTheSquadsHighlights)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    SupraInterfaz* interfaz = mision.GetInterfaz();
    ASSERT_NE(interfaz, nullptr);
    Bicho* comando = g_Mundo->BuscaBicho("COMANDO");
    Bicho* espia = g_Mundo->BuscaBicho("ESPIA");
    ASSERT_NE(comando, nullptr);
    ASSERT_NE(espia, nullptr);
    const auto resaltado = [](Bicho* b) {
        b->SetModoResaltado(ReproductorGrafico::MODO_PULSO);
        return b->GetAnimador() != nullptr ? b->GetAnimador()->GetReproductor() : nullptr;
    };
    ReproductorGrafico* delComando = resaltado(comando);
    ReproductorGrafico* delEspia = resaltado(espia);
    ASSERT_NE(delComando, nullptr);
    ASSERT_NE(delEspia, nullptr);
    Bicho* examinado = nullptr;
    Bicho* pareja = nullptr;

    ASSERT_EQ(interfaz->GetSubInterfazActual(), nullptr);
    interfaz->AbreInventario(comando, nullptr);
    interfaz->EntregaInventario(examinado, pareja);
    EXPECT_FALSE(delComando->IsParando());
    EXPECT_FALSE(delEspia->IsParando());

    interfaz->SeleccionaSubInterfaz(interfaz->BuscaSubInterfaz(comando), false, false);
    ASSERT_NE(interfaz->GetSubInterfazActual(), nullptr);
    interfaz->AbreInventario(comando, nullptr);
    interfaz->EntregaInventario(examinado, pareja);
    EXPECT_TRUE(delComando->IsParando());
    EXPECT_TRUE(delEspia->IsParando()) << "every roster character's, not only the selected one's";
}

}  // namespace

// The backpack panels reach the running mission: the main view's angles, the viewer manager's view
// requests (a forced look at the guard makes one, and it goes once the countdown ends) and the
// application's key mapping; once the mission is unloaded they reach nothing again.
TEST_F(MisionOrdenes, LosPanelesDeMochilaMiranPorLasPeticionesDeLaMision)
{
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    ASSERT_NE(mision.GetInterfaz(), nullptr);
    auto* panel = static_cast<SubInterfazMochila*>(mision.GetInterfaz()->BuscaSubInterfazPorNombre("COMANDO"));
    ASSERT_NE(panel, nullptr);
    Bicho* comando = panel->GetBicho();
    Bicho* guardia = g_Mundo->BuscaBicho("Guardia1");
    ASSERT_NE(comando, nullptr);
    ASSERT_NE(guardia, nullptr);

    EntornoPanelMochila& entorno = GetEntornoPanelMochila();
    uint32_t giro = 1, inclinacion = 1;
    ASSERT_TRUE(entorno.GetAngulosVisorPrincipal(giro, inclinacion));
    EXPECT_EQ(giro, g_VistaPrincipal->GetGiro());
    EXPECT_EQ(inclinacion, g_VistaPrincipal->GetInclinacion());
    EXPECT_EQ(entorno.IsVisibleEnVisorPrincipal(comando), comando->GetEscenario() == g_VistaPrincipal->GetEscenario());
    EXPECT_FALSE(entorno.IsComandoActivo("NO_ES_UN_COMANDO"));

    panel->MiraObjeto(guardia, true);
    EXPECT_TRUE(panel->IsMirando());
    EXPECT_GE(panel->GetIdPeticion(), 0) << "the viewer manager's queue took the request";
    for (int32_t i = 0; i < SubInterfazMochila::CUENTA_MIRAR; ++i) panel->CuentaAtras();
    EXPECT_FALSE(panel->IsMirando());

    mision.Descarga();
    EXPECT_FALSE(GetEntornoPanelMochila().GetAngulosVisorPrincipal(giro, inclinacion));
}
