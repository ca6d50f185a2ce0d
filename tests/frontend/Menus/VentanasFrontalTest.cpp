// The front end's windows over a screen that notes what they ask of it: the main menu's buttons,
// keys and focus ring, its version line and its layout on a larger display; the opening videos'
// order, skips and passing over of videos that cannot be opened, on the demo data set's video
// under the hand-moved clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../../sound/VideoPrueba.h"
#include "EngineGrafico/Grafico2D/GEDispositivoGrafico.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEVentanaDispositivo.h"
#include "data/SesionJugador.h"
#include "frontend/Menus/PantallaFrontal.h"
#include "frontend/Menus/PantallaOpciones.h"
#include "frontend/Menus/V_MenuConfTeclado.h"
#include "frontend/Menus/V_MenuCreditos.h"
#include "frontend/Menus/V_MenuPrincipal.h"
#include "frontend/Menus/V_VentanaLogos.h"
#include "frontend/Menus/V_VentanaOpciones.h"
#include "frontend/Menus/V_VentanaOpcionesJuego.h"
#include "frontend/Menus/V_VentanaOpcionesSonido.h"
#include "frontend/Menus/V_VentanaPrueba.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "utils/GestorVentanas.h"
#include "utils/V_VentanaMovil.h"
#include "data/TablaTextos.h"
#include "data/Configuracion.h"
#include "utils/V_Barra.h"
#include "utils/V_Boton.h"
#include "utils/V_BotonTexto.h"
#include "utils/V_VentanaConfirmacion.h"
#include "data/AyudaFicheros.h"
#include "data/GestorFicherosDatos.h"

namespace {

EventoInput Evento(int32_t tipo, int32_t tecla = 0, int32_t modificadores = 0)
{
    EventoInput e;
    e.tipo = tipo;
    e.param1 = tecla;
    e.modificadores = modificadores;
    return e;
}

class PantallaFrontalPrueba : public PantallaFrontal {
public:
    void GetModoVideo(int32_t& a, int32_t& h) const override { a = ancho, h = alto; }
    void ReiniciaRaton() override { ++reinicios; }
    void MuestraVentana(int32_t cual) override { pedidos.push_back("ventana " + std::to_string(cual)); }
    void PideEscritorio() override { pedidos.push_back("escritorio"); }
    void PideListaTutoriales() override { pedidos.push_back("lista tutoriales"); }
    void CargaLibreria(const char* f, const char*) override { pedidos.push_back(std::string("libreria ") + f); }
    void CargaImagenFondo(const char* f, const char*, const char*) override
    {
        pedidos.push_back(std::string("imagen ") + f);
    }
    void QuitaFondo() override { pedidos.push_back("sin fondo"); }
    GEImagen* GetGraficoLibreria(const char*) const override { return nullptr; }
    void ActivaMusicaMenu(bool activa) override { pedidos.push_back(activa ? "musica si" : "musica no"); }
    void SetVolumenMusica(float v) override { pedidos.push_back("volumen " + std::to_string(int(v * 100 + 0.5f))); }
    void ActualizaMusica() override { pedidos.push_back("actualiza musica"); }
    void CambiaModoVideo(int32_t a, int32_t h) override
    {
        pedidos.push_back("modo " + std::to_string(a) + "x" + std::to_string(h));
    }
    uint32_t TocaMusica(const char* nombre, float volumen) override
    {
        pedidos.push_back(std::string("toca ") + nombre + " " + std::to_string(int(volumen * 100 + 0.5f)));
        return 7;
    }
    void ParaMusica(uint32_t manejador) override { pedidos.push_back("para " + std::to_string(manejador)); }
    void SetCursorVisible(bool visible) override { pedidos.push_back(visible ? "cursor si" : "cursor no"); }
    GEDispositivoGrafico* GetDispositivo() const override { return dispositivo; }
    GEFuente* GetFuente(int32_t) const override { return nullptr; }
    int32_t GetVersionDatos() const override { return version; }
    int32_t GetClaseMedida() const override { return 0; }
    void PidePruebaRendimiento() override { pedidos.push_back("prueba"); }
    void RecargaMapeado() override { pedidos.push_back("recarga mapeado"); }
    bool IsModoDesarrollo() const override { return desarrollo; }
    void PideSalida() override { pedidos.push_back("salida"); }
    void IniciaMision(bool previa) override { pedidos.push_back(previa ? "inicia previa" : "inicia"); }
    void IniciaMisionRed(bool carga) override { pedidos.push_back(carga ? "inicia red carga" : "inicia red"); }
    bool IsSegundoPackPresente() const override { return segundoPack; }
    const char* GetCarpetaInstalacion() const override { return instalacion.c_str(); }
    V_VentanaPuntuacion* GetVentanaPuntuacion() const override { return nullptr; }
    RedFrontal* GetRed() const override { return nullptr; }

    int32_t ancho = 640, alto = 480, reinicios = 0, version = 3;
    bool desarrollo = false, segundoPack = true;
    std::string instalacion;
    GEDispositivoGrafico* dispositivo = nullptr;
    std::vector<std::string> pedidos;
};

std::string Ventana(int32_t cual) { return "ventana " + std::to_string(cual); }

class MenuPrincipalTest : public ::testing::Test {
protected:
    void SetUp() override { Crea(V_VentanaMenu::DUENO_MENU_PRINCIPAL); }
    void Crea(int32_t dueno)
    {
        ASSERT_EQ(menu.Crea(&pantalla, dueno, "MMAI", GERect{0, 0, pantalla.ancho, pantalla.alto}), 0);
        menu.CentraVentanaEnPantalla();
        pantalla.pedidos.clear();
    }
    void Pulsa(int32_t boton) { menu.Comando(menu.GetBoton(boton), V_BotonTexto::COMANDO_IZQUIERDO, -1); }
    int32_t Foco() const
    {
        for (int32_t i = 0; i < V_MenuPrincipal::NUM_BOTONES; ++i)
            if (menu.GetHijoActivo() == menu.GetBoton(i)) return i;
        return -1;
    }

    PantallaFrontalPrueba pantalla;
    V_MenuPrincipal menu;
};

TEST_F(MenuPrincipalTest, TheButtonsLeadToTheirWindowsOnlyInTheFrontEndAndExitAlwaysEnds)
{
    struct Caso {
        int32_t dueno, boton;
        const char* pedido;  // null: nothing asked
    };
    const std::string jugadores = Ventana(PantallaFrontal::VENTANA_JUGADORES),
                      red = Ventana(PantallaFrontal::VENTANA_JUGADORES_RED),
                      opciones = Ventana(PantallaFrontal::VENTANA_OPCIONES),
                      creditos = Ventana(PantallaFrontal::VENTANA_CREDITOS);
    const Caso casos[] = {
        {V_VentanaMenu::DUENO_MENU_PRINCIPAL, V_MenuPrincipal::UN_JUGADOR, jugadores.c_str()},
        {V_VentanaMenu::DUENO_MENU_PRINCIPAL, V_MenuPrincipal::MULTIJUGADOR, red.c_str()},
        {V_VentanaMenu::DUENO_MENU_PRINCIPAL, V_MenuPrincipal::OPCIONES, opciones.c_str()},
        {V_VentanaMenu::DUENO_MENU_PRINCIPAL, V_MenuPrincipal::CREDITOS, creditos.c_str()},
        {V_VentanaMenu::DUENO_MENU_PRINCIPAL, V_MenuPrincipal::SALIR, "salida"},
        {V_VentanaMenu::DUENO_MENU_JUEGO, V_MenuPrincipal::UN_JUGADOR, nullptr},
        {V_VentanaMenu::DUENO_MENU_JUEGO, V_MenuPrincipal::CREDITOS, nullptr},
        {V_VentanaMenu::DUENO_MENU_JUEGO_RED, V_MenuPrincipal::OPCIONES, nullptr},
        {V_VentanaMenu::DUENO_MENU_JUEGO, V_MenuPrincipal::SALIR, "salida"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.dueno) + " " + std::to_string(c.boton));
        Crea(c.dueno);
        Pulsa(c.boton);
        EXPECT_EQ(pantalla.pedidos, c.pedido ? std::vector<std::string>{c.pedido} : std::vector<std::string>{});
    }
    // Only a press acts.
    pantalla.pedidos.clear();
    menu.Comando(menu.GetBoton(V_MenuPrincipal::SALIR), V_BotonTexto::COMANDO_DERECHO, -1);
    EXPECT_TRUE(pantalla.pedidos.empty());
}

TEST_F(MenuPrincipalTest, UpAndDownWrapAndEnterPressesTheFocusedButton)
{
    EXPECT_EQ(Foco(), V_MenuPrincipal::UN_JUGADOR);  // shown: the first element
    EXPECT_TRUE(menu.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, V_VentanaMenu::TECLA_ARRIBA)));
    EXPECT_EQ(Foco(), V_MenuPrincipal::SALIR);
    EXPECT_TRUE(menu.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, V_VentanaMenu::TECLA_ABAJO)));
    EXPECT_EQ(Foco(), V_MenuPrincipal::UN_JUGADOR);
    // The input device's commands: 5 down, 4 up, 1 presses.
    menu.ProcesaMensaje(0, Evento(EVT_DISPOSITIVO_PULSADA, 5));
    menu.ProcesaMensaje(0, Evento(EVT_DISPOSITIVO_PULSADA, 5));
    EXPECT_EQ(Foco(), V_MenuPrincipal::OPCIONES);
    menu.ProcesaMensaje(0, Evento(EVT_DISPOSITIVO_PULSADA, 4));
    EXPECT_EQ(Foco(), V_MenuPrincipal::MULTIJUGADOR);
    menu.ProcesaMensaje(0, Evento(EVT_DISPOSITIVO_PULSADA, 9));
    EXPECT_EQ(Foco(), V_MenuPrincipal::MULTIJUGADOR);
    menu.ProcesaMensaje(0, Evento(EVT_DISPOSITIVO_PULSADA, 1));
    EXPECT_EQ(pantalla.pedidos, std::vector<std::string>{Ventana(PantallaFrontal::VENTANA_JUGADORES_RED)});
    pantalla.pedidos.clear();
    EXPECT_TRUE(menu.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, V_VentanaMenu::TECLA_ENTER)));
    EXPECT_EQ(pantalla.pedidos, std::vector<std::string>{Ventana(PantallaFrontal::VENTANA_JUGADORES_RED)});

    // Hidden and shown again, the focus comes back where it was.
    menu.Retira();
    EXPECT_EQ(menu.GetHijoActivo(), nullptr);
    menu.CentraVentanaEnPantalla();
    EXPECT_EQ(Foco(), V_MenuPrincipal::MULTIJUGADOR);
}

TEST_F(MenuPrincipalTest, ModifiersAndTheDeveloperKeys)
{
    struct Caso {
        bool desarrollo;
        int32_t tecla, modificadores;
        bool tratada;
        bool lista;  // the developer mission list is asked for
    };
    const Caso casos[] = {
        {false, V_MenuPrincipal::TECLA_M, 0, false, false},
        {true, V_MenuPrincipal::TECLA_M, 0, true, true},
        {true, V_MenuPrincipal::TECLA_M, MOD_SHIFT, false, false},
        {true, V_VentanaMenu::TECLA_ABAJO, MOD_CONTROL, false, false},
        {true, V_MenuPrincipal::TECLA_R, MOD_ALT, true, false},
        {true, V_MenuPrincipal::TECLA_P, MOD_ALT, true, false},
        {false, V_MenuPrincipal::TECLA_R, MOD_ALT, false, false},
        {false, V_MenuPrincipal::TECLA_P, MOD_ALT, false, false},
        {true, V_MenuPrincipal::TECLA_R, MOD_ALT | MOD_SHIFT, false, false},
        {true, 'Q', 0, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.tecla) + " " + std::to_string(c.modificadores) + (c.desarrollo ? " dev" : ""));
        pantalla.desarrollo = c.desarrollo;
        pantalla.pedidos.clear();
        const int32_t foco = Foco();
        EXPECT_EQ(menu.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, c.tecla, c.modificadores)), c.tratada);
        EXPECT_EQ(pantalla.pedidos, c.lista
                                        ? std::vector<std::string>{Ventana(PantallaFrontal::VENTANA_LISTA_DESARROLLO)}
                                        : std::vector<std::string>{});
        EXPECT_EQ(Foco(), foco);
    }
    // Releases are not the menu's.
    EXPECT_FALSE(menu.ProcesaTecla(0, Evento(EVT_TECLA_SOLTADA, V_VentanaMenu::TECLA_ENTER)));
}

TEST_F(MenuPrincipalTest, ShowingDropsTheProfileAndCentresTheButtonsOnTheDesignArea)
{
    SesionJugador sesion;
    SesionJugador* anterior = g_SesionJugador;
    g_SesionJugador = &sesion;
    sesion.SetPerfil(2);
    pantalla.ancho = 800, pantalla.alto = 600;
    menu.Retira();
    menu.CentraVentanaEnPantalla();
    g_SesionJugador = anterior;
    EXPECT_EQ(sesion.GetPerfil(), -1);
    EXPECT_EQ(menu.GetRect().ancho, 800);
    EXPECT_EQ(menu.GetOrigenX(), 80);
    EXPECT_EQ(menu.GetOrigenY(), 60);
    for (int32_t i = 0; i < V_MenuPrincipal::NUM_BOTONES; ++i) {
        const GERect r = menu.GetBoton(i)->GetRect();
        EXPECT_EQ(r.x + r.ancho / 2, 80 + 320) << i;
        EXPECT_EQ(r.y + r.alto / 2, 60 + 194 + 56 * i) << i;
    }
}

TEST_F(MenuPrincipalTest, TheVersionLineCarriesTheDataVersion)
{
    char texto[100];
    for (int32_t version : {0, 3, 7}) {
        pantalla.version = version;
        menu.GetTextoVersion(texto, sizeof texto);
        EXPECT_EQ(std::string(texto), "Ver 1.0" + std::to_string(version));
    }
}

// ---- The options ----

// The options over a data folder of the test's own, so that what the windows write can be read.
class OpcionesTest : public prueba::EntornoSonido {
protected:
    void SetUp() override
    {
        prueba::EntornoSonido::SetUp();
        anterior = g_Configuracion;
        g_Configuracion = &configuracion;
        anteriorDispositivo = g_DispositivoSonido;
        g_DispositivoSonido = &dispositivo;
        configuracion.Inicializa();
        ASSERT_FALSE(configuracion.IsCambiada());
    }
    void TearDown() override
    {
        configuracion.Graba();  // the mark the last look set, while the folder is there
        g_Configuracion = anterior;
        g_DispositivoSonido = anteriorDispositivo;
        prueba::EntornoSonido::TearDown();
    }
    // Whether the options were written since the last look: a write clears the changed mark,
    // which each look sets again.
    bool Escrito()
    {
        const bool escrito = !configuracion.IsCambiada();
        configuracion.MarcaCambiada();
        return escrito;
    }
    static EventoInput Clic(int32_t tipo, int32_t x, int32_t y)
    {
        EventoInput e = Evento(tipo);
        e.param1 = x, e.param2 = y;
        return e;
    }

    Configuracion configuracion;
    Configuracion* anterior = nullptr;
    DispositivoSonido* anteriorDispositivo = nullptr;
    PantallaFrontalPrueba pantalla;
};

// The arrows move through 640 x 480, 800 x 600 and 1024 x 768; at the ends they write nothing;
// a mode the arrows do not reach (3, 1280 x 1024) shows no name and goes back to 0 or on to 2.
TEST_F(OpcionesTest, TheArrowsChooseTheModeAndWriteNothingAtTheEnds)
{
    V_VentanaOpciones opciones;
    ASSERT_EQ(opciones.Crea(&pantalla, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "MOPT", GERect{0, 0, 640, 480}), 0);
    struct Caso {
        int32_t modo;
        bool derecha;
        int32_t despues;
        const char* pedido;  // null: nothing happens
    };
    const Caso casos[] = {
        {0, true, 1, "modo 800x600"},  {1, true, 2, "modo 1024x768"}, {2, true, 2, nullptr},
        {2, false, 1, "modo 800x600"}, {1, false, 0, "modo 640x480"}, {0, false, 0, nullptr},
        {3, false, 0, "modo 640x480"}, {3, true, 2, "modo 1024x768"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.modo) + (c.derecha ? " right" : " left"));
        configuracion.SetModoVideo(c.modo);
        Escrito();
        opciones.CentraVentanaEnPantalla();
        EXPECT_EQ(V_VentanaOpciones::GetIdModo(opciones.GetIndiceModo()) == nullptr, c.modo == 3);
        pantalla.pedidos.clear();
        const GERect& f = c.derecha ? V_VentanaOpciones::FLECHA_DERECHA : V_VentanaOpciones::FLECHA_IZQUIERDA;
        opciones.ProcesaRaton(0, Clic(EVT_IZQUIERDO_PULSADO, f.x + 3, f.y + 3));
        EXPECT_EQ(opciones.GetIndiceModo(), c.despues);
        EXPECT_EQ(configuracion.modoVideo, c.pedido ? c.despues : c.modo);
        EXPECT_EQ(Escrito(), c.pedido != nullptr);
        EXPECT_EQ(pantalla.pedidos, c.pedido ? std::vector<std::string>{c.pedido} : std::vector<std::string>{});
    }
    // A press beside the arrows, or a right press inside one, moves nothing.
    configuracion.SetModoVideo(1);
    opciones.CentraVentanaEnPantalla();
    opciones.ProcesaRaton(0, Clic(EVT_IZQUIERDO_PULSADO, V_VentanaOpciones::FLECHA_DERECHA.x - 1, 135));
    opciones.ProcesaRaton(0, Clic(EVT_IZQUIERDO_SOLTADO, V_VentanaOpciones::FLECHA_DERECHA.x + 1, 135));
    EXPECT_EQ(opciones.GetIndiceModo(), 1);
    // On a larger display the hit areas move with the design area.
    pantalla.ancho = 800, pantalla.alto = 600;
    opciones.CentraVentanaEnPantalla();
    opciones.ProcesaRaton(0, Clic(EVT_IZQUIERDO_DOBLE, 80 + V_VentanaOpciones::FLECHA_DERECHA.x + 1, 60 + 135));
    EXPECT_EQ(opciones.GetIndiceModo(), 2);
}

TEST_F(OpcionesTest, TheOptionsButtonsAndTheirKeyboardOrder)
{
    struct Caso {
        int32_t dueno;
        size_t elementos;
    };
    for (const Caso& c : {Caso{V_VentanaMenu::DUENO_MENU_PRINCIPAL, 3}, Caso{V_VentanaMenu::DUENO_MENU_JUEGO, 2}}) {
        SCOPED_TRACE(c.dueno);
        V_VentanaOpciones opciones;
        ASSERT_EQ(opciones.Crea(&pantalla, c.dueno, "MOPT", GERect{0, 0, 640, 480}), 0);
        opciones.CentraVentanaEnPantalla();
        EXPECT_EQ(opciones.GetElementos().size(), c.elementos);
        EXPECT_EQ(opciones.GetBoton(V_VentanaOpciones::CONTROLES) != nullptr, c.elementos == 3);
        EXPECT_EQ(opciones.GetElementos().back(), opciones.GetBoton(V_VentanaOpciones::JUEGO));
        const int32_t ySonido = c.elementos == 3 ? 248 : 182;
        EXPECT_EQ(opciones.GetBoton(V_VentanaOpciones::SONIDO)->GetRect().y, ySonido);
    }
    V_VentanaOpciones opciones;
    ASSERT_EQ(opciones.Crea(&pantalla, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "MOPT", GERect{0, 0, 640, 480}), 0);
    opciones.CentraVentanaEnPantalla();
    EXPECT_EQ(pantalla.pedidos.front(), "libreria DATA\\MENUS\\OPTIONS.GRL");
    const std::pair<int32_t, int32_t> destinos[] = {
        {V_VentanaOpciones::VIDEO, PantallaFrontal::VENTANA_OPCIONES_VIDEO},
        {V_VentanaOpciones::CONTROLES, PantallaFrontal::VENTANA_TECLADO},
        {V_VentanaOpciones::SONIDO, PantallaFrontal::VENTANA_OPCIONES_SONIDO},
        {V_VentanaOpciones::JUEGO, PantallaFrontal::VENTANA_OPCIONES_JUEGO},
    };
    for (auto [boton, ventana] : destinos) {
        pantalla.pedidos.clear();
        opciones.Comando(opciones.GetBoton(boton), V_Boton::COMANDO_IZQUIERDO, 0);
        EXPECT_EQ(pantalla.pedidos, std::vector<std::string>{Ventana(ventana)}) << boton;
    }
    // Escape and the right button go back to the main menu; Up wraps to the last element.
    for (int32_t vez = 0; vez < 2; ++vez) {
        pantalla.pedidos.clear();
        if (vez == 0)
            EXPECT_TRUE(opciones.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, V_VentanaMenu::TECLA_ESCAPE)));
        else
            opciones.ProcesaRaton(0, Clic(EVT_DERECHO_PULSADO, 10, 10));
        EXPECT_EQ(pantalla.pedidos, std::vector<std::string>{Ventana(PantallaFrontal::VENTANA_MENU)});
    }
    opciones.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, V_VentanaMenu::TECLA_ABAJO));
    EXPECT_EQ(opciones.GetHijoActivo(), opciones.GetBoton(V_VentanaOpciones::CONTROLES));
    opciones.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, V_VentanaMenu::TECLA_ARRIBA));
    EXPECT_EQ(opciones.GetHijoActivo(), opciones.GetBoton(V_VentanaOpciones::JUEGO));
    EXPECT_FALSE(opciones.ProcesaTecla(0, Evento(EVT_TECLA_SOLTADA, V_VentanaMenu::TECLA_ESCAPE)));
}

// Leaving writes the slider's mode only when it changed; accepting writes it always.
TEST_F(OpcionesTest, TheVideoOptionsWriteTheSlidersMode)
{
    V_VentanaOpcionesVideo video;
    ASSERT_EQ(video.Crea(&pantalla, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "MOPV", GERect{0, 0, 640, 480}), 0);
    EXPECT_EQ(video.GetBarraDetalle()->GetValor(), 3);
    EXPECT_TRUE(video.GetElementos().empty());
    configuracion.SetModoVideo(1);
    Escrito();
    video.CentraVentanaEnPantalla();
    EXPECT_EQ(video.GetBarraModo()->GetValor(), 1);
    pantalla.pedidos.clear();
    EXPECT_TRUE(video.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, V_VentanaMenu::TECLA_ESCAPE)));
    EXPECT_FALSE(Escrito());
    EXPECT_EQ(pantalla.pedidos, std::vector<std::string>{Ventana(PantallaFrontal::VENTANA_OPCIONES)});

    video.CentraVentanaEnPantalla();
    video.GetBarraModo()->SetValor(3);
    video.ProcesaRaton(0, Clic(EVT_DERECHO_PULSADO, 10, 10));
    EXPECT_EQ(configuracion.modoVideo, 3);
    EXPECT_TRUE(Escrito());

    video.CentraVentanaEnPantalla();
    video.GetBarraDetalle()->SetValor(0);
    video.Comando(video.GetAceptar(), V_BotonTexto::COMANDO_IZQUIERDO, -1);
    EXPECT_EQ(configuracion.modoVideo, 3);
    EXPECT_FALSE(video.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, V_VentanaMenu::TECLA_ESCAPE, MOD_SHIFT)));
}

// The in-game menu's screen as the options windows see it: its own set of them, no front end.
class PantallaOpcionesJuegoPrueba : public PantallaOpciones {
public:
    void GetModoVideo(int32_t& a, int32_t& h) const override { a = 640, h = 480; }
    void ReiniciaRaton() override {}
    void MuestraVentanaOpciones(int32_t cual) override { pedidos.push_back("opciones " + std::to_string(cual)); }
    void CargaLibreria(const char* f, const char* n) override
    {
        pedidos.push_back(std::string("libreria ") + f + " " + n);
    }
    GEImagen* GetGraficoLibreria(const char*) const override { return nullptr; }
    GEFuente* GetFuente(int32_t) const override { return nullptr; }
    void SetVolumenMusica(float v) override { pedidos.push_back("volumen " + std::to_string(int(v * 100 + 0.5f))); }
    void ActualizaMusica() override { pedidos.push_back("actualiza musica"); }
    void CambiaModoVideo(int32_t a, int32_t h) override
    {
        pedidos.push_back("modo " + std::to_string(a) + "x" + std::to_string(h));
    }
    void MarcaModoVideoCambiado() override { pedidos.push_back("modo cambiado"); }
    PantallaFrontal* GetFrontal() override { return nullptr; }

    std::vector<std::string> pedidos;
};

// On the in-game menu every options window goes back through the menu's own set: Escape and the
// right button of the options window to the in-game menu, of the others to the options window;
// the in-game backgrounds; leaving the video options with another mode asks the menu to set the
// display when it closes, accepting does not; the game options have only their two switches.
TEST_F(OpcionesTest, InTheMissionTheOptionsGoBackThroughTheInGameMenu)
{
    PantallaOpcionesJuegoPrueba juego;
    const int32_t dueno = V_VentanaMenu::DUENO_MENU_JUEGO;
    const GERect r{0, 0, 640, 480};
    V_VentanaOpciones opciones;
    ASSERT_EQ(opciones.Crea(&juego, dueno, "MOPT", r), 0);
    opciones.CentraVentanaEnPantalla();
    EXPECT_EQ(juego.pedidos, std::vector<std::string>{"libreria DATA\\MENUS\\OPTIONS.GRL OPTIONSINGAME"});
    const std::pair<int32_t, int32_t> destinos[] = {{V_VentanaOpciones::VIDEO, PantallaOpciones::OPCIONES_VIDEO},
                                                    {V_VentanaOpciones::SONIDO, PantallaOpciones::OPCIONES_SONIDO},
                                                    {V_VentanaOpciones::JUEGO, PantallaOpciones::OPCIONES_JUEGO}};
    for (auto [boton, ventana] : destinos) {
        juego.pedidos.clear();
        opciones.Comando(opciones.GetBoton(boton), V_Boton::COMANDO_IZQUIERDO, 0);
        EXPECT_EQ(juego.pedidos, std::vector<std::string>{"opciones " + std::to_string(ventana)}) << boton;
    }
    juego.pedidos.clear();
    EXPECT_TRUE(opciones.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, V_VentanaMenu::TECLA_ESCAPE)));
    opciones.ProcesaRaton(0, Clic(EVT_DERECHO_PULSADO, 10, 10));
    const std::string entrada = "opciones " + std::to_string(PantallaOpciones::OPCIONES_ENTRADA);
    EXPECT_EQ(juego.pedidos, (std::vector<std::string>{entrada, entrada}));

    V_VentanaOpcionesSonido sonido;
    ASSERT_EQ(sonido.Crea(&juego, dueno, "MOPS", r), 0);
    sonido.CentraVentanaEnPantalla();
    juego.pedidos.clear();
    V_Barra* musica = sonido.GetBarra(V_VentanaOpcionesSonido::MUSICA);
    musica->SetValor(30);
    sonido.Comando(musica, V_Barra::COMANDO_VALOR, 0);
    V_Barra* interruptor = sonido.GetBarra(V_VentanaOpcionesSonido::INTERRUPTOR_MUSICA);
    sonido.Comando(interruptor, V_Barra::COMANDO_VALOR, 0);
    EXPECT_TRUE(sonido.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, V_VentanaMenu::TECLA_ESCAPE)));
    EXPECT_EQ(juego.pedidos, (std::vector<std::string>{"volumen 30", "actualiza musica",
                                                       "opciones " + std::to_string(PantallaOpciones::OPCIONES)}));

    V_VentanaOpcionesVideo video;
    ASSERT_EQ(video.Crea(&juego, dueno, "MOPV", r), 0);
    configuracion.SetModoVideo(0);
    struct Caso {
        int32_t modo;
        bool acepta;
        std::vector<std::string> pedidos;
    };
    const std::string atras = "opciones " + std::to_string(PantallaOpciones::OPCIONES);
    const Caso casos[] = {{0, false, {atras}}, {1, false, {"modo cambiado", atras}}, {2, true, {atras}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        video.CentraVentanaEnPantalla();
        juego.pedidos.clear();
        video.GetBarraModo()->SetValor(c.modo);
        if (c.acepta)
            video.Comando(video.GetAceptar(), V_BotonTexto::COMANDO_IZQUIERDO, -1);
        else
            video.ProcesaRaton(0, Clic(EVT_DERECHO_PULSADO, 10, 10));
        EXPECT_EQ(configuracion.modoVideo, c.modo);
        EXPECT_EQ(juego.pedidos, c.pedidos);
    }

    V_VentanaOpcionesJuego partida;
    ASSERT_EQ(partida.Crea(&juego, dueno, "MOPJ", r), 0);
    juego.pedidos.clear();
    partida.CentraVentanaEnPantalla();
    EXPECT_EQ(juego.pedidos.front(), "libreria DATA\\MENUS\\gameoptions.GRL gameoptionsingame");
    EXPECT_FALSE(partida.IsFrontal());
    EXPECT_EQ(partida.GetBotonPrueba(), nullptr);
    EXPECT_EQ(partida.GetBarra(V_VentanaOpcionesJuego::DETALLE), nullptr);
    EXPECT_EQ(partida.GetBarra(V_VentanaOpcionesJuego::SONIDOS)->GetRect().y, 209);
}

TEST_F(OpcionesTest, EachVolumeIsAppliedAndWrittenAtOnce)
{
    V_VentanaOpcionesSonido sonido;
    ASSERT_EQ(sonido.Crea(&pantalla, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "MOPS", GERect{0, 0, 640, 480}), 0);
    configuracion.volGeneral = 0.999f;
    configuracion.volMusicaJuego = 0.5f;
    configuracion.volBriefing = 0.0f;
    configuracion.musicaJuego = false;
    sonido.CentraVentanaEnPantalla();
    EXPECT_EQ(sonido.GetBarra(V_VentanaOpcionesSonido::GENERAL)->GetValor(), 99);  // cut, not rounded
    EXPECT_EQ(sonido.GetBarra(V_VentanaOpcionesSonido::MUSICA)->GetValor(), 50);
    EXPECT_EQ(sonido.GetBarra(V_VentanaOpcionesSonido::INTERRUPTOR_MUSICA)->GetValor(), 1);
    EXPECT_EQ(sonido.GetBarra(V_VentanaOpcionesSonido::MUSICA)->GetRect().y, 149);
    Escrito();

    struct Caso {
        int32_t barra, valor;
        float* opcion;
        const char* pedido;  // what the screen is asked, null for nothing
    };
    const Caso casos[] = {
        {V_VentanaOpcionesSonido::GENERAL, 30, &configuracion.volGeneral, nullptr},
        {V_VentanaOpcionesSonido::MUSICA, 70, &configuracion.volMusicaJuego, "volumen 70"},
        {V_VentanaOpcionesSonido::EFECTOS, 100, &configuracion.volEfectosJuego, nullptr},
        {V_VentanaOpcionesSonido::ALIADOS, 0, &configuracion.volAllied, nullptr},
        {V_VentanaOpcionesSonido::BRIEFING, 45, &configuracion.volBriefing, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.barra);
        pantalla.pedidos.clear();
        V_Barra* barra = sonido.GetBarra(c.barra);
        barra->SetValor(c.valor);
        sonido.Comando(barra, V_Barra::COMANDO_VALOR, 0);
        EXPECT_FLOAT_EQ(*c.opcion, c.valor * 0.01f);
        EXPECT_TRUE(Escrito());
        EXPECT_EQ(pantalla.pedidos, c.pedido ? std::vector<std::string>{c.pedido} : std::vector<std::string>{});
    }
    EXPECT_NEAR(dispositivo.GetVolumen(), 0.3f, 0.01f);
    // The switch: 1 turns the music off, 0 back on; the screen starts or stops it at once.
    for (int32_t valor : {1, 0}) {
        pantalla.pedidos.clear();
        V_Barra* barra = sonido.GetBarra(V_VentanaOpcionesSonido::INTERRUPTOR_MUSICA);
        barra->SetValor(valor);
        sonido.Comando(barra, V_Barra::COMANDO_VALOR, 0);
        EXPECT_EQ(configuracion.musicaJuego, valor == 0);
        EXPECT_TRUE(Escrito());
        EXPECT_EQ(pantalla.pedidos, std::vector<std::string>{"actualiza musica"});
    }
    // A right click on a slider is not a change; back goes to the options.
    Escrito();
    sonido.Comando(sonido.GetBarra(0), V_Barra::COMANDO_DERECHO, 0);
    EXPECT_FALSE(Escrito());
    pantalla.pedidos.clear();
    EXPECT_TRUE(sonido.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, V_VentanaMenu::TECLA_ESCAPE)));
    EXPECT_EQ(pantalla.pedidos, std::vector<std::string>{Ventana(PantallaFrontal::VENTANA_OPCIONES)});
    EXPECT_FALSE(sonido.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, V_VentanaMenu::TECLA_ENTER)));
}

// Which switches write the options file: the scenario switch does, the two display switches only
// mark the options changed; on the in-game screens only the two display switches exist.
TEST_F(OpcionesTest, TheGameSwitchesAndWhichOfThemWriteTheFile)
{
    V_VentanaOpcionesJuego juego;
    ASSERT_EQ(juego.Crea(&pantalla, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "MOPJ", GERect{0, 0, 640, 480}), 0);
    configuracion.tooltip = true;
    configuracion.pintarSonidos = false;
    configuracion.cargaDinamicaEscenarios3D = 0;
    configuracion.SetNivelCalidad(1);
    juego.CentraVentanaEnPantalla();
    EXPECT_EQ(juego.GetBarra(V_VentanaOpcionesJuego::TOOLTIPS)->GetValor(), 0);
    EXPECT_EQ(juego.GetBarra(V_VentanaOpcionesJuego::SONIDOS)->GetValor(), 1);
    EXPECT_EQ(juego.GetBarra(V_VentanaOpcionesJuego::ESCENARIOS)->GetValor(), 0);
    EXPECT_EQ(juego.GetBarra(V_VentanaOpcionesJuego::DETALLE)->GetValor(), 1);
    EXPECT_EQ(juego.GetBarra(V_VentanaOpcionesJuego::TOOLTIPS)->GetRect().y, 393);

    struct Caso {
        int32_t barra, valor;
        bool escribe;
    };
    const Caso casos[] = {
        {V_VentanaOpcionesJuego::TOOLTIPS, 1, false},
        {V_VentanaOpcionesJuego::SONIDOS, 0, false},
        {V_VentanaOpcionesJuego::ESCENARIOS, 1, true},
        {V_VentanaOpcionesJuego::DETALLE, 2, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.barra);
        configuracion.Graba();  // nothing changed: the mark is clear
        V_Barra* barra = juego.GetBarra(c.barra);
        barra->SetValor(c.valor);
        juego.Comando(barra, V_Barra::COMANDO_VALOR, 0);
        // Written: the mark is clear again; only marked: it is set.
        EXPECT_EQ(!configuracion.IsCambiada(), c.escribe);
    }
    EXPECT_FALSE(configuracion.tooltip);
    EXPECT_TRUE(configuracion.pintarSonidos);
    EXPECT_EQ(configuracion.cargaDinamicaEscenarios3D, 1);
    EXPECT_EQ(configuracion.nivel, 2);

    pantalla.pedidos.clear();
    juego.Comando(juego.GetBotonPrueba(), V_Boton::COMANDO_IZQUIERDO, 0);
    EXPECT_EQ(pantalla.pedidos, std::vector<std::string>{"prueba"});
    pantalla.pedidos.clear();
    juego.ProcesaRaton(0, Clic(EVT_DERECHO_PULSADO, 5, 5));
    EXPECT_EQ(pantalla.pedidos, std::vector<std::string>{Ventana(PantallaFrontal::VENTANA_OPCIONES)});

    V_VentanaOpcionesJuego enJuego;
    ASSERT_EQ(enJuego.Crea(&pantalla, V_VentanaMenu::DUENO_MENU_JUEGO, "MOPJ", GERect{0, 0, 640, 480}), 0);
    enJuego.CentraVentanaEnPantalla();
    EXPECT_EQ(enJuego.GetBarra(V_VentanaOpcionesJuego::ESCENARIOS), nullptr);
    EXPECT_EQ(enJuego.GetBarra(V_VentanaOpcionesJuego::DETALLE), nullptr);
    EXPECT_EQ(enJuego.GetBotonPrueba(), nullptr);
    EXPECT_EQ(enJuego.GetBarra(V_VentanaOpcionesJuego::TOOLTIPS)->GetRect().y, 249);
    EXPECT_EQ(enJuego.GetBarra(V_VentanaOpcionesJuego::SONIDOS)->GetRect().x, 342);
}

// ---- The credits ----

std::string Pagina(int32_t n) { return "imagen DATA\\CREDITOS\\" + std::to_string(n) + ".jpg"; }

// The pages' bounds under each way of turning them; the music one update after showing, only when
// the options' music is on; hiding stops it and gives the menu its music back.
TEST_F(OpcionesTest, TheCreditsPagesTheirBoundsAndTheirMusic)
{
    V_MenuCreditos creditos;
    ASSERT_EQ(creditos.Crea(&pantalla, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "", GERect{0, 0, 640, 480}), 0);
    for (bool conMusica : {true, false}) {
        SCOPED_TRACE(conMusica);
        configuracion.musicaJuego = conMusica;
        configuracion.volMusicaJuego = 0.4f;
        creditos.CentraVentanaEnPantalla();
        EXPECT_EQ(pantalla.pedidos, (std::vector<std::string>{Pagina(0), "musica no"}));
        pantalla.pedidos.clear();
        creditos.Actualiza();
        creditos.Actualiza();
        EXPECT_EQ(pantalla.pedidos,
                  conMusica ? std::vector<std::string>{"toca M_Credit 40"} : std::vector<std::string>{});
        EXPECT_EQ(creditos.GetMusica(), conMusica ? 7u : 0u);
        pantalla.pedidos.clear();
        creditos.Retira();
        EXPECT_EQ(pantalla.pedidos, conMusica ? (std::vector<std::string>{"para 7", "musica si"})
                                              : std::vector<std::string>{"musica si"});
        pantalla.pedidos.clear();
    }

    creditos.CentraVentanaEnPantalla();
    struct Caso {
        EventoInput evento;
        int32_t pagina;  // after it
        bool tratada;
        const char* pedido;
    };
    const std::string menu = Ventana(PantallaFrontal::VENTANA_MENU);
    const EventoInput derecha = Evento(EVT_TECLA_PULSADA, V_MenuCreditos::TECLA_DERECHA),
                      izquierda = Evento(EVT_TECLA_PULSADA, V_MenuCreditos::TECLA_IZQUIERDA),
                      clic = Evento(EVT_IZQUIERDO_PULSADO);
    const std::string p0 = Pagina(0), p1 = Pagina(1), p7 = Pagina(7), p8 = Pagina(8);
    std::vector<Caso> casos = {
        {izquierda, 0, false, p0.c_str()},  // at the first page it is shown again
        {derecha, 1, false, p1.c_str()},
        {izquierda, 0, false, p0.c_str()},
    };
    for (int32_t n = 1; n <= 7; ++n) casos.push_back({clic, n, true, nullptr});
    casos.push_back({derecha, 8, false, p8.c_str()});
    casos.push_back({derecha, 8, false, p8.c_str()});
    casos.push_back({Evento(EVT_TECLA_PULSADA, V_VentanaMenu::TECLA_ENTER), 8, true, nullptr});
    casos.push_back({clic, 8, true, menu.c_str()});  // a click on the last page goes back
    for (const Caso& c : casos) {
        pantalla.pedidos.clear();
        bool tratada = true;
        if (c.evento.tipo == EVT_TECLA_PULSADA)
            tratada = creditos.ProcesaTecla(0, c.evento);
        else
            creditos.ProcesaRaton(0, c.evento);
        SCOPED_TRACE(c.pagina);
        EXPECT_EQ(creditos.GetPagina(), c.pagina);
        EXPECT_EQ(tratada, c.tratada);
        if (c.pedido) EXPECT_EQ(pantalla.pedidos, std::vector<std::string>{c.pedido});
        if (!c.pedido && c.evento.tipo == EVT_IZQUIERDO_PULSADO) EXPECT_EQ(pantalla.pedidos.size(), 1u);
    }
    // Escape and the right button go back, for the front end only.
    pantalla.pedidos.clear();
    EXPECT_TRUE(creditos.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, V_VentanaMenu::TECLA_ESCAPE)));
    creditos.ProcesaRaton(0, Evento(EVT_DERECHO_PULSADO));
    EXPECT_EQ(pantalla.pedidos, (std::vector<std::string>{menu, menu}));
    V_MenuCreditos enJuego;
    ASSERT_EQ(enJuego.Crea(&pantalla, V_VentanaMenu::DUENO_MENU_JUEGO, "", GERect{0, 0, 640, 480}), 0);
    pantalla.pedidos.clear();
    enJuego.ProcesaRaton(0, Evento(EVT_DERECHO_PULSADO));
    EXPECT_TRUE(pantalla.pedidos.empty());
}

// ---- The opening videos ----

class VentanaLogosTest : public prueba::EntornoVideo {
protected:
    void SetUp() override
    {
        prueba::EntornoVideo::SetUp();
        ASSERT_EQ(logos.Crea(&pantalla, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "MFPC", GERect{0, 0, 640, 480}), 0);
    }
    void TearDown() override
    {
        logos.Retira();
        if (pantalla.dispositivo) pantalla.dispositivo->Cierra();
        prueba::EntornoVideo::TearDown();
    }
    // A display to play on, and the demo video under every opening video's name but those left out.
    void ConVideos(std::vector<int32_t> faltan = {})
    {
        ASSERT_EQ(dispositivo.Init(&ventana, ModoVideo{640, 480, 16, false}), 0);
        pantalla.dispositivo = &dispositivo;
        for (int32_t i = 0; i < V_VentanaLogos::NUM_VIDEOS; ++i)
            if (std::find(faltan.begin(), faltan.end(), i) == faltan.end()) Video(V_VentanaLogos::kVideos[i], video);
    }
    void Muestra()
    {
        logos.CentraVentanaEnPantalla();
        pantalla.pedidos.clear();
    }
    bool Reproduce() const { return logos.GetReproductor()->IsAbierto(); }
    bool MenuPedido() const
    {
        return std::find(pantalla.pedidos.begin(), pantalla.pedidos.end(), Ventana(PantallaFrontal::VENTANA_MENU)) !=
               pantalla.pedidos.end();
    }

    class VentanaPrueba : public GEVentanaDispositivo {
    public:
        bool Existe() const override { return true; }
        int32_t CambiaModo(int32_t, int32_t, bool) override { return 0; }
        int32_t Presenta(const uint16_t*, int32_t, int32_t, int32_t) override { return 0; }
    } ventana;
    GEDispositivoGrafico dispositivo;
    PantallaFrontalPrueba pantalla;
    V_VentanaLogos logos;
};

TEST_F(VentanaLogosTest, ShowingDropsTheBackgroundTheMusicAndTheCursorUntilHidden)
{
    logos.CentraVentanaEnPantalla();
    EXPECT_EQ(pantalla.pedidos, (std::vector<std::string>{"sin fondo", "musica no", "cursor no"}));
    EXPECT_EQ(logos.GetEstado(), V_VentanaLogos::SIN_EMPEZAR);
    pantalla.pedidos.clear();
    logos.Retira();
    EXPECT_EQ(pantalla.pedidos, (std::vector<std::string>{"musica si", "cursor si"}));
}

// Without the files, each video is passed over one frame after it was tried: the main menu comes
// on the fourth frame.
TEST_F(VentanaLogosTest, VideosThatCannotOpenArePassedOverOneAFrame)
{
    Muestra();
    for (int32_t cuadro = 1; cuadro <= 4; ++cuadro) {
        logos.Actualiza();
        EXPECT_EQ(logos.GetEstado(), cuadro) << cuadro;
        EXPECT_FALSE(Reproduce());
        EXPECT_EQ(MenuPedido(), cuadro == 4) << cuadro;
    }
    pantalla.pedidos.clear();
    logos.Actualiza();
    EXPECT_EQ(logos.GetEstado(), V_VentanaLogos::TERMINADO);
    EXPECT_TRUE(pantalla.pedidos.empty());
}

// A skip that opens a video which cannot be opened passes over it in the same frame.
TEST_F(VentanaLogosTest, ASkipIntoAMissingVideoPassesOverItAtOnce)
{
    ConVideos({1});
    Muestra();
    logos.Actualiza();
    ASSERT_EQ(logos.GetEstado(), 1);
    ASSERT_TRUE(Reproduce());
    EXPECT_TRUE(logos.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, 'A')));
    logos.Actualiza();
    EXPECT_EQ(logos.GetEstado(), 3);
    EXPECT_TRUE(Reproduce());
}

TEST_F(VentanaLogosTest, SeveralPressesInAFrameSkipOneVideo)
{
    ConVideos();
    Muestra();
    logos.Actualiza();
    ASSERT_EQ(logos.GetEstado(), 1);
    ASSERT_TRUE(Reproduce());
    logos.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, 'A'));
    logos.ProcesaRaton(0, Evento(EVT_IZQUIERDO_PULSADO));
    logos.ProcesaRaton(0, Evento(EVT_DERECHO_PULSADO));
    logos.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, ' '));
    logos.Actualiza();
    EXPECT_EQ(logos.GetEstado(), 2);
    EXPECT_TRUE(Reproduce());
    EXPECT_FALSE(logos.IsSalto());
    // Moving the mouse or releasing a key skips nothing.
    logos.ProcesaRaton(0, Evento(EVT_RATON_MOVIDO));
    EXPECT_FALSE(logos.ProcesaTecla(0, Evento(EVT_TECLA_SOLTADA, 'A')));
    EXPECT_FALSE(logos.IsSalto());
    logos.Actualiza();
    EXPECT_EQ(logos.GetEstado(), 2);
    // A key in the third video shows the main menu at once.
    logos.ProcesaRaton(0, Evento(EVT_CENTRAL_PULSADO));
    logos.Actualiza();
    ASSERT_EQ(logos.GetEstado(), 3);
    EXPECT_FALSE(MenuPedido());
    logos.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, 'A'));
    logos.Actualiza();
    EXPECT_EQ(logos.GetEstado(), V_VentanaLogos::TERMINADO);
    EXPECT_TRUE(MenuPedido());
    EXPECT_FALSE(Reproduce());
}

// A skip in the frame a video ends moves on once: the video the skip opens starts afresh.
TEST_F(VentanaLogosTest, ASkipInTheFrameAVideoEndsMovesOnOnce)
{
    ConVideos();
    Muestra();
    logos.Actualiza();
    ASSERT_EQ(logos.GetEstado(), 1);
    for (int32_t i = 0; i < demo::kFotogramasVideoDemo + 5 && !logos.GetReproductor()->IsTerminado(); ++i) {
        AvanzaTiempo(prueba::kFotograma);
        GELienzo lienzo;
        lienzo.InicializaSuperficie(&destino);
        logos.Pinta(lienzo);
    }
    ASSERT_TRUE(logos.GetReproductor()->IsTerminado());
    logos.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, 'A'));
    logos.Actualiza();
    EXPECT_EQ(logos.GetEstado(), 2);
    EXPECT_TRUE(Reproduce());
    EXPECT_FALSE(logos.GetReproductor()->IsTerminado());
}

TEST(VentanaLogos, APathOverTheLongestNameIsRefusedNotCut)
{
    char ruta[400];
    EXPECT_TRUE(V_VentanaLogos::ComponeRuta("DataKA.pop", ruta, sizeof ruta));
    EXPECT_STREQ(ruta, "DATA\\QUASK\\DataKA.pop");
    const size_t carpeta = std::string(V_VentanaLogos::kCarpeta).size();
    EXPECT_TRUE(V_VentanaLogos::ComponeRuta(std::string(259 - carpeta, 'a').c_str(), ruta, sizeof ruta));
    EXPECT_FALSE(V_VentanaLogos::ComponeRuta(std::string(260 - carpeta, 'a').c_str(), ruta, sizeof ruta));
    EXPECT_FALSE(V_VentanaLogos::ComponeRuta("DataKA.pop", ruta, 8));
}

// ---- The key configuration window ----

class CargadorConfTecladoPrueba : public CargadorImagenesConfTeclado {
public:
    bool Carga(const char*, const char* imagen, EntradaConfTecla& entrada) override
    {
        entrada.imagen = &imagenes[imagen];
        return true;
    }
    std::map<std::string, GEImagenBitmap> imagenes;
};

class ConfTecladoVentanaTest : public prueba::ConSistemaFicheros {
protected:
    void SetUp() override
    {
        ConSistemaFicheros::SetUp();
        gestor.Inicializa();
        g_GestorFicherosDatos = &gestor;
        const auto interfaz = carpeta / "DATA" / "INTERFAZ";
        prueba::EscribeBytes(interfaz / "MAPEADOINPUT.MSB", Mapeado("( OJO ( KEY_K ) ) ( MAPA ( KEY_M ) )"));
        prueba::EscribeBytes(interfaz / "INTERFAZ.MSB",
                             "[ .BOTONES ( [ .INFOBOTON ( B ( ( B_N ) ) ) .LIBRERIA \"B.GRL\" ] ) .DUENOS ( ( ) "
                             "( ( BOTON [ .ELEM OJO .BMPS B .JVKEY OJO .BRANDOLAR ( TODOS ) ] ) "
                             "( BOTON [ .ELEM MAPA .BMPS B .JVKEY MAPA .BRANDOLAR ( GRUPO ) ] ) ) ) ]");
        prueba::EscribeBytes(interfaz / "GRUPOSACCIONES.MSB", "[ .GRUPOS_TECLAS_ACCIONES ( ( OJO 0 ) ( MAPA 1 ) ) ]");
        std::filesystem::create_directories(carpeta / "OUTPUT");
        ASSERT_EQ(ventana.Crea(&pantalla, V_VentanaMenu::DUENO_MENU_PRINCIPAL, "", GERect{0, 0, 640, 480}), 0);
        ventana.SetCargador(&cargador);
        ventana.Muestra();
        pantalla.pedidos.clear();
    }
    void TearDown() override
    {
        g_GestorFicherosDatos = nullptr;
        ConSistemaFicheros::TearDown();
    }
    static std::string Mapeado(const std::string& enlaces)
    {
        return "[ .RANGOS_JOYSTICK ( 1 2 3 ) .MAPEADO_JVKEYS ( " + enlaces + " ) ]";
    }
    // The popup's answer, as the popup gives it: stored, then the asking command replayed.
    void Responde(int32_t respuesta)
    {
        ASSERT_TRUE(ventana.IsPreguntaPendiente());
        const PreguntaVentana pregunta = *ventana.GetPregunta();
        ventana.SetRespuesta(respuesta);
        ventana.Comando(pregunta.emisor, pregunta.comando, pregunta.parametro);
    }
    char Letra(int32_t grupo) { return ventana.GetModelo().GetLetraGrupo(grupo); }

    GestorFicherosDatos gestor;
    CargadorConfTecladoPrueba cargador;
    PantallaFrontalPrueba pantalla;
    V_MenuConfTeclado ventana;
};

TEST_F(ConfTecladoVentanaTest, ALetterIsAskedForRefusedOrSwappedOnYes)
{
    ASSERT_EQ(ventana.GetFilas(), (std::vector<int32_t>{0, 1}));
    ASSERT_EQ(Letra(0), 'K');
    // A press on the first row asks for the eye's key; a digit is refused with a notice.
    const int32_t x = ventana.GetOrigenX() + 30, y = ventana.GetOrigenY() + 103;
    EventoInput pulsacion = Evento(EVT_IZQUIERDO_PULSADO, x);
    pulsacion.param2 = y;
    ventana.ProcesaRaton(0, pulsacion);
    EXPECT_EQ(ventana.GetGrupoPendiente(), 0);
    Responde('7');
    EXPECT_EQ(ventana.GetPregunta()->tipo, V_VentanaConfirmacion::TIPO_OK);
    Responde(V_VentanaConfirmacion::RESPUESTA_OK);
    EXPECT_FALSE(ventana.IsPreguntaPendiente());
    EXPECT_EQ(ventana.GetGrupoPendiente(), V_MenuConfTeclado::SIN_GRUPO);
    // The map's M, in lower case: asked whether to swap; no keeps both, yes swaps them.
    for (const int32_t respuesta : {V_VentanaConfirmacion::RESPUESTA_NO, V_VentanaConfirmacion::RESPUESTA_SI}) {
        ventana.EligeGrupo(0);
        Responde('m');
        EXPECT_EQ(ventana.GetPregunta()->tipo, V_VentanaConfirmacion::TIPO_SI_NO);
        EXPECT_EQ(Letra(0), 'K');
        Responde(respuesta);
        EXPECT_FALSE(ventana.IsPreguntaPendiente());
    }
    EXPECT_EQ(Letra(0), 'M');
    EXPECT_EQ(Letra(1), 'K');
    // A free letter is taken at once.
    ventana.EligeGrupo(1);
    Responde('Q');
    EXPECT_FALSE(ventana.IsPreguntaPendiente());
    EXPECT_EQ(Letra(1), 'Q');
    // Escape goes back to the options; leaving saves and has the mapping reloaded.
    EXPECT_TRUE(ventana.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, V_VentanaMenu::TECLA_ESCAPE)));
    EXPECT_EQ(pantalla.pedidos, std::vector<std::string>{Ventana(PantallaFrontal::VENTANA_OPCIONES)});
    ventana.Oculta();
    EXPECT_EQ(pantalla.pedidos.back(), "recarga mapeado");
    EXPECT_EQ(
        Contenido("OUTPUT\\MAPEADOINPUT.MSB"),
        "[\n  .RANGOS_JOYSTICK ( 1 2 3 )\n  .MAPEADO_JVKEYS \n  (\n    ( OJO ( KEY_M ) )\n    ( MAPA ( KEY_Q ) )\n"
        "\n  )\n]");
    EXPECT_EQ(gestor.GetNumFicheros(), 0u);
}

TEST_F(ConfTecladoVentanaTest, ResetThenLeaveSavesTheDefaults)
{
    ventana.EligeGrupo(0);
    Responde('J');
    ventana.Oculta();
    ventana.Muestra();
    EXPECT_EQ(Letra(0), 'J');  // the player's own file is read back
    ventana.Restablece();
    EXPECT_EQ(Letra(0), 'K');
    ventana.Oculta();
    EXPECT_NE(Contenido("OUTPUT\\MAPEADOINPUT.MSB").find("( OJO ( KEY_K ) )"), std::string::npos);
    // A mapping that cannot be written (the output folder is a file here) is not reloaded.
    ventana.Muestra();
    std::filesystem::remove_all(carpeta / "OUTPUT");
    prueba::EscribeBytes(carpeta / "OUTPUT", std::string("x"));
    pantalla.pedidos.clear();
    ventana.Oculta();
    EXPECT_EQ(pantalla.pedidos, std::vector<std::string>{});
    // A right click goes back to the options too.
    ventana.Muestra();
    pantalla.pedidos.clear();
    ventana.ProcesaRaton(0, Evento(EVT_DERECHO_PULSADO));
    EXPECT_EQ(pantalla.pedidos, std::vector<std::string>{Ventana(PantallaFrontal::VENTANA_OPCIONES)});
}

// Fourteen buttons of 40 x 40, a group each, every character's: nine rows a page, and eight
// character columns of two lines of seven cells (32 x 42) with no labels.
class ConfTecladoPanelTest : public ConfTecladoVentanaTest {
protected:
    static constexpr const char* kElementos[] = {
        "OJO",      "CAMARA",     "MAPA",        "INTERROGACION",     "PISTOLA",
        "CUCHILLO", "METRALLETA", "AGACHARSE",   "LEVANTARSE_NORMAL", "BOTIQUIN",
        "GRANADA",  "EXAMINAR",   "ACTIVADOR_1", "RECBATCH"};
    static constexpr int32_t kBotones = 14;
    void SetUp() override
    {
        ConfTecladoVentanaTest::SetUp();
        ventana.Oculta();
        std::filesystem::remove(carpeta / "OUTPUT" / "MAPEADOINPUT.MSB");
        std::string enlaces, botones, grupos;
        for (int32_t i = 0; i < kBotones; ++i) {
            const std::string c = "C" + std::to_string(i);
            enlaces += "( " + c + " ( KEY_" + std::string(1, char('A' + i)) + " ) ) ";
            botones += std::string("( BOTON [ .ELEM ") + kElementos[i] + " .BMPS B .JVKEY " + c + " .HTIP H" +
                       std::string(1, char('A' + i)) + "ZZ .BRANDOLAR ( TODOS ) ] ) ";
            grupos += "( " + c + " " + std::to_string(i) + " ) ";
        }
        const auto interfaz = carpeta / "DATA" / "INTERFAZ";
        prueba::EscribeBytes(interfaz / "MAPEADOINPUT.MSB", Mapeado(enlaces));
        prueba::EscribeBytes(interfaz / "INTERFAZ.MSB",
                             "[ .BOTONES ( [ .INFOBOTON ( B ( ( B_N ) ) ) .LIBRERIA \"B.GRL\" ] ) .DUENOS ( ( ) ( " +
                                 botones + ") ) ]");
        prueba::EscribeBytes(interfaz / "GRUPOSACCIONES.MSB", "[ .GRUPOS_TECLAS_ACCIONES ( " + grupos + ") ]");
        ASSERT_EQ(cargador.imagenes["B_N"].Crea(40, 40, 16), 0);
        ventana.Muestra();
    }
    void Raton(int32_t tipo, int32_t x, int32_t y, int32_t rueda = 0)
    {
        EventoInput e = Evento(tipo, ventana.GetOrigenX() + x);
        e.param2 = ventana.GetOrigenY() + y;
        e.param3 = rueda;
        ventana.ProcesaRaton(0, e);
    }
};

// The bars' places and ranges follow the layout: the rows past a page, the panel's lines past
// its visible height (column 7 ends at 7 x (42 + 10) + 42 = 406, so 406 - 215); a bar moved by
// hand scrolls its list.
TEST_F(ConfTecladoPanelTest, TheScrollBarsStandInPlaceAndScrollTheirLists)
{
    ASSERT_EQ(ventana.GetFilas().size(), size_t(kBotones));
    ASSERT_EQ(ventana.GetFilasPorPagina(), 9);
    V_BarraB* grupos = ventana.GetBarraGrupos();
    V_BarraB* panel = ventana.GetBarraPersonajes();
    ASSERT_NE(grupos, nullptr);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(ventana.GetBotonReinicio(), nullptr);
    EXPECT_EQ(grupos->GetRect().x - ventana.GetOrigenX(), 265);
    EXPECT_EQ(grupos->GetRect().y - ventana.GetOrigenY(), 100);
    EXPECT_EQ(panel->GetRect().x - ventana.GetOrigenX(), 584);
    EXPECT_EQ(panel->GetRect().y - ventana.GetOrigenY(), 101);
    EXPECT_EQ(ventana.GetBotonReinicio()->GetRect().x - ventana.GetOrigenX(), 466);
    EXPECT_EQ(ventana.GetBotonReinicio()->GetRect().y - ventana.GetOrigenY(), 434);
    EXPECT_EQ(grupos->GetMaximo(), kBotones - 9);
    EXPECT_EQ(panel->GetMaximo(), 406 - V_MenuConfTeclado::PANEL_ALTO);
    EXPECT_EQ(ventana.GetPanelX(), 16 + 364);
    EXPECT_EQ(ventana.GetColumna(1).celdas.size(), size_t(kBotones));
    EXPECT_EQ(ventana.GetColumna(0).celdas.size(), 0u);  // no button is the group's

    grupos->SetValor(3);
    ventana.Comando(grupos, V_BarraB::COMANDO_VALOR, 0);
    EXPECT_EQ(ventana.GetPrimeraFila(), 3);
    panel->SetValor(100);
    ventana.Comando(panel, V_BarraB::COMANDO_VALOR, 0);
    EXPECT_EQ(ventana.GetDesplazamientoPanel(), 100);
    // The keys move the rows and the bar with them.
    ventana.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, V_VentanaMenu::TECLA_ABAJO));
    EXPECT_EQ(ventana.GetPrimeraFila(), 4);
    EXPECT_EQ(grupos->GetValor(), 4);
}

// The wheel over the rows moves them a row, elsewhere the panel a cell's height, never past
// either end; the bars follow.
TEST_F(ConfTecladoPanelTest, TheWheelScrollsTheRowsOrThePanel)
{
    const struct {
        int32_t x, y, rueda;
        int32_t fila, desplazamiento;
    } kCasos[] = {
        {100, 200, 120, 0, 0},   {100, 200, -120, 1, 0}, {100, 200, -240, 2, 0},
        {450, 200, -120, 2, 42}, {450, 200, 120, 2, 0},  {450, 200, 120, 2, 0},
    };
    for (const auto& c : kCasos) {
        Raton(EVT_RUEDA, c.x, c.y, c.rueda);
        EXPECT_EQ(ventana.GetPrimeraFila(), c.fila) << c.x << " " << c.rueda;
        EXPECT_EQ(ventana.GetDesplazamientoPanel(), c.desplazamiento) << c.x << " " << c.rueda;
        EXPECT_EQ(ventana.GetBarraGrupos()->GetValor(), c.fila);
        EXPECT_EQ(ventana.GetBarraPersonajes()->GetValor(), c.desplazamiento);
    }
    for (int32_t i = 0; i < 10; ++i) Raton(EVT_RUEDA, 100, 200, -120);
    EXPECT_EQ(ventana.GetPrimeraFila(), kBotones - 9);
    for (int32_t i = 0; i < 10; ++i) Raton(EVT_RUEDA, 450, 200, -120);
    EXPECT_EQ(ventana.GetDesplazamientoPanel(), 406 - V_MenuConfTeclado::PANEL_ALTO);
}

// A button of the panel is found under the pointer (its tooltip's entry) and a press on it brings
// its group's row near the middle of the page as the row under the mouse, without asking for a key;
// a button of a row is found as well, and the panel's cells where it is scrolled to.
TEST_F(ConfTecladoPanelTest, APanelButtonShowsItsGroupsRow)
{
    // The commando's column, the first with buttons, from the panel's top: button 12 is the
    // second line's sixth cell, centred at (380 + 5 x 32, 106 + 42).
    const int32_t x = 380 + 5 * 32, y = 106 + 42;
    const int32_t entrada = ventana.EntradaEn(x, y);
    ASSERT_GE(entrada, 0);
    EXPECT_EQ(ventana.GetModelo().GetEntradas()[size_t(entrada)].comando, "C12");
    Raton(EVT_IZQUIERDO_PULSADO, x, y);
    EXPECT_EQ(ventana.GetPrimeraFila(), kBotones - 9);  // 12 - 4, held at the last page
    EXPECT_EQ(ventana.GetFilaRaton(), 12);
    EXPECT_EQ(ventana.GetGrupoPendiente(), V_MenuConfTeclado::SIN_GRUPO);
    EXPECT_FALSE(ventana.IsPreguntaPendiente());
    // The first row of the page now is group 5; its first icon is under (x0 + 1, row's y).
    const int32_t fila = ventana.EntradaEn(24, 113);
    ASSERT_GE(fila, 0);
    EXPECT_EQ(ventana.GetModelo().GetEntradas()[size_t(fila)].comando, "C5");
    // Scrolled a line down, the panel's top shows the commando's second line.
    const auto Comando = [&](int32_t e) { return e >= 0 ? ventana.GetModelo().GetEntradas()[size_t(e)].comando : ""; };
    EXPECT_EQ(Comando(ventana.EntradaEn(380, 106)), "C0");
    Raton(EVT_RUEDA, 450, 200, -120);
    EXPECT_EQ(Comando(ventana.EntradaEn(380, 106)), "C7");
}

// The pointer over a button, of a row or of the panel, shows its tooltip through the window
// manager; over no button it leaves the tooltip as it was.
TEST_F(ConfTecladoPanelTest, ThePointerOverAButtonShowsItsTooltip)
{
    TablaTextos tabla;
    const char textos[] = "HAZZ Cero\nHMZZ Doce\n";
    ASSERT_EQ(tabla.CargaDeMemoria(textos, sizeof textos - 1), 0);
    TablaTextos* anterior = g_TablaTextos;
    g_TablaTextos = &tabla;
    GestorVentanas gestor;
    gestor.Crea();
    gestor.SetVentanaRaiz(&ventana);
    const struct {
        int32_t x, y;
        const char* ayuda;
    } kCasos[] = {{24, 113, "Cero"}, {380 + 5 * 32, 106 + 42, "Doce"}, {200, 440, "Doce"}};
    for (const auto& c : kCasos) {
        Raton(EVT_RATON_MOVIDO, c.x, c.y);
        ASSERT_NE(gestor.GetTextoAyuda(), nullptr) << c.x;
        EXPECT_STREQ(gestor.GetTextoAyuda(), c.ayuda) << c.x;
    }
    gestor.SetVentanaRaiz(nullptr);
    g_TablaTextos = anterior;
}

// The reset button brings back the default file's letters, and the rows and panel are laid out
// again from the top.
TEST_F(ConfTecladoPanelTest, TheResetButtonBringsBackTheDefaults)
{
    ventana.EligeGrupo(0);
    Responde('Z');
    ventana.Comando(ventana.GetBotonReinicio(), V_Boton::COMANDO_IZQUIERDO, 0);
    EXPECT_EQ(Letra(0), 'A');
    EXPECT_EQ(Letra(13), 'N');
    EXPECT_EQ(ventana.GetPrimeraFila(), 0);
    EXPECT_EQ(ventana.GetColumna(1).celdas.size(), size_t(kBotones));
}

// ---- The toolkit test window ----

// The buttons and the small window stand where they are made; the line at the top left names the
// window until a button is pressed, then that button; a notice from the small window or another
// kind of notice changes nothing.
TEST(VentanaPruebaTest, TheLineNamesTheWindowThenTheLastButtonPressed)
{
    V_VentanaPrueba ventana;
    ASSERT_EQ(ventana.Crea("PANTALLAPRUEBA", GERect{0, 0, 640, 480}), 0);
    EXPECT_EQ(ventana.GetMensaje(), nullptr);
    for (int32_t i = 0; i < V_VentanaPrueba::NUM_BOTONES; ++i) {
        ASSERT_NE(ventana.GetBoton(i), nullptr);
        EXPECT_EQ(ventana.GetBoton(i)->GetRect().x, 100);
        EXPECT_EQ(ventana.GetBoton(i)->GetRect().y, 100 + 30 * i);
    }
    ASSERT_NE(ventana.GetMovil(), nullptr);
    EXPECT_STREQ(ventana.GetMovil()->GetNombre(), "ARRASTRABLE");
    EXPECT_EQ(ventana.GetMovil()->GetRect().x, 200);

    // What the top left corner shows: the white pixels of its first text line.
    GESuperficieMemoria superficie;
    ASSERT_EQ(superficie.CreaOffscreen(640, 480, 16, 0xF800, 0x07E0, 0x001F), 0);
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&superficie);
    const auto Blancos = [&](std::vector<int32_t>& columnas) {
        lienzo.RellenaRect(GERect{0, 0, 640, 480}, 0x8410, 1);
        ventana.Pinta(lienzo);
        GEVistaSuperficie* vista = nullptr;
        columnas.clear();
        if (superficie.Bloquea(vista) != 0) return;
        for (int32_t x = 0; x < 640; ++x)
            for (int32_t y = 0; y < 16; ++y)
                if (*reinterpret_cast<const uint16_t*>(vista->pixeles + int64_t(y) * vista->pitch + int64_t(x) * 2) ==
                    0xFFFF) {
                    columnas.push_back(x);
                    break;
                }
        superficie.Desbloquea(vista);
    };
    std::vector<int32_t> columnas;
    Blancos(columnas);
    ASSERT_FALSE(columnas.empty());
    EXPECT_GT(columnas.back(), 8 * 13);  // fourteen glyphs of eight pixels
    EXPECT_LT(columnas.back(), 8 * 14);

    const struct {
        V_Ventana* emisor;
        int32_t comando;
        const char* mensaje;
    } kCasos[] = {
        {ventana.GetBoton(1), V_BotonTexto::COMANDO_IZQUIERDO, "BOTON 2"},
        {ventana.GetBoton(1), V_BotonTexto::COMANDO_DERECHO, "BOTON 2"},
        {ventana.GetMovil(), V_BotonTexto::COMANDO_IZQUIERDO, "BOTON 2"},
        {ventana.GetBoton(0), V_BotonTexto::COMANDO_IZQUIERDO, "BOTON 1"},
        {ventana.GetBoton(2), V_BotonTexto::COMANDO_IZQUIERDO, "BOTON 3"},
    };
    for (const auto& c : kCasos) {
        ventana.Comando(c.emisor, c.comando, 0);
        ASSERT_NE(ventana.GetMensaje(), nullptr);
        EXPECT_STREQ(ventana.GetMensaje(), c.mensaje);
    }
    Blancos(columnas);
    ASSERT_FALSE(columnas.empty());
    EXPECT_LT(columnas.back(), 8 * 7);  // "BOTON 3": seven glyphs
}

}  // namespace
