#include "Main/Arranque/VentanaPrincipal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Main/Aplicacion/VentanaAplicacionPrincipal.h"
#include "Main/FalsosVentana.h"
#include "platform/Plataforma.h"

namespace {

using plataforma::EventoPlataforma;
using plataforma::TipoEvento;

const ModoVideo kModo{640, 480, 16, false};

using Lista = std::vector<std::string>;

static_assert(AjustaXVentana(10) == 9);
static_assert(AjustaXVentana(-10) == -11);

EventoPlataforma Evento(TipoEvento tipo)
{
    EventoPlataforma e;
    e.tipo = tipo;
    return e;
}

EventoPlataforma Tecla(TipoEvento tipo, int32_t tecla, bool repeticion)
{
    EventoPlataforma e = Evento(tipo);
    e.tecla = tecla;
    e.repeticion = repeticion;
    return e;
}

EventoPlataforma Caracter(TipoEvento tipo, int32_t caracter, bool repeticion)
{
    EventoPlataforma e = Evento(tipo);
    e.caracter = caracter;
    e.repeticion = repeticion;
    return e;
}

EventoPlataforma Boton(TipoEvento tipo, int32_t boton, int32_t x, int32_t y)
{
    EventoPlataforma e = Evento(tipo);
    e.boton = boton;
    e.x = x;
    e.y = y;
    return e;
}

EventoPlataforma Rueda(int32_t delta, int32_t x, int32_t y)
{
    EventoPlataforma e = Evento(TipoEvento::Rueda);
    e.delta = delta;
    e.x = x;
    e.y = y;
    return e;
}

EventoPlataforma Activacion(bool activa)
{
    EventoPlataforma e = Evento(TipoEvento::Activacion);
    e.activa = activa;
    return e;
}

// A main window on the headless platform, with a recording receiver and display.
class VentanaPrincipalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plataforma::OpcionesInicio opciones;
        opciones.headless = true;
        ASSERT_EQ(plataforma::Inicia(opciones), 0);
        ASSERT_EQ(ventana.Crea("", 1, kModo, &receptor), 0);
        ASSERT_EQ(g_VentanaPrincipal, &ventana);
    }
    void TearDown() override
    {
        ventana.Destruye();
        plataforma::Termina();
    }
    void Limpia()
    {
        receptor.llamadas.clear();
        pantalla.llamadas.clear();
    }

    ReceptorFalso receptor;
    PantallaFalsa pantalla;
    VentanaPrincipal ventana{&pantalla};
};

TEST_F(VentanaPrincipalTest, InputEventsReachTheReceiverWithTheirParameters)
{
    struct Caso {
        EventoPlataforma evento;
        bool porDefecto;
        const char* llamada;
    } casos[] = {
        {Tecla(TipoEvento::TeclaPulsada, 'A', true), false, "TeclaPulsada(65,1)"},
        {Tecla(TipoEvento::TeclaPulsada, 0x12, false), false, "TeclaPulsada(18,0)"},
        {Tecla(TipoEvento::TeclaSoltada, 'A', true), false, "TeclaSoltada(65,1)"},
        // A typed character is a byte; one the input method composed is passed whole.
        {Caracter(TipoEvento::Caracter, 0x1E9, false), false, "Caracter(233,0)"},
        {Caracter(TipoEvento::Caracter, 'x', true), false, "Caracter(120,1)"},
        {Caracter(TipoEvento::CaracterCompuesto, 0x3042, true), false, "Caracter(12354,0)"},
        {Boton(TipoEvento::BotonPulsado, 0, 10, 20), true, "PulsaIzquierdo(10,20)"},
        {Boton(TipoEvento::BotonPulsado, 2, 1, 2), true, "PulsaCentral(1,2)"},
        {Boton(TipoEvento::BotonPulsado, 1, 3, 4), true, "PulsaDerecho(3,4)"},
        {Boton(TipoEvento::BotonSoltado, 0, 5, 6), true, "SueltaIzquierdo(5,6)"},
        {Boton(TipoEvento::BotonSoltado, 2, 7, 8), true, "SueltaCentral(7,8)"},
        {Boton(TipoEvento::BotonSoltado, 1, 9, 10), true, "SueltaDerecho(9,10)"},
        {Boton(TipoEvento::DobleClic, 0, 11, 12), true, "DobleIzquierdo(11,12)"},
        {Boton(TipoEvento::DobleClic, 2, 13, 14), true, "DobleCentral(13,14)"},
        {Boton(TipoEvento::DobleClic, 1, 15, 16), true, "DobleDerecho(15,16)"},
        // A captured drag that ends left of the window keeps its sign.
        {Boton(TipoEvento::BotonSoltado, 0, -5, 3), true, "SueltaIzquierdo(-5,3)"},
        {Rueda(-120, 5, 6), true, "RuedaRaton(5,6)(-120,120)"},
        {Evento(TipoEvento::CapturaPerdida), true, "PierdeCaptura"},
    };
    for (const Caso& caso : casos) {
        Limpia();
        EXPECT_EQ(ProcedimientoVentana(caso.evento), caso.porDefecto) << caso.llamada;
        EXPECT_EQ(receptor.llamadas, Lista{caso.llamada});
        EXPECT_TRUE(pantalla.llamadas.empty()) << caso.llamada;
    }
    // A button the window does not know reaches no one.
    Limpia();
    EXPECT_TRUE(ProcedimientoVentana(Boton(TipoEvento::BotonPulsado, 7, 1, 1)));
    EXPECT_TRUE(receptor.llamadas.empty());
}

TEST_F(VentanaPrincipalTest, WindowEventsDriveTheDisplay)
{
    struct Caso {
        const char* nombre;
        EventoPlataforma evento;
        bool pantallaCompleta, hayModo;
        int codigoFallo;  // what the display's first call answers
        bool porDefecto;
        Lista llamadas;
    } casos[] = {
        {"restored", Evento(TipoEvento::Restaurada), false, true, 0, false, {"Restore"}},
        {"restored, restore fails", Evento(TipoEvento::Restaurada), false, true, 1, false, {"Restore", "Suspende"}},
        {"minimised", Evento(TipoEvento::Minimizada), false, true, 0, false, {"Suspende"}},
        {"maximised", Evento(TipoEvento::Maximizada), false, true, 0, false, {"SetPantallaCompleta(1)"}},
        {"maximised, fails",
         Evento(TipoEvento::Maximizada),
         false,
         true,
         19,
         false,
         {"SetPantallaCompleta(1)", "Suspende"}},
        {"inactive, windowed", Activacion(false), false, true, 0, true, {}},
        {"inactive, full screen", Activacion(false), true, true, 0, true, {"Suspende"}},
        {"active", Activacion(true), false, true, 0, true, {"Restore"}},
        {"active, restore fails", Activacion(true), true, true, 9, true, {"Restore", "Suspende"}},
        {"settings change, windowed", Evento(TipoEvento::AjustesEscritorio), false, true, 0, false, {"AjustaVentana"}},
        {"settings change, full screen", Evento(TipoEvento::AjustesEscritorio), true, true, 0, false, {}},
        {"settings change, no mode", Evento(TipoEvento::AjustesEscritorio), true, false, 0, false, {"AjustaVentana"}},
        {"display change", Evento(TipoEvento::PantallaCambiada), false, true, 0, true, {"Reanuda"}},
        {"display change fails", Evento(TipoEvento::PantallaCambiada), false, true, 3, true, {"Reanuda", "Suspende"}},
        // The screen saver's request is refused only while a full-screen mode is in force.
        {"screen saver, full screen", Evento(TipoEvento::Salvapantallas), true, true, 0, false, {}},
        {"screen saver, windowed", Evento(TipoEvento::Salvapantallas), false, true, 0, true, {}},
        {"screen saver, no mode", Evento(TipoEvento::Salvapantallas), true, false, 0, true, {}},
        {"nothing", Evento(TipoEvento::Ninguno), false, true, 0, true, {}},
    };
    for (const Caso& caso : casos) {
        Limpia();
        pantalla.pantallaCompleta = caso.pantallaCompleta;
        pantalla.hayModo = caso.hayModo;
        pantalla.codigoRestore = pantalla.codigoReanuda = pantalla.codigoPantallaCompleta = caso.codigoFallo;
        EXPECT_EQ(ProcedimientoVentana(caso.evento), caso.porDefecto) << caso.nombre;
        EXPECT_EQ(pantalla.llamadas, caso.llamadas) << caso.nombre;
        EXPECT_TRUE(receptor.llamadas.empty()) << caso.nombre;
    }
}

TEST_F(VentanaPrincipalTest, ADisplayThatIsNotInitialisedIsNeitherSuspendedNorRestored)
{
    pantalla.inicializado = false;
    pantalla.codigoReanuda = 3;
    ProcedimientoVentana(Evento(TipoEvento::Minimizada));
    ProcedimientoVentana(Evento(TipoEvento::Restaurada));
    ProcedimientoVentana(Evento(TipoEvento::PantallaCambiada));
    EXPECT_EQ(pantalla.llamadas, Lista{"Reanuda"});
}

TEST_F(VentanaPrincipalTest, CloseAsksToQuitOnlyWhileClosingIsAllowed)
{
    ventana.SetCierrePermitido(false);
    EXPECT_FALSE(ProcedimientoVentana(Evento(TipoEvento::Cierre)));
    EXPECT_TRUE(receptor.llamadas.empty());
    EXPECT_TRUE(pantalla.llamadas.empty());

    ventana.SetCierrePermitido(true);
    EXPECT_FALSE(ProcedimientoVentana(Evento(TipoEvento::Cierre)));
    EXPECT_EQ(pantalla.llamadas, Lista{"Suspende"});
    EXPECT_EQ(receptor.llamadas, Lista{"PideSalir"});
    EXPECT_TRUE(ventana.IsCreada());  // never destroyed by a close
}

TEST_F(VentanaPrincipalTest, AMovedWindowIsPutAtOneModuloFour)
{
    struct Caso {
        int32_t x;
        Lista llamadas;
    } casos[] = {
        {10, {"ColocaVentana(9,50)"}},  {-10, {"ColocaVentana(-11,50)"}}, {0, {}}, {4, {"ColocaVentana(5,50)"}},
        {-4, {"ColocaVentana(-7,50)"}}, {3, {"ColocaVentana(1,50)"}},     {9, {}}, {-11, {}}};
    for (const Caso& caso : casos) {
        Limpia();
        EventoPlataforma movida = Evento(TipoEvento::VentanaMovida);
        movida.x = caso.x;
        movida.y = 50;
        EXPECT_FALSE(ProcedimientoVentana(movida));
        EXPECT_EQ(pantalla.llamadas, caso.llamadas) << caso.x;
    }
}

TEST_F(VentanaPrincipalTest, ASecondMainWindowIsRefusedAndDestructionForgetsTheGlobal)
{
    VentanaPrincipal otra;
    EXPECT_EQ(otra.Crea("", 1, kModo, nullptr), VentanaPrincipal::kErrorYaExiste);
    EXPECT_EQ(g_VentanaPrincipal, &ventana);

    ventana.Destruye();
    EXPECT_EQ(g_VentanaPrincipal, nullptr);
    EXPECT_FALSE(ventana.IsCreada());
    EXPECT_EQ(ventana.GetReceptor(), nullptr);
    // Without a main window messages go to the default handling and reach no one.
    Limpia();
    EXPECT_TRUE(ProcedimientoVentana(Tecla(TipoEvento::TeclaPulsada, 'A', false)));
    EXPECT_TRUE(receptor.llamadas.empty());
}

TEST_F(VentanaPrincipalTest, ThePollReportsMovesOnceAndLeavingOnce)
{
    namespace h = plataforma::headless;
    h::PonCursor(100, 50, true);
    ventana.Actualiza();
    ventana.Actualiza();  // same place: nothing new
    EXPECT_EQ(receptor.llamadas, Lista{"MueveRaton(100,50)"});
    EXPECT_TRUE(ventana.IsRatonDentro());

    Limpia();
    h::PonCursor(700, 50, false);  // off the window
    ventana.Actualiza();
    ventana.Actualiza();
    EXPECT_EQ(receptor.llamadas, Lista{"SaleRaton"});
    EXPECT_FALSE(ventana.IsRatonDentro());

    // Over the window but outside its client area: leaving, reported once.
    Limpia();
    h::PonCursor(101, 51, true);
    ventana.Actualiza();
    h::PonCursor(640, 51, true);
    ventana.Actualiza();
    ventana.Actualiza();
    EXPECT_EQ(receptor.llamadas, (Lista{"MueveRaton(101,51)", "SaleRaton"}));
}

TEST_F(VentanaPrincipalTest, WhileCapturedMovesGoOnOutsideTheClientArea)
{
    namespace h = plataforma::headless;
    ventana.CapturaRaton();
    ASSERT_TRUE(plataforma::TieneCapturaRaton());
    h::PonCursor(-30, 600, false);
    ventana.Actualiza();
    h::PonCursor(-31, 600, false);
    ventana.Actualiza();
    EXPECT_EQ(receptor.llamadas, (Lista{"MueveRaton(-30,600)", "MueveRaton(-31,600)"}));
    EXPECT_TRUE(ventana.LiberaCapturaRaton());
    EXPECT_FALSE(plataforma::TieneCapturaRaton());
}

TEST_F(VentanaPrincipalTest, DuringPlaybackThePollLeavesTheCursorToTheRecording)
{
    receptor.modo = ReceptorEntrada::kModoReproduccion;
    plataforma::headless::PonCursor(200, 100, true);
    ventana.Actualiza();
    EXPECT_TRUE(receptor.llamadas.empty());
}

TEST_F(VentanaPrincipalTest, PastingKeepsSizeMinusOneCharacters)
{
    plataforma::headless::PonPortapapeles("portapapeles");
    char buffer[6];
    ASSERT_EQ(PegaDelPortapapeles(buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, "porta");
    EXPECT_EQ(PegaDelPortapapeles(buffer, 0), 0);

    ASSERT_EQ(CopiaAlPortapapeles("copiado"), 1);
    char todo[32];
    ASSERT_EQ(PegaDelPortapapeles(todo, sizeof todo), 1);
    EXPECT_STREQ(todo, "copiado");
}

// The window with its own display device: losing and regaining the screen, and a change of size.
TEST(VentanaPrincipalDispositivo, TheWindowsMessagesDriveItsOwnDisplayDevice)
{
    plataforma::OpcionesInicio opciones;
    opciones.headless = true;
    ASSERT_EQ(plataforma::Inicia(opciones), 0);
    {
        VentanaPrincipal ventana;
        ASSERT_EQ(ventana.Crea("", 1, kModo, nullptr), 0);
        GEDispositivoGrafico& dispositivo = ventana.GetDispositivo();
        ASSERT_TRUE(dispositivo.IsInicializado());
        ModoVideo modo;
        EXPECT_EQ(ventana.GetModoVideo(modo), 0);
        EXPECT_EQ(modo.ancho, 640);
        EXPECT_EQ(modo.bits, 16);

        ProcedimientoVentana(Evento(TipoEvento::Minimizada));
        EXPECT_EQ(dispositivo.GetModo().bits, 0);  // surfaces released while minimised
        ProcedimientoVentana(Evento(TipoEvento::Restaurada));
        EXPECT_EQ(dispositivo.GetModo().bits, 16);
        EXPECT_EQ(dispositivo.GetModo().alto, 480);

        CambiaTamanoVentana(800, 600);
        ventana.GetModoVideo(modo);
        EXPECT_EQ(modo.ancho, 800);
        EXPECT_EQ(modo.alto, 600);
        EXPECT_EQ(modo.bits, 16);
        EXPECT_FALSE(modo.pantallaCompleta);

        // The application object reaches the same window through its adapter.
        VentanaAplicacionPrincipal adaptador;
        int32_t ancho = 0, alto = 0;
        adaptador.GetModoVideo(ancho, alto);
        EXPECT_EQ(ancho, 800);
        EXPECT_EQ(alto, 600);
        EXPECT_FALSE(adaptador.IsPantallaCompleta());
        adaptador.PermiteCierre(false);
        EXPECT_FALSE(ventana.IsCierrePermitido());
        adaptador.PermiteCierre(true);
        EXPECT_TRUE(ventana.IsCierrePermitido());
        adaptador.CambiaTamanoVentana(640, 480);
        EXPECT_EQ(dispositivo.GetModo().ancho, 640);

        ventana.Destruye();
        EXPECT_FALSE(dispositivo.IsInicializado());
        EXPECT_FALSE(plataforma::ExisteVentana());
    }
    plataforma::Termina();
}

}  // namespace
