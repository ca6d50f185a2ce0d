// The screens beside the game (inventory, pause, information windows, help and special-object
// pictures, collection book) in the real application: what each runs and draws, where its input
// goes and where it goes back to, which of them start the world's positional sounds again, and the
// pictures that do not load. The objects of the mission they drive are stand-ins that count.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Comun/Propio.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "Main/Aplicacion/AplicacionSesionPrograma.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Arranque/ServiciosGlobales.h"
#include "Main/Input/GestorRatonArranque.h"
#include "Main/Input/MapeadorInput.h"
#include "Main/Pantallas/CarasPantallasJuego.h"
#include "Main/Pantallas/PantallaMenu.h"
#include "Main/Pantallas/PantallaOtras.h"
#include "Main/CarpetaPrueba.h"
#include "Main/GestorRatonPrueba.h"
#include "Main/ServiciosFalsos.h"
#include "data/SesionJugador.h"
#include "data/SistemaFicheros.h"
#include "platform/Plataforma.h"
#include "sound/GestorSndFis.h"

namespace {

// The network game: whether one runs, and what the screens ask of it.
class RedFalsa : public RedAplicacion {
public:
    bool IsPartidaRed() override { return enRed; }
    void PidePausa() override { ++pausas; }
    void PideGrabar() override { pedidos.push_back("graba"); }
    void CargaPartidaRed() override { pedidos.push_back("carga"); }
    void PideOpcion(int32_t) override {}
    void PideRestart() override { pedidos.push_back("restart"); }
    void MisionFracasada() override {}
    void PideAbandonar() override { pedidos.push_back("sale"); }
    bool IsListo() override { return true; }
    void FinVuelta() override { ++vueltas; }
    void PintaEstado(GELienzo&) override { ++estados; }
    bool IsChatAbierto() override { return chatAbierto; }
    void AbreChat() override { ++aperturasChat; }
    bool ProcesaTeclaChat(const EventoInput&) override { return chatAbierto; }
    void CuentaEscape() override {}
    void PideSalirDeBriefing() override {}
    void QuitaRetencionBriefing() override {}
    void PideFinWave() override {}

    bool enRed = false, chatAbierto = false;
    int32_t pausas = 0, vueltas = 0, estados = 0, aperturasChat = 0;
    std::vector<std::string> pedidos;  // the save, load, restart and leave requests, in order
};

class InventarioFalso : public InventarioJuego {
public:
    void Actualiza() override { ++actualizaciones; }
    void Pinta(GELienzo&) override { ++pintados; }
    uint8_t ProcesaEvento(const EventoInput&) override
    {
        ++eventos;
        return respuesta;
    }
    int32_t GetCursor() override { return 12; }
    void Abre(Bicho*, uint8_t, uint8_t) override {}
    void AbrePareja(Bicho*) override {}

    uint8_t respuesta = 1;
    int32_t actualizaciones = 0, pintados = 0, eventos = 0;
};

class LibroFalso : public LibroColeccionJuego {
public:
    void Inicializa() override { ++inicializaciones; }
    void Pinta(GELienzo&) override {}
    void Libera() override { ++liberaciones; }
    GestorVentanas* GetGestorVentanas() override { return nullptr; }
    int32_t GetPagina() override { return pagina; }
    int32_t GetNumPaginas() override { return 3; }
    void SetPagina(int32_t p) override { pagina = p; }

    int32_t pagina = 1, inicializaciones = 0, liberaciones = 0;
};

bool s_duenos = false;
bool Duenos() { return s_duenos; }

const EventoInput kDerecho{EVT_DERECHO_PULSADO, 5, 5, 0, 0, 0};

class PantallasJuntoAlJuegoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plataforma::OpcionesInicio inicio;
        inicio.headless = true;
        ASSERT_EQ(plataforma::Inicia(inicio), 0);
        CreaGestoresEntrada();
        ServiciosGlobales::Publica<MapeadorInput>(&mapeador);
        servicios.reloj = &reloj;
        servicios.ventana = &ventana;
        servicios.opciones = &opciones;
        servicios.misiones = &misiones;
        servicios.red = &red;
        app.SetServicios(servicios);
        ASSERT_EQ(app.Inicializa(), 0);
        PonDuenosPersonajes(&Duenos);
    }
    void TearDown() override
    {
        PonDuenosPersonajes(nullptr);
        s_duenos = false;
        PonInventarioJuego(nullptr);
        PonLibroColeccionJuego(nullptr);
        InstalacionJuego::RetiraMision(&mision);
        InstalacionJuego::RetiraMundo(&mundo);
        app.Libera();
        if (g_SistemaFicheros) g_SistemaFicheros->Libera();
        delete g_SistemaFicheros;
        ServiciosGlobales::Publica<SistemaFicheros>(nullptr);
        ServiciosGlobales::Publica<MapeadorInput>(nullptr);
        LiberaGestoresEntrada();
        plataforma::Termina();
    }
    void Vuelta(const std::vector<EventoInput>& eventos = {})
    {
        for (const EventoInput& evento : eventos) app.ProcesaEvento(evento);
        app.Actualiza();
    }
    // A 16-bit canvas of 64 x 48 over memory, filled with a colour.
    void Lienzo(uint16_t color)
    {
        if (!superficie.IsCreada()) ASSERT_EQ(superficie.CreaOffscreen(64, 48, 16, 0xF800, 0x07E0, 0x001F), 0);
        lienzo.InicializaSuperficie(&superficie);
        lienzo.RellenaRect(GERect{0, 0, 64, 48}, color, 1);
    }
    int32_t Cuenta(uint16_t color)
    {
        GEVistaSuperficie* vista = nullptr;
        if (superficie.Bloquea(vista) != 0) return -1;
        int32_t n = 0;
        for (int32_t y = 0; y < 48; ++y)
            for (int32_t x = 0; x < 64; ++x)
                n += *reinterpret_cast<const uint16_t*>(vista->pixeles + int64_t(y) * vista->pitch + int64_t(x) * 2) ==
                     color;
        superficie.Desbloquea(vista);
        return n;
    }

    RelojQuieto reloj;
    VentanaFalsa ventana;
    OpcionesFalsas opciones{3, 1024, 768};
    MisionesFalsas misiones;
    RedFalsa red;
    ServiciosAplicacion servicios;
    MapeadorInput mapeador;
    GestorAplicacion app;
    Mision mision;
    Mundo mundo;
    GESuperficieMemoria superficie;
    GELienzo lienzo;
};

TEST_F(PantallasJuntoAlJuegoTest, AnyKeyDownLeavesThePauseAndNothingElseDoes)
{
    const struct {
        EventoInput evento;
        bool sale;
    } casos[] = {
        {Tecla('Q', MOD_CONTROL), true},
        {Tecla(plataforma::vk::ESCAPE, MOD_SHIFT | MOD_ALT), true},
        {Tecla(plataforma::vk::RETURN, MOD_ALT), true},  // no full-screen toggle here
        {Tecla(plataforma::vk::PAUSE), true},
        {Tecla(plataforma::vk::SPACE, 0, EVT_TECLA_SOLTADA), false},
        {Tecla('a', 0, EVT_CARACTER), false},
        {EventoInput{EVT_IZQUIERDO_PULSADO, 1, 1, 0, 0, 0}, false},
        {kDerecho, false},
        {EventoInput{EVT_RATON_MOVIDO, 9, 9, 0, 0, 0}, false},
    };
    for (const auto& caso : casos) {
        app.CambiaPantalla(PANTALLA_MISION);
        app.PidePantallaPausa();
        Vuelta();
        ASSERT_EQ(app.GetTipoActual(), PANTALLA_PAUSA);
        const int32_t alternancias = ventana.alternancias;
        Vuelta({caso.evento});
        EXPECT_EQ(app.GetTipoActual(), caso.sale ? PANTALLA_MISION : PANTALLA_PAUSA)
            << caso.evento.tipo << " " << caso.evento.param1;
        EXPECT_EQ(ventana.alternancias, alternancias);
    }
}

TEST_F(PantallasJuntoAlJuegoTest, ThePauseShowsItsFirstFrameAndTakesANewOneOnTheNextVisit)
{
    constexpr uint16_t kRojo = 0xF800, kVerde = 0x07E0, kAzul = 0x001F;
    app.CambiaPantalla(PANTALLA_PAUSA);
    auto* pausa = dynamic_cast<PantallaPausa*>(app.GetPantallaActual());
    ASSERT_NE(pausa, nullptr);
    EXPECT_EQ(pausa->GetImagen(), nullptr);
    Lienzo(kRojo);
    pausa->Pinta(lienzo);  // the game as drawn on the first frame
    ASSERT_NE(pausa->GetImagen(), nullptr);
    Lienzo(kVerde);
    pausa->Pinta(lienzo);
    EXPECT_EQ(Cuenta(kRojo), 64 * 48) << "later frames show the first one";

    app.CambiaPantalla(PANTALLA_MISION);
    EXPECT_EQ(pausa->GetImagen(), nullptr) << "dropped on leaving";
    app.CambiaPantalla(PANTALLA_PAUSA);
    Lienzo(kAzul);
    pausa->Pinta(lienzo);
    Lienzo(kVerde);
    pausa->Pinta(lienzo);
    EXPECT_EQ(Cuenta(kAzul), 64 * 48) << "the next visit takes its own frame";
}

TEST_F(PantallasJuntoAlJuegoTest, OnlyTheScreensOverTheRunningGameResumeTheWorldsSounds)
{
    PonPropio(mundo.Gestores().GetGestorSndFis(), new GestorSndFis);
    InstalacionJuego::PublicaMundo(&mundo);
    GestorSndFis& sonido = *mundo.Gestores().GetGestorSndFis().get();
    const struct {
        int32_t tipo;
        bool reanuda;
    } casos[] = {
        {PANTALLA_INVENTARIO, true},     {PANTALLA_INVENTARIO_RED, true},
        {PANTALLA_VENTANAS_JUEGO, true}, {PANTALLA_VENTANAS_JUEGO_RED, true},
        {PANTALLA_COLECCIONARIO, true},  {PANTALLA_PAUSA, false},
        {PANTALLA_AYUDA, false},         {PANTALLA_OBJETO_ESPECIAL, false},
    };
    for (const auto& caso : casos) {
        app.CambiaPantalla(PANTALLA_MENU_PRINCIPAL);
        sonido.PausaTodo();
        app.CambiaPantalla(caso.tipo);
        EXPECT_EQ(sonido.IsPausado(), !caso.reanuda) << "kind " << caso.tipo;
        sonido.ReanudaTodo();
    }
}

TEST_F(PantallasJuntoAlJuegoTest, TheMissionStandsStillBehindThemAndANetworkGameGoesOn)
{
    InstalacionJuego::PublicaMision(&mision);
    const struct {
        int32_t tipo;
        bool duenos;
        int32_t vueltas;
    } casos[] = {
        {PANTALLA_INVENTARIO, false, 0},      {PANTALLA_PAUSA, false, 0},
        {PANTALLA_VENTANAS_JUEGO, false, 0},  {PANTALLA_AYUDA, false, 0},
        {PANTALLA_OBJETO_ESPECIAL, false, 0}, {PANTALLA_COLECCIONARIO, false, 0},
        {PANTALLA_INVENTARIO_RED, true, 1},   {PANTALLA_VENTANAS_JUEGO_RED, true, 1},
        {PANTALLA_COLECCIONARIO, true, 1},    {PANTALLA_MENU_JUEGO, false, 0},
        {PANTALLA_MENU_JUEGO_RED, true, 1},
    };
    for (const auto& caso : casos) {
        s_duenos = caso.duenos;
        red.vueltas = 0;
        app.GetPantalla(caso.tipo)->Actualiza();
        EXPECT_EQ(red.vueltas, caso.vueltas) << "kind " << caso.tipo;
        EXPECT_EQ(mision.GetTicksMision(), 0) << "kind " << caso.tipo;
    }
}

// The network in-game menu over a running network game, driven by its keys: the turns go on behind
// it on every update, open or closed; the quick save asks the network game for its save and leaves
// the menu open; the quick load asks for the load of the profile's network quick save only when
// that file exists, and then closes the menu; the restart closes it and asks for the restart.
TEST_F(PantallasJuntoAlJuegoTest, TheNetworkInGameMenuKeepsTheTurnsGoingAndAsksTheNetworkGame)
{
    const std::filesystem::path carpeta = CarpetaDeLaPrueba("brdl_menu_red_");
    std::filesystem::create_directories(carpeta / "OUTPUT");
    SistemaFicheros ficheros;
    ASSERT_EQ(ficheros.Inicializa((carpeta.string() + "/").c_str()), 0);
    AplicacionSesionPrograma peticiones(app);
    SesionJugador sesion;
    sesion.Inicializa();
    sesion.PonAplicacion(&peticiones);
    sesion.PonSistemaFicheros(&ficheros);
    sesion.SetPerfil(2);
    SesionJugador* anterior = g_SesionJugador;
    g_SesionJugador = &sesion;
    red.enRed = true;
    s_duenos = true;
    app.CambiaPantalla(PANTALLA_MISION_RED);
    app.PideCambioPantallaCinco();
    Vuelta();
    ASSERT_EQ(app.GetTipoActual(), PANTALLA_MENU_JUEGO_RED);
    auto* menu = dynamic_cast<PantallaMenuJuegoRed*>(app.GetPantallaActual());
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->GetVentanaActual(), nullptr);
    auto tecla = [](int32_t t) { return Tecla(t); };
    const int32_t abajo = V_VentanaMenu::TECLA_ABAJO, arriba = V_VentanaMenu::TECLA_ARRIBA,
                  enter = V_VentanaMenu::TECLA_ENTER;
    const struct {
        const char* que;
        std::vector<int32_t> teclas;
        bool guardada;  // the network quick save is on disk
        std::vector<std::string> pedidos;
        bool abierto;
    } pasos[] = {
        {"the quick save", {abajo, abajo, enter}, false, {"graba"}, true},
        {"a quick load without the file", {arriba, enter}, false, {"graba"}, true},
        {"the quick load", {enter}, true, {"graba", "carga"}, false},
    };
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.que);
        if (paso.guardada) std::ofstream(carpeta / "OUTPUT" / "QSR0002.SAV") << "partida";
        for (int32_t t : paso.teclas) Vuelta({tecla(t)});
        red.vueltas = 0;
        Vuelta();
        Vuelta();
        EXPECT_EQ(red.pedidos, paso.pedidos);
        EXPECT_EQ(menu->GetVentanaActual() != nullptr, paso.abierto);
        EXPECT_EQ(app.GetTipoActual(), PANTALLA_MENU_JUEGO_RED);
        EXPECT_EQ(red.vueltas, 2) << "the game goes on behind the menu";
    }
    // Opened again: the focus is on the quick load, two down is the restart.
    app.CambiaPantalla(PANTALLA_MISION_RED);
    app.CambiaPantalla(PANTALLA_MENU_JUEGO_RED);
    ASSERT_NE(menu->GetVentanaActual(), nullptr);
    for (int32_t t : {abajo, abajo, enter}) Vuelta({tecla(t)});
    red.vueltas = 0;
    Vuelta();
    EXPECT_EQ(red.pedidos, (std::vector<std::string>{"graba", "carga", "restart"}));
    EXPECT_EQ(menu->GetVentanaActual(), nullptr);
    EXPECT_EQ(red.vueltas, 1) << "the restart is sent by the turns that follow";
    // The session's own network load request raises the network game's load at once.
    sesion.PideCargaRed();
    EXPECT_EQ(red.pedidos.back(), "carga");
    g_SesionJugador = anterior;
    ficheros.Libera();
    std::filesystem::remove_all(carpeta);
}

TEST_F(PantallasJuntoAlJuegoTest, OverlaysGoBackWhereTheyWereOpenedFrom)
{
    const struct {
        int32_t desde, superpuesta;
        bool enRed;
        EventoInput salida;
        int32_t vuelta;
    } casos[] = {
        {PANTALLA_INVENTARIO, PANTALLA_VENTANAS_JUEGO, false, Tecla(plataforma::vk::ESCAPE), PANTALLA_INVENTARIO},
        {PANTALLA_MISION, PANTALLA_VENTANAS_JUEGO, false, kDerecho, PANTALLA_MISION},
        {PANTALLA_INVENTARIO_RED, PANTALLA_VENTANAS_JUEGO_RED, true, Tecla(plataforma::vk::ESCAPE),
         PANTALLA_INVENTARIO_RED},
        {PANTALLA_MISION_RED, PANTALLA_VENTANAS_JUEGO_RED, true, kDerecho, PANTALLA_MISION_RED},
        {PANTALLA_INVENTARIO, PANTALLA_COLECCIONARIO, false, kDerecho, PANTALLA_INVENTARIO},
        {PANTALLA_MISION, PANTALLA_COLECCIONARIO, false, Tecla(plataforma::vk::ESCAPE), PANTALLA_MISION},
        {PANTALLA_INVENTARIO, PANTALLA_OBJETO_ESPECIAL, false, kDerecho, PANTALLA_INVENTARIO},
        // The help picture always goes back to the mission screen.
        {PANTALLA_INVENTARIO, PANTALLA_AYUDA, false, Tecla(plataforma::vk::ESCAPE), PANTALLA_MISION},
        {PANTALLA_INVENTARIO_RED, PANTALLA_AYUDA, true, Tecla(plataforma::vk::ESCAPE), PANTALLA_MISION_RED},
        // The inventory itself, while its window is not part of the game.
        {PANTALLA_MISION, PANTALLA_INVENTARIO, false, Tecla(plataforma::vk::ESCAPE), PANTALLA_MISION},
    };
    for (const auto& caso : casos) {
        red.enRed = caso.enRed;
        app.CambiaPantalla(caso.desde);
        app.PideCambioPantalla(caso.superpuesta);
        Vuelta();
        ASSERT_EQ(app.GetTipoActual(), caso.superpuesta);
        Vuelta({caso.salida});
        EXPECT_EQ(app.GetTipoActual(), caso.vuelta) << caso.desde << " -> " << caso.superpuesta;
    }
}

TEST_F(PantallasJuntoAlJuegoTest, ShiftEscapeClosesTheCollectionBookAlone)
{
    const struct {
        int32_t tipo;
        bool cierra;
    } casos[] = {
        {PANTALLA_COLECCIONARIO, true}, {PANTALLA_AYUDA, false},          {PANTALLA_OBJETO_ESPECIAL, false},
        {PANTALLA_INVENTARIO, false},   {PANTALLA_VENTANAS_JUEGO, false},
    };
    for (const auto& caso : casos) {
        app.CambiaPantalla(PANTALLA_MISION);
        app.CambiaPantalla(caso.tipo);
        Vuelta({Tecla(plataforma::vk::ESCAPE, MOD_SHIFT)});
        EXPECT_EQ(app.GetTipoActual(), caso.cierra ? PANTALLA_MISION : caso.tipo) << "kind " << caso.tipo;
    }
}

TEST_F(PantallasJuntoAlJuegoTest, TheBookTurnsItsPagesWithinItsCount)
{
    LibroFalso libro;
    PonLibroColeccionJuego(&libro);
    app.CambiaPantalla(PANTALLA_COLECCIONARIO);
    EXPECT_EQ(libro.inicializaciones, 0) << "without a mission there is no book to open";
    Pantalla& pantalla = *app.GetPantallaActual();
    const struct {
        int32_t tecla, pagina;
    } pasos[] = {
        {plataforma::vk::LEFT, 1},  {plataforma::vk::RIGHT, 2}, {plataforma::vk::RIGHT, 3},
        {plataforma::vk::RIGHT, 3}, {plataforma::vk::LEFT, 2},  {plataforma::vk::UP, 2},
    };
    for (const auto& paso : pasos) {
        pantalla.ProcesaEvento(Tecla(paso.tecla));
        EXPECT_EQ(libro.pagina, paso.pagina) << paso.tecla;
    }
    pantalla.ProcesaEvento(Tecla(plataforma::vk::RIGHT, 0, EVT_TECLA_SOLTADA));
    EXPECT_EQ(libro.pagina, 2) << "only key-downs turn";
    app.CambiaPantalla(PANTALLA_MISION);
    EXPECT_EQ(libro.liberaciones, 1) << "its graphics go when the screen is left";
}

TEST_F(PantallasJuntoAlJuegoTest, TheInventoryWindowTakesTheScreensWork)
{
    InventarioFalso inventario;
    PonInventarioJuego(&inventario);
    app.CambiaPantalla(PANTALLA_MISION);
    app.PideCambioPantallaSiete();
    Vuelta({});
    ASSERT_EQ(app.GetTipoActual(), PANTALLA_INVENTARIO);
    Lienzo(0);
    app.GetPantallaActual()->Pinta(lienzo);
    Vuelta({Tecla(plataforma::vk::ESCAPE)});
    EXPECT_EQ(app.GetTipoActual(), PANTALLA_INVENTARIO) << "the window decides when it closes";
    EXPECT_EQ(inventario.eventos, 1);
    EXPECT_EQ(inventario.actualizaciones, 2);
    EXPECT_EQ(inventario.pintados, 1);
    EXPECT_EQ(app.GetPantallaActual()->GetCursor(), 12);
}

TEST_F(PantallasJuntoAlJuegoTest, TheNetworkInventoryGivesTheOpenChatLineItsKeysFirst)
{
    InventarioFalso inventario;
    PonInventarioJuego(&inventario);
    red.enRed = true;
    app.CambiaPantalla(PANTALLA_INVENTARIO_RED);
    Pantalla& pantalla = *app.GetPantallaActual();
    red.chatAbierto = true;
    EXPECT_EQ(pantalla.ProcesaEvento(Tecla('A')), 1);
    EXPECT_EQ(inventario.eventos, 0);
    red.chatAbierto = false;
    inventario.respuesta = 0;
    EXPECT_EQ(pantalla.ProcesaEvento(Tecla('A')), 0);
    EXPECT_EQ(inventario.eventos, 1);
    Lienzo(0);
    pantalla.Pinta(lienzo);
    EXPECT_EQ(red.estados, 1);
}

TEST_F(PantallasJuntoAlJuegoTest, APictureThatDoesNotLoadShowsBlackAndEscapeStillLeaves)
{
    ServiciosGlobales::Publica<SistemaFicheros>(new SistemaFicheros);
    ASSERT_EQ(g_SistemaFicheros->Inicializa(BRDL_DIR_DEMO), 0);
    const struct {
        int32_t tipo;
        const char* fichero;
        bool muestra;
    } casos[] = {
        {PANTALLA_AYUDA, nullptr, true},
        {PANTALLA_OBJETO_ESPECIAL, "DATA\\OBJETOSESPECIALES\\PLANO.JPG", true},
        {PANTALLA_OBJETO_ESPECIAL, "DATA\\OBJETOSESPECIALES\\NOESTA.JPG", false},
        {PANTALLA_OBJETO_ESPECIAL, "DATA\\OBJETOSESPECIALES\\..\\MENUS\\AYUDA.JPG", false},
        {PANTALLA_OBJETO_ESPECIAL, "DATA\\MENUS\\AYUDA.JPG", false},
        {PANTALLA_OBJETO_ESPECIAL, "DATA\\OBJETOSESPECIALES\\", false},
        {PANTALLA_OBJETO_ESPECIAL, nullptr, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.fichero ? caso.fichero : "(none)");
        app.CambiaPantalla(PANTALLA_MISION);
        if (caso.tipo == PANTALLA_OBJETO_ESPECIAL) {
            app.PideCambioPantallaTexto(caso.fichero);
        } else {
            app.PideCambioPantalla(caso.tipo);
        }
        Vuelta();
        ASSERT_EQ(app.GetTipoActual(), caso.tipo);
        auto* pantalla = dynamic_cast<PantallaImagen*>(app.GetPantallaActual());
        ASSERT_NE(pantalla, nullptr);
        EXPECT_EQ(pantalla->GetImagen() != nullptr, caso.muestra);
        Lienzo(0xFFFF);
        pantalla->Pinta(lienzo);
        EXPECT_EQ(Cuenta(0) == 64 * 48, !caso.muestra) << "black when nothing loaded";
        Vuelta({Tecla(plataforma::vk::ESCAPE)});
        EXPECT_EQ(app.GetTipoActual(), PANTALLA_MISION);
        EXPECT_EQ(pantalla->GetImagen(), nullptr) << "the library is emptied on leaving";
    }
}

// The network inventory's keys through the key mapping: the chat command opens the chat line and
// the pause command asks the network game for its pause, both from one combination bound to both;
// a key bound to neither goes to the inventory window.
// The test screen's window covers the display as it is when the screen is made, under the name
// it shows; entering changes no display; neither Alt+Enter nor Escape is taken; behind the window
// the whole canvas is grey.
TEST_F(PantallasJuntoAlJuegoTest, TheTestScreenCoversTheDisplayItWasMadeOn)
{
    ventana.ancho = 800, ventana.alto = 600;
    PantallaPrueba prueba(app);
    ASSERT_EQ(prueba.Inicializa(), 0);
    V_VentanaPrueba* v = prueba.GetVentana();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(prueba.GetGestorVentanas().GetRaiz(), v);
    EXPECT_STREQ(v->GetNombre(), PantallaPrueba::NOMBRE_VENTANA);
    EXPECT_EQ(v->GetRect().ancho, 800);
    EXPECT_EQ(v->GetRect().alto, 600);
    ventana.tamanos.clear();
    prueba.Entra();
    EXPECT_TRUE(ventana.tamanos.empty());
    EXPECT_EQ(prueba.ProcesaEvento(EventoInput{EVT_TECLA_PULSADA, 13, 0, 0, MOD_ALT, 0}), 0);
    EXPECT_EQ(prueba.ProcesaEvento(EventoInput{EVT_TECLA_PULSADA, 27, 0, 0, 0, 0}), 0);
    EXPECT_EQ(ventana.alternancias, 0);
    Lienzo(0xF800);
    prueba.Pinta(lienzo);
    EXPECT_EQ(Cuenta(0xF800), 0);
    EXPECT_GT(Cuenta(0x8410), 64 * 48 / 2);  // the name's white glyphs over the grey in a corner
    prueba.Libera();
    EXPECT_EQ(prueba.GetVentana(), nullptr);
}

class InventarioRedMapeado : public EntradaPrueba {
protected:
    RedFalsa red;
    ServiciosAplicacion servicios;
    GestorAplicacion aplicacion;
    MapeadorInput mapeador;
    InventarioFalso inventario;
};

TEST_F(InventarioRedMapeado, TheChatAndPauseCommandsAreTheNetworkGames)
{
    Escribe("DATA/INTERFAZ/MAPEADOINPUT.MSB",
            "[ .RANGOS_JOYSTICK ( -32768 0 32767 ) .MAPEADO_JVKEYS ( ( TECLEAR_CHAT ( KEY_F5 ) ) ( PAUSA ( KEY_F5 ) ) "
            "( TECLEAR_CHAT ( KEY_F6 ) ) ( PAUSA ( KEY_F7 ) ) ) ]");
    ASSERT_EQ(mapeador.Inicializa(), 0);
    ServiciosGlobales::Publica<MapeadorInput>(&mapeador);
    servicios.red = &red;
    aplicacion.SetServicios(servicios);
    PonInventarioJuego(&inventario);
    inventario.respuesta = 0;
    PantallaInventarioRed pantalla(aplicacion);
    const struct {
        int32_t tecla;
        int32_t chats, pausas, eventos;
        uint8_t respuesta;
    } casos[] = {
        {0x74, 1, 1, 0, 1},  // F5: both commands
        {0x75, 1, 0, 0, 1},  // F6: the chat line
        {0x76, 0, 1, 0, 1},  // F7: the pause
        {'A', 0, 0, 1, 0},  // no command: the inventory window's
    };
    for (const auto& caso : casos) {
        red.aperturasChat = red.pausas = inventario.eventos = 0;
        mapeador.IniciaFotograma();
        EXPECT_EQ(pantalla.ProcesaEvento(Tecla(caso.tecla)), caso.respuesta) << caso.tecla;
        EXPECT_EQ(red.aperturasChat, caso.chats) << caso.tecla;
        EXPECT_EQ(red.pausas, caso.pausas) << caso.tecla;
        EXPECT_EQ(inventario.eventos, caso.eventos) << caso.tecla;
    }
    PonInventarioJuego(nullptr);
    ServiciosGlobales::Publica<MapeadorInput>(nullptr);
}

}  // namespace
