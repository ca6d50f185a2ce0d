// The in-game menu window over a screen that notes what it asks: its buttons and keys, the
// profiles file written at each opening, the second data pack's question before a restart, and
// the owners that do not act.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Juego/Mision/CampanaPrueba.h"
#include "data/FicheroDatos.h"
#include "data/ParGlobal.h"
#include "frontend/Menus/V_MenuJuego.h"
#include "frontend/Menus/V_VentanaMenuJuegoRed.h"
#include "utils/V_Boton.h"
#include "utils/V_VentanaConfirmacion.h"

namespace {

using prueba_campana::EntornoCampana;

EventoInput Evento(int32_t tipo, int32_t param1 = 0)
{
    EventoInput e;
    e.tipo = tipo;
    e.param1 = param1;
    return e;
}

class JuegoPrueba : public PantallaMenu, public PantallaEnJuego {
public:
    void GetModoVideo(int32_t& a, int32_t& h) const override { a = 640, h = 480; }
    void ReiniciaRaton() override {}
    void CargaLibreria(const char* f, const char*) override { pedidos.push_back(std::string("libreria ") + f); }
    GEImagen* GetGraficoLibreria(const char*) const override { return nullptr; }
    void MuestraVentana(int32_t cual) override { pedidos.push_back("ventana " + std::to_string(cual)); }
    void SetCursorVisible(bool v) override { pedidos.push_back(v ? "cursor si" : "cursor no"); }
    void VuelveAlJuego() override { pedidos.push_back("juego"); }
    void SalDeLaPartida() override { pedidos.push_back("sale"); }
    bool CargaRapida() override
    {
        pedidos.push_back("carga rapida");
        return true;
    }
    void ReiniciaMision() override { pedidos.push_back("reinicia"); }
    bool IsSegundoPackPresente() const override { return segundoPack; }

    bool segundoPack = true;
    std::vector<std::string> pedidos;
};

class MenuJuegoTest : public EntornoCampana {
protected:
    void SetUp() override
    {
        EntornoCampana::SetUp();
        perfiles.Inicializa();
        Crea(V_VentanaMenu::DUENO_MENU_JUEGO);
    }
    void Crea(int32_t dueno)
    {
        ASSERT_EQ(menu.Crea(&juego, &juego, dueno, "MING", {0, 0, 640, 480}), 0);
        menu.CentraVentanaEnPantalla();
        juego.pedidos.clear();
    }
    void Pulsa(int32_t boton) { menu.Comando(menu.GetBoton(boton), V_Boton::COMANDO_IZQUIERDO, 0); }

    JuegoPrueba juego;
    V_MenuJuego menu;
};

TEST_F(MenuJuegoTest, TheButtonsActOnlyForTheSinglePlayerOwner)
{
    struct Caso {
        int32_t boton;
        const char* pedido;
    };
    const Caso casos[] = {
        {V_MenuJuego::SALIR, "sale"},        {V_MenuJuego::CARGA_RAPIDA, "carga rapida"},
        {V_MenuJuego::REINICIA, "reinicia"}, {V_MenuJuego::CARGAR, "ventana 1"},
        {V_MenuJuego::GRABAR, "ventana 2"},  {V_MenuJuego::OPCIONES, "ventana 3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.boton);
        for (int32_t dueno : {V_VentanaMenu::DUENO_MENU_JUEGO, V_VentanaMenu::DUENO_MENU_JUEGO_RED}) {
            Crea(dueno);
            Pulsa(c.boton);
            EXPECT_EQ(juego.pedidos, dueno == V_VentanaMenu::DUENO_MENU_JUEGO ? std::vector<std::string>{c.pedido}
                                                                              : std::vector<std::string>{});
        }
    }
    // Esc, the right button and the device's command 0 go back to the mission; Enter presses the
    // focused button, the first when shown.
    Crea(V_VentanaMenu::DUENO_MENU_JUEGO);
    EXPECT_TRUE(menu.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, V_VentanaMenu::TECLA_ESCAPE)));
    menu.ProcesaRaton(0, Evento(EVT_DERECHO_PULSADO, 3));
    menu.ProcesaMensaje(0, Evento(EVT_DISPOSITIVO_PULSADA, 0));
    EXPECT_TRUE(menu.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, V_VentanaMenu::TECLA_ABAJO)));
    EXPECT_TRUE(menu.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, V_VentanaMenu::TECLA_ENTER)));
    EXPECT_EQ(juego.pedidos, (std::vector<std::string>{"juego", "juego", "juego", "carga rapida"}));
}

// Each opening writes the profiles file, and shows the cursor.
TEST_F(MenuJuegoTest, OpeningWritesTheProfilesFile)
{
    menu.Retira();
    std::filesystem::remove(RutaPerfiles());
    juego.pedidos.clear();
    menu.CentraVentanaEnPantalla();
    EXPECT_TRUE(std::filesystem::exists(RutaPerfiles()));
    EXPECT_EQ(juego.pedidos,
              (std::vector<std::string>{std::string("libreria ") + V_MenuJuego::kLibreria, "cursor si"}));
}

// Without the second data pack, no leaves the mission running with the menu open; yes asks again
// while it is missing and restarts once it is there.
TEST_F(MenuJuegoTest, RestartWaitsForTheSecondPack)
{
    juego.segundoPack = false;
    const auto responde = [&](int32_t respuesta) {
        menu.SetRespuesta(respuesta);
        menu.Comando(nullptr, V_MenuJuego::AVISO_SEGUNDO_PACK, 0);
    };
    Pulsa(V_MenuJuego::REINICIA);
    EXPECT_TRUE(menu.IsPreguntaPendiente());
    responde(V_VentanaConfirmacion::RESPUESTA_NO);
    EXPECT_FALSE(menu.IsPreguntaPendiente());
    EXPECT_TRUE(juego.pedidos.empty());

    Pulsa(V_MenuJuego::REINICIA);
    responde(V_VentanaConfirmacion::RESPUESTA_SI);
    EXPECT_TRUE(menu.IsPreguntaPendiente());
    juego.segundoPack = true;
    responde(V_VentanaConfirmacion::RESPUESTA_SI);
    EXPECT_EQ(juego.pedidos, std::vector<std::string>{"reinicia"});
}

// A restart reads the global parameters afresh: a value that is not in their file goes.
TEST_F(MenuJuegoTest, RestartReadsTheGlobalParametersAgain)
{
    ParGlobal parametros;
    ParGlobal* anterior = g_ParGlobal;
    g_ParGlobal = &parametros;
    FicheroDatosTexto texto;
    ASSERT_EQ(texto.LeeTexto("[ .DATOS_POR_NOMBRE ( ( VALOR_DE_PRUEBA INT 5 ) ) ]", nullptr), 0);
    parametros.LeeDe(*texto.GetRaiz());
    ASSERT_GE(parametros.BuscaDato("VALOR_DE_PRUEBA"), 0);
    Pulsa(V_MenuJuego::REINICIA);
    EXPECT_EQ(juego.pedidos, std::vector<std::string>{"reinicia"});
    EXPECT_EQ(parametros.BuscaDato("VALOR_DE_PRUEBA"), -1);
    EXPECT_TRUE(parametros.IsCargado());
    g_ParGlobal = anterior;
}

// The network game's side of the screen: what it was asked.
class JuegoRedPrueba : public JuegoPrueba, public PantallaEnJuegoRed {
public:
    void Sal() override { pedidos.push_back("pide salir"); }
    void GrabaRapidaRed() override { pedidos.push_back("graba rapida red"); }
    void CargaRapidaRed() override { pedidos.push_back("carga rapida red"); }
    void PideCargaRed() override { pedidos.push_back("pide restart"); }
};

// Leaving and restarting are requests to the host, never done at once; only owner kind 2 acts.
TEST(MenuJuegoRed, TheButtonsAskTheNetworkGameAndOnlyForTheNetworkOwner)
{
    const struct {
        int32_t boton;
        const char* pedido;
    } casos[] = {{V_VentanaMenuJuegoRed::SALIR, "pide salir"},
                 {V_VentanaMenuJuegoRed::CARGA_RAPIDA, "carga rapida red"},
                 {V_VentanaMenuJuegoRed::GRABA_RAPIDA, "graba rapida red"},
                 {V_VentanaMenuJuegoRed::REINICIA, "pide restart"},
                 {V_VentanaMenuJuegoRed::OPCIONES, "ventana 3"}};
    for (const int32_t dueno : {V_VentanaMenu::DUENO_MENU_JUEGO_RED, V_VentanaMenu::DUENO_MENU_JUEGO}) {
        JuegoRedPrueba juego;
        V_VentanaMenuJuegoRed menu;
        ASSERT_EQ(menu.Crea(&juego, &juego, &juego, dueno, "MING", {0, 0, 640, 480}), 0);
        menu.CentraVentanaEnPantalla();
        EXPECT_EQ(menu.GetHijoActivo(), menu.GetBoton(V_VentanaMenuJuegoRed::SALIR)) << "the first opening";
        for (const auto& c : casos) {
            juego.pedidos.clear();
            menu.Comando(menu.GetBoton(c.boton), V_Boton::COMANDO_IZQUIERDO, 0);
            if (dueno == V_VentanaMenu::DUENO_MENU_JUEGO_RED)
                EXPECT_EQ(juego.pedidos, std::vector<std::string>{c.pedido}) << c.pedido;
            else
                EXPECT_TRUE(juego.pedidos.empty()) << c.pedido;
        }
        juego.pedidos.clear();
        menu.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, V_VentanaMenu::TECLA_ESCAPE));
        menu.ProcesaRaton(0, Evento(EVT_DERECHO_PULSADO));
        if (dueno == V_VentanaMenu::DUENO_MENU_JUEGO_RED)
            EXPECT_EQ(juego.pedidos, (std::vector<std::string>{"juego", "juego"}));
        else
            EXPECT_TRUE(juego.pedidos.empty());
        menu.Retira();
    }
}

// The focus comes back to the element last chosen with the keyboard.
TEST(MenuJuegoRed, TheFocusReturnsToTheLastKeyboardChoice)
{
    JuegoRedPrueba juego;
    V_VentanaMenuJuegoRed menu;
    ASSERT_EQ(menu.Crea(&juego, &juego, &juego, V_VentanaMenu::DUENO_MENU_JUEGO_RED, "MING", {0, 0, 640, 480}), 0);
    menu.CentraVentanaEnPantalla();
    menu.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, V_VentanaMenu::TECLA_ABAJO));
    menu.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, V_VentanaMenu::TECLA_ABAJO));
    menu.Retira();
    menu.CentraVentanaEnPantalla();
    EXPECT_EQ(menu.GetHijoActivo(), menu.GetBoton(V_VentanaMenuJuegoRed::GRABA_RAPIDA));
    menu.Retira();
}

}  // namespace
