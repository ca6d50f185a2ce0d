#include "Main/Arranque/VentanaPrincipal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Main/FalsosVentana.h"
#include "Main/Arranque/MensajeVentana.h"
#include "Main/Aplicacion/VentanaAplicacionPrincipal.h"
#include "platform/Plataforma.h"

namespace {

const ModoVideo kModo{640, 480, 16, false};

using Lista = std::vector<std::string>;

static_assert(AjustaXVentana(10) == 9);
static_assert(AjustaXVentana(-10) == -11);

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
    // Handles one message and answers whether it went on to the default handling.
    bool Envia(uint32_t mensaje, uint64_t wParam = 0, int64_t lParam = 0)
    {
        MensajeVentana m;
        m.mensaje = mensaje;
        m.wParam = wParam;
        m.lParam = lParam;
        return ProcedimientoVentana(m);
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

TEST_F(VentanaPrincipalTest, InputMessagesReachTheReceiverWithTheirParameters)
{
    struct Caso {
        uint32_t mensaje;
        uint64_t wParam;
        int64_t lParam;
        bool porDefecto;
        const char* llamada;
    } casos[] = {
        {wm::KEYDOWN, 'A', 1 | (int64_t{1} << 30), false, "TeclaPulsada(65,1)16384"},
        {wm::SYSKEYDOWN, 0x12, 1, false, "TeclaPulsada(18,0)0"},
        {wm::KEYUP, 'A', 1 | (int64_t{3} << 30), false, "TeclaSoltada(65,1)49152"},
        {wm::SYSKEYUP, 0x12, int64_t{3} << 30, false, "TeclaSoltada(18,1)49152"},
        {wm::CHAR, 0x1E9, 1, false, "Caracter(233,0)"},
        {wm::SYSCHAR, 'x', 1 | (int64_t{1} << 30), false, "Caracter(120,1)"},
        {wm::IME_CHAR, 0x3042, int64_t{1} << 30, false, "Caracter(12354,0)"},
        {wm::LBUTTONDOWN, 0, EmpaquetaPosicion(10, 20), true, "PulsaIzquierdo(10,20)"},
        {wm::MBUTTONDOWN, 0, EmpaquetaPosicion(1, 2), true, "PulsaCentral(1,2)"},
        {wm::RBUTTONDOWN, 0, EmpaquetaPosicion(3, 4), true, "PulsaDerecho(3,4)"},
        {wm::LBUTTONUP, 0, EmpaquetaPosicion(5, 6), true, "SueltaIzquierdo(5,6)"},
        {wm::MBUTTONUP, 0, EmpaquetaPosicion(7, 8), true, "SueltaCentral(7,8)"},
        {wm::RBUTTONUP, 0, EmpaquetaPosicion(9, 10), true, "SueltaDerecho(9,10)"},
        {wm::LBUTTONDBLCLK, 0, EmpaquetaPosicion(11, 12), true, "DobleIzquierdo(11,12)"},
        {wm::MBUTTONDBLCLK, 0, EmpaquetaPosicion(13, 14), true, "DobleCentral(13,14)"},
        {wm::RBUTTONDBLCLK, 0, EmpaquetaPosicion(15, 16), true, "DobleDerecho(15,16)"},
        // Positions travel as unsigned words: a captured drag left of the window arrives as 65526.
        {wm::LBUTTONUP, 0, EmpaquetaPosicion(-10, 3), true, "SueltaIzquierdo(65526,3)"},
        {wm::MOUSEWHEEL, uint64_t{static_cast<uint16_t>(-120)} << 16, EmpaquetaPosicion(5, 6), true,
         "RuedaRaton(5,6)(65416,120)"},
        {wm::CAPTURECHANGED, 0, 0, true, "PierdeCaptura"},
    };
    for (const Caso& caso : casos) {
        Limpia();
        EXPECT_EQ(Envia(caso.mensaje, caso.wParam, caso.lParam), caso.porDefecto) << caso.llamada;
        EXPECT_EQ(receptor.llamadas, Lista{caso.llamada});
        EXPECT_TRUE(pantalla.llamadas.empty()) << caso.llamada;
    }
}

TEST_F(VentanaPrincipalTest, WindowMessagesDriveTheDisplay)
{
    struct Caso {
        const char* nombre;
        uint32_t mensaje;
        uint64_t wParam;
        bool pantallaCompleta, hayModo;
        int codigoFallo;  // what the display's first call answers
        bool porDefecto;
        Lista llamadas;
    } casos[] = {
        {"restored", wm::SIZE, wm::SIZE_RESTORED, false, true, 0, false, {"Restore"}},
        {"restored, restore fails", wm::SIZE, wm::SIZE_RESTORED, false, true, 1, false, {"Restore", "Suspende"}},
        {"minimised", wm::SIZE, wm::SIZE_MINIMIZED, false, true, 0, false, {"Suspende"}},
        {"maximised", wm::SIZE, wm::SIZE_MAXIMIZED, false, true, 0, false, {"SetPantallaCompleta(1)"}},
        {"maximised, fails",
         wm::SIZE,
         wm::SIZE_MAXIMIZED,
         false,
         true,
         19,
         false,
         {"SetPantallaCompleta(1)", "Suspende"}},
        {"inactive, windowed", wm::ACTIVATE, wm::WA_INACTIVE, false, true, 0, true, {}},
        {"inactive, full screen", wm::ACTIVATE, wm::WA_INACTIVE, true, true, 0, true, {"Suspende"}},
        {"active", wm::ACTIVATE, wm::WA_ACTIVE, false, true, 0, true, {"Restore"}},
        {"click-active, restore fails", wm::ACTIVATE, wm::WA_CLICKACTIVE, true, true, 9, true, {"Restore", "Suspende"}},
        {"settings change, windowed", wm::WININICHANGE, 0, false, true, 0, false, {"AjustaVentana"}},
        {"settings change, full screen", wm::WININICHANGE, 0, true, true, 0, false, {}},
        {"settings change, no mode", wm::WININICHANGE, 0, true, false, 0, false, {"AjustaVentana"}},
        {"display change", wm::DISPLAYCHANGE, 0, false, true, 0, true, {"Reanuda"}},
        {"display change fails", wm::DISPLAYCHANGE, 0, false, true, 3, true, {"Reanuda", "Suspende"}},
        {"screen saver, full screen", wm::SYSCOMMAND, wm::SC_SCREENSAVE | 2, true, true, 0, false, {}},
        {"screen saver, windowed", wm::SYSCOMMAND, wm::SC_SCREENSAVE, false, true, 0, true, {}},
        {"screen saver, no mode", wm::SYSCOMMAND, wm::SC_SCREENSAVE, true, false, 0, true, {}},
        {"cursor", wm::SETCURSOR, 0, false, true, 0, true, {}},
        {"unknown message", 0x0400, 0, false, true, 0, true, {}},
    };
    for (const Caso& caso : casos) {
        Limpia();
        pantalla.pantallaCompleta = caso.pantallaCompleta;
        pantalla.hayModo = caso.hayModo;
        pantalla.codigoRestore = pantalla.codigoReanuda = pantalla.codigoPantallaCompleta = caso.codigoFallo;
        EXPECT_EQ(Envia(caso.mensaje, caso.wParam), caso.porDefecto) << caso.nombre;
        EXPECT_EQ(pantalla.llamadas, caso.llamadas) << caso.nombre;
        EXPECT_TRUE(receptor.llamadas.empty()) << caso.nombre;
    }
}

TEST_F(VentanaPrincipalTest, ADisplayThatIsNotInitialisedIsNeitherSuspendedNorRestored)
{
    pantalla.inicializado = false;
    pantalla.codigoReanuda = 3;
    Envia(wm::SIZE, wm::SIZE_MINIMIZED);
    Envia(wm::SIZE, wm::SIZE_RESTORED);
    Envia(wm::DISPLAYCHANGE);
    EXPECT_EQ(pantalla.llamadas, Lista{"Reanuda"});
}

TEST_F(VentanaPrincipalTest, CloseAsksToQuitOnlyWhileClosingIsAllowed)
{
    ventana.SetCierrePermitido(false);
    EXPECT_FALSE(Envia(wm::CLOSE));
    EXPECT_TRUE(receptor.llamadas.empty());
    EXPECT_TRUE(pantalla.llamadas.empty());

    ventana.SetCierrePermitido(true);
    EXPECT_FALSE(Envia(wm::CLOSE));
    EXPECT_EQ(pantalla.llamadas, Lista{"Suspende"});
    EXPECT_EQ(receptor.llamadas, Lista{"PideSalir"});
    EXPECT_TRUE(ventana.IsCreada());  // never destroyed by a close
}

TEST_F(VentanaPrincipalTest, AMovingWindowIsPutAtOneModuloFour)
{
    struct Caso {
        int32_t x;
        uint32_t banderas;
        int32_t esperado;
    } casos[] = {{10, 0, 9}, {-10, 0, -11}, {0, 0, 0}, {4, 0, 5}, {-4, 0, -7}, {3, 0, 1}, {10, wm::SWP_NOMOVE, 10}};
    for (const Caso& caso : casos) {
        PosicionVentana posicion{caso.x, 50, caso.banderas};
        MensajeVentana m;
        m.mensaje = wm::WINDOWPOSCHANGING;
        m.posicion = &posicion;
        EXPECT_FALSE(ProcedimientoVentana(m));
        EXPECT_EQ(posicion.x, caso.esperado) << caso.x;
        EXPECT_EQ(posicion.y, 50);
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
    EXPECT_TRUE(Envia(wm::KEYDOWN, 'A', 1));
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

        MensajeVentana m;
        m.mensaje = wm::SIZE;
        m.wParam = wm::SIZE_MINIMIZED;
        ProcedimientoVentana(m);
        EXPECT_EQ(dispositivo.GetModo().bits, 0);  // surfaces released while minimised
        m.wParam = wm::SIZE_RESTORED;
        ProcedimientoVentana(m);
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

TEST(TraduceEvento, EachPlatformEventBecomesItsWindowMessage)
{
    using plataforma::EventoPlataforma;
    using plataforma::TipoEvento;
    auto evento = [](TipoEvento tipo) {
        EventoPlataforma e;
        e.tipo = tipo;
        return e;
    };
    MensajeVentana m;

    EventoPlataforma tecla = evento(TipoEvento::TeclaPulsada);
    tecla.tecla = 0x26;
    tecla.repeticion = true;
    ASSERT_TRUE(TraduceEvento(tecla, m));
    EXPECT_EQ(m.mensaje, wm::KEYDOWN);
    EXPECT_EQ(m.wParam, 0x26u);
    EXPECT_EQ((m.lParam >> 30) & 1, 1);

    tecla.tipo = TipoEvento::TeclaSoltada;
    ASSERT_TRUE(TraduceEvento(tecla, m));
    EXPECT_EQ(m.mensaje, wm::KEYUP);
    EXPECT_EQ(PalabraAlta(static_cast<uint64_t>(m.lParam)), 0xC000);

    struct Boton {
        TipoEvento tipo;
        int32_t boton;
        uint32_t mensaje;
    } botones[] = {
        {TipoEvento::BotonPulsado, 0, wm::LBUTTONDOWN}, {TipoEvento::BotonPulsado, 1, wm::RBUTTONDOWN},
        {TipoEvento::BotonPulsado, 2, wm::MBUTTONDOWN}, {TipoEvento::BotonSoltado, 0, wm::LBUTTONUP},
        {TipoEvento::BotonSoltado, 1, wm::RBUTTONUP},   {TipoEvento::BotonSoltado, 2, wm::MBUTTONUP},
        {TipoEvento::DobleClic, 0, wm::LBUTTONDBLCLK},  {TipoEvento::DobleClic, 1, wm::RBUTTONDBLCLK},
        {TipoEvento::DobleClic, 2, wm::MBUTTONDBLCLK},
    };
    for (const Boton& b : botones) {
        EventoPlataforma e = evento(b.tipo);
        e.boton = b.boton;
        e.x = 300;
        e.y = 200;
        ASSERT_TRUE(TraduceEvento(e, m));
        EXPECT_EQ(m.mensaje, b.mensaje);
        EXPECT_EQ(PalabraBaja(static_cast<uint64_t>(m.lParam)), 300);
        EXPECT_EQ(PalabraAlta(static_cast<uint64_t>(m.lParam)), 200);
    }
    EventoPlataforma botonRaro = evento(TipoEvento::BotonPulsado);
    botonRaro.boton = 7;
    EXPECT_FALSE(TraduceEvento(botonRaro, m));

    EventoPlataforma rueda = evento(TipoEvento::Rueda);
    rueda.delta = -240;
    ASSERT_TRUE(TraduceEvento(rueda, m));
    EXPECT_EQ(m.mensaje, wm::MOUSEWHEEL);
    EXPECT_EQ(static_cast<int16_t>(PalabraAlta(m.wParam)), -240);

    struct Simple {
        TipoEvento tipo;
        uint32_t mensaje;
        uint64_t wParam;
    } simples[] = {
        {TipoEvento::Minimizada, wm::SIZE, wm::SIZE_MINIMIZED},
        {TipoEvento::Restaurada, wm::SIZE, wm::SIZE_RESTORED},
        {TipoEvento::Maximizada, wm::SIZE, wm::SIZE_MAXIMIZED},
        {TipoEvento::Cierre, wm::CLOSE, 0},
        {TipoEvento::Salida, wm::QUIT, 0},
        {TipoEvento::CapturaPerdida, wm::CAPTURECHANGED, 0},
    };
    for (const Simple& s : simples) {
        ASSERT_TRUE(TraduceEvento(evento(s.tipo), m));
        EXPECT_EQ(m.mensaje, s.mensaje);
        EXPECT_EQ(m.wParam, s.wParam);
    }
    EventoPlataforma activa = evento(TipoEvento::Activacion);
    activa.activa = true;
    ASSERT_TRUE(TraduceEvento(activa, m));
    EXPECT_EQ(m.wParam, wm::WA_ACTIVE);
    activa.activa = false;
    ASSERT_TRUE(TraduceEvento(activa, m));
    EXPECT_EQ(m.wParam, wm::WA_INACTIVE);

    EXPECT_FALSE(TraduceEvento(evento(TipoEvento::Ninguno), m));
}

}  // namespace
