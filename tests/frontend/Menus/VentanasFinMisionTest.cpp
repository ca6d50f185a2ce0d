// The menu window base (design origin, keyboard focus, the keys menus react to) and the windows of
// the mission-end screen: what each asks of its screen when shown, the keys and buttons that move
// on, the score window's pages, texts, grades and next mission's code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../Juego/Intendencia/MisionIntendenciaPrueba.h"
#include "Juego/Intendencia/EstadisticasMision.h"
#include "Juego/Mision/ListaMisiones.h"
#include "data/FicheroDatos.h"
#include "data/SesionJugador.h"
#include "frontend/Menus/V_MenuColeccionario.h"
#include "frontend/Menus/V_MenuPantallaLista.h"

namespace {

EventoInput Evento(int32_t tipo, int32_t tecla = 0, int32_t modificadores = 0)
{
    EventoInput e;
    e.tipo = tipo;
    e.param1 = tecla;
    e.modificadores = modificadores;
    return e;
}

// The mission-end screen: it notes what the windows ask of it.
class PantallaListaPrueba : public PantallaLista {
public:
    void GetModoVideo(int32_t& a, int32_t& h) const override { a = ancho, h = alto; }
    void ReiniciaRaton() override { ++reinicios; }
    const char* GetTextoLista() const override { return "texto"; }
    GEFuente* GetFuente(int32_t) const override { return nullptr; }
    void Reconstruye() override { pedidos.push_back("coleccion"); }
    int32_t Selecciona(int32_t codigo, EstadisticasMision* e) override
    {
        pedidos.push_back("selecciona " + std::to_string(codigo) + (e ? " con" : " sin"));
        return codigo;
    }
    EstadisticasMision* GetEstadisticasMision() const override { return estadisticas; }
    void BuscaGrafico(const char* nombre) override { pedidos.push_back(std::string("grafico ") + nombre); }
    void CargaLibreria(const char* fichero, const char* nombre) override
    {
        pedidos.push_back(std::string("libreria ") + fichero + " " + nombre);
    }
    bool IsPartidaRed() const override { return red; }
    void PideReiniciarMision() override { pedidos.push_back("reinicia"); }
    void PideCambioPantallaJuego() override { pedidos.push_back("juego"); }
    void PideMenuPrincipal() override { pedidos.push_back("menu"); }
    bool IniciaSiguienteMision() override
    {
        pedidos.push_back("siguiente");
        return haySiguiente;
    }

    int32_t ancho = 640, alto = 480, reinicios = 0;
    bool red = false, haySiguiente = false;
    EstadisticasMision* estadisticas = nullptr;
    std::vector<std::string> pedidos;
};

// A menu window with three elements.
class MenuTres : public V_VentanaMenu {
public:
    MenuTres(PantallaMenu* p)
    {
        EXPECT_EQ(Inicializa(p, DUENO_MENU_PRINCIPAL, "TRES", GERect{0, 0, 640, 480}), 0);
        // The children are the window's own.
        for (V_Ventana*& e : elementos3) {
            e = new V_Ventana;
            e->Crea(1, nullptr, nullptr);
            AnadeHijo(e);
            AnadeElemento(e);
        }
    }
    V_Ventana* elementos3[3] = {};
};

TEST(VentanaMenu, TheDesignOriginOfEachDisplay)
{
    const struct {
        int32_t ancho, alto, x, y;
    } casos[] = {{640, 480, 0, 0}, {800, 600, 80, 60}, {1024, 768, 192, 144}, {1280, 1024, 320, 272}};
    for (const auto& c : casos) {
        PantallaListaPrueba pantalla;
        pantalla.ancho = c.ancho;
        pantalla.alto = c.alto;
        MenuTres menu(&pantalla);
        menu.CentraVentanaEnPantalla();
        EXPECT_EQ(menu.GetOrigenX(), c.x) << c.ancho;
        EXPECT_EQ(menu.GetOrigenY(), c.y) << c.ancho;
        EXPECT_EQ(pantalla.reinicios, 1);
    }
}

TEST(VentanaMenu, UpAndDownMoveTheFocusAndWrap)
{
    const struct {
        const char* caso;
        int32_t activo;  // -1: none
        int32_t tecla;
        int32_t esperado;
    } casos[] = {
        {"no active child: Down activates the first", -1, V_VentanaMenu::TECLA_ABAJO, 0},
        {"no active child: Up activates the first", -1, V_VentanaMenu::TECLA_ARRIBA, 0},
        {"Down from the first", 0, V_VentanaMenu::TECLA_ABAJO, 1},
        {"Down from the last wraps to the first", 2, V_VentanaMenu::TECLA_ABAJO, 0},
        {"Up from the first wraps to the last", 0, V_VentanaMenu::TECLA_ARRIBA, 2},
        {"Up from the last", 2, V_VentanaMenu::TECLA_ARRIBA, 1},
    };
    for (const auto& c : casos) {
        PantallaListaPrueba pantalla;
        MenuTres menu(&pantalla);
        if (c.activo >= 0) menu.SetHijoActivo(menu.elementos3[c.activo]);
        menu.MueveFoco(c.tecla);
        EXPECT_EQ(menu.GetHijoActivo(), menu.elementos3[c.esperado]) << c.caso;
        EXPECT_EQ(menu.GetElementoActual(), menu.elementos3[c.esperado]) << c.caso;
    }
    // An empty element list: nothing moves.
    V_VentanaMenu vacio;
    ASSERT_EQ(vacio.Inicializa(nullptr, 0, nullptr, GERect{0, 0, 640, 480}), 0);
    vacio.MueveFoco(V_VentanaMenu::TECLA_ABAJO);
    EXPECT_EQ(vacio.GetHijoActivo(), nullptr);
    vacio.ActivaElementoActual();
    EXPECT_EQ(vacio.GetHijoActivo(), nullptr);
}

TEST(VentanaMenu, OnlyPressesWithoutModifiersAreMenuKeys)
{
    const struct {
        EventoInput e;
        bool menu;
    } casos[] = {
        {Evento(EVT_TECLA_PULSADA, 13), true},
        {Evento(EVT_TECLA_SOLTADA, 13), false},
        {Evento(EVT_TECLA_PULSADA, 13, MOD_SHIFT), false},
        {Evento(EVT_TECLA_PULSADA, 13, MOD_CONTROL), false},
        {Evento(EVT_TECLA_PULSADA, 13, MOD_ALT), false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(V_VentanaMenu::IsTeclaMenu(c.e), c.menu) << c.e.tipo << " " << c.e.modificadores;
    EXPECT_EQ(V_VentanaMenu::GetColorTexto(), 0xD634);
    EXPECT_EQ(V_VentanaMenu::GetColorResaltado(), 0xFFFF);
}

// What each window asks when shown and what moves it on.
TEST(VentanasFinMision, ShowingAndMovingOn)
{
    enum Ventana { MENSAJE, FRACASO, COMPLETA, COLECCION };
    const struct {
        const char* caso;
        Ventana ventana;
        EventoInput evento;  // tipo 0: only shown
        std::vector<std::string> pedidos;
    } casos[] = {
        {"message window shown", MENSAJE, {}, {"grafico INTENDENCIA"}},
        {"message window: Enter", MENSAJE, Evento(EVT_TECLA_PULSADA, 13), {"grafico INTENDENCIA", "juego"}},
        {"message window: Escape", MENSAJE, Evento(EVT_TECLA_PULSADA, 27), {"grafico INTENDENCIA", "juego"}},
        {"message window: Enter released", MENSAJE, Evento(EVT_TECLA_SOLTADA, 13), {"grafico INTENDENCIA"}},
        {"message window: another key", MENSAJE, Evento(EVT_TECLA_PULSADA, 32), {"grafico INTENDENCIA"}},
        {"failure window: retry", FRACASO, Evento(EVT_TECLA_PULSADA, 13), {"grafico INTENDENCIA", "reinicia"}},
        {"mission complete shown", COMPLETA, {}, {"libreria DATA\\INTENDENCIA\\INTENDENCIA_PLUS.GRL MISION_COMPLETA"}},
        {"mission complete: Escape",
         COMPLETA,
         Evento(EVT_TECLA_PULSADA, 27),
         {"libreria DATA\\INTENDENCIA\\INTENDENCIA_PLUS.GRL MISION_COMPLETA", "coleccion"}},
        {"mission complete: the middle button",
         COMPLETA,
         Evento(EVT_CENTRAL_PULSADO),
         {"libreria DATA\\INTENDENCIA\\INTENDENCIA_PLUS.GRL MISION_COMPLETA", "coleccion"}},
        {"mission complete: Enter released",
         COMPLETA,
         Evento(EVT_TECLA_SOLTADA, 13),
         {"libreria DATA\\INTENDENCIA\\INTENDENCIA_PLUS.GRL MISION_COMPLETA"}},
        // No collection book: the window passes on as soon as it is shown.
        {"collection shown", COLECCION, {}, {"selecciona 4 sin"}},
        {"collection: Enter", COLECCION, Evento(EVT_TECLA_PULSADA, 13), {"selecciona 4 sin", "selecciona 4 sin"}},
        {"collection: Enter released", COLECCION, Evento(EVT_TECLA_SOLTADA, 13), {"selecciona 4 sin"}},
        {"collection: right button", COLECCION, Evento(EVT_DERECHO_PULSADO), {"selecciona 4 sin", "selecciona 4 sin"}},
        {"collection: middle button", COLECCION, Evento(EVT_CENTRAL_PULSADO), {"selecciona 4 sin"}},
    };
    for (const auto& c : casos) {
        PantallaListaPrueba pantalla;
        std::unique_ptr<V_MenuPantallaLista> v;
        switch (c.ventana) {
        case MENSAJE: v = std::make_unique<V_VentanaMensajeFin>(); break;
        case FRACASO: v = std::make_unique<V_VentanaFracaso>(); break;
        case COMPLETA: v = std::make_unique<V_VentanaMisionCompleta>(); break;
        case COLECCION: v = std::make_unique<V_MenuColeccionario>(); break;
        }
        ASSERT_EQ(v->Enlaza(&pantalla), 0) << c.caso;
        v->CentraVentanaEnPantalla();
        if (c.evento.tipo & EVT_GRUPO_TECLADO) v->ProcesaTecla(0, c.evento);
        if (c.evento.tipo & EVT_GRUPO_RATON) v->ProcesaRaton(0, c.evento);
        EXPECT_EQ(pantalla.pedidos, c.pedidos) << c.caso;
        EXPECT_EQ(v->MantieneTurnoRed(), c.ventana == FRACASO) << c.caso;
    }
}

TEST(VentanasFinMision, TheContinueButtonSitsOnTheDesignPointAndPresses)
{
    PantallaListaPrueba pantalla;
    pantalla.ancho = 1024;
    pantalla.alto = 768;
    V_VentanaMensajeFin v;
    ASSERT_EQ(v.Enlaza(&pantalla), 0);
    v.CentraVentanaEnPantalla();
    EXPECT_EQ(v.GetRect().ancho, 1024);
    ASSERT_NE(v.GetBotonContinuar(), nullptr);
    const GERect& r = v.GetBotonContinuar()->GetRect();
    EXPECT_NEAR(r.x + r.ancho / 2, 192 + 320, 1);
    EXPECT_NEAR(r.y + r.alto / 2, 144 + 447, 1);
    v.GetBotonContinuar()->Ejecuta();
    EXPECT_EQ(pantalla.pedidos, (std::vector<std::string>{"grafico INTENDENCIA", "juego"}));
    // Enter presses the active element.
    v.SetHijoActivo(v.GetBotonContinuar());
    v.PulsaElemento();
    EXPECT_EQ(pantalla.pedidos.back(), "juego");
    EXPECT_EQ(pantalla.pedidos.size(), 3u);
}

// ---- The score window --------------------------------------------------------------------------

const char* const kLista = R"((
  [ .MIS M1 .TIPO_MISION PRINCIPAL .CLAVE_FACIL F1 .CLAVE_NORMAL N1 ]
  [ .MIS M2 .TIPO_MISION CHICHINABO .DEPENDE_DE M1 ]
  [ .MIS M3 .TIPO_MISION TUTORIAL .DEPENDE_DE M1 ]
  [ .MIS M4 .TIPO_MISION PRINCIPAL .CLAVE_NORMAL N4 ]
  [ .MIS M5 .TIPO_MISION PRINCIPAL .CLAVE_NORMAL N5 ]
))";

class Puntuacion : public ::testing::Test {
protected:
    void SetUp() override
    {
        FicheroDatosTexto f;
        ASSERT_EQ(f.LeeTexto(kLista, nullptr), 0);
        ASSERT_EQ(lista.LeeRaiz(f.GetRaiz(), "PRUEBA.DAT"), 0);
        PonListaMisiones(&lista);
        anterior = g_SesionJugador;
        g_SesionJugador = &sesion;
        ASSERT_EQ(ventana.Enlaza(&pantalla), 0);
    }
    void TearDown() override
    {
        PonListaMisiones(nullptr);
        g_SesionJugador = anterior;
    }
    ListaMisiones lista;
    SesionJugador sesion;
    SesionJugador* anterior = nullptr;
    PantallaListaPrueba pantalla;
    V_VentanaPuntuacion ventana;
};

TEST_F(Puntuacion, PagesByMissionTypeAndDecoration)
{
    const uint8_t notas[8] = {1, 2, 3, 4, 5, 0, 6, 5};
    const struct {
        const char* caso;
        const char* mision;
        bool condecoracion;  // only the statistics grant it; the stored values never do
        int32_t modo;
        std::vector<std::string> pedidos;
    } casos[] = {
        {"a main mission", "M1", false, V_VentanaPuntuacion::PAGINA_PUNTOS, {}},
        {"a minor mission without decoration passes on",
         "M2",
         false,
         V_VentanaPuntuacion::SIN_PAGINA,
         {"siguiente", "menu"}},
        {"a tutorial passes on", "M3", false, V_VentanaPuntuacion::SIN_PAGINA, {"siguiente", "menu"}},
        {"a mission not in the list passes on", "OTRA", false, V_VentanaPuntuacion::SIN_PAGINA, {"siguiente", "menu"}},
    };
    for (const auto& c : casos) {
        pantalla.pedidos.clear();
        sesion.SetMision(c.mision, c.mision);
        ventana.SetValores(notas, 1, 2, 3, 4, 5, "N4");
        ventana.CentraVentanaEnPantalla();
        EXPECT_EQ(ventana.GetModo(), c.modo) << c.caso;
        EXPECT_EQ(pantalla.pedidos, c.pedidos) << c.caso;
        ventana.Oculta();
    }
    // A key goes on: the next mission, else the main menu; in a network game the main menu at once.
    sesion.SetMision("M1", "M1");
    ventana.CentraVentanaEnPantalla();
    pantalla.pedidos.clear();
    pantalla.haySiguiente = true;
    EXPECT_TRUE(ventana.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, 65, MOD_SHIFT)));
    EXPECT_EQ(pantalla.pedidos, std::vector<std::string>{"siguiente"});
    pantalla.pedidos.clear();
    pantalla.red = true;
    ventana.ProcesaRaton(0, Evento(EVT_RATON_MOVIDO));
    EXPECT_TRUE(pantalla.pedidos.empty());
    ventana.ProcesaRaton(0, Evento(EVT_DERECHO_PULSADO));
    EXPECT_EQ(pantalla.pedidos, std::vector<std::string>{"menu"});
}

TEST_F(Puntuacion, TimesGradesAndTheNextMissionsCode)
{
    // Time texts from ticks.
    const struct {
        uint32_t ticks;
        const char* texto;
    } tiempos[] = {{90000, "01:00:00"}, {25, "00:00:01"}, {0, "00:00:00"}};
    for (const auto& t : tiempos) {
        EstadisticasMision e;
        for (uint32_t i = 0; i < t.ticks; ++i) e.CuentaTick();
        ventana.Rellena(&e);
        EXPECT_STREQ(ventana.GetTextoTiempo(), t.texto) << t.ticks;
        EXPECT_STREQ(ventana.GetTextoContador(), "0");
    }
    // The next main mission's code at the current difficulty; "---" after the last one.
    const struct {
        const char* mision;
        const char* clave;
    } claves[] = {{"M1", "N4"}, {"M2", "N4"}, {"M4", "N5"}, {"M5", "---"}};
    for (const auto& c : claves) {
        sesion.SetMision(c.mision, c.mision);
        EstadisticasMision e;
        ventana.Rellena(&e);
        EXPECT_STREQ(ventana.GetClave(), c.clave) << c.mision;
    }
    // Stored values: negative times count as 0; the rows of the grades.
    const uint8_t notas[8] = {0, 5, 6, 1, 2, 3, 4, 5};
    ventana.SetValores(notas, -1, 2, -3, 7, 4, "N1");
    EXPECT_STREQ(ventana.GetTextoTiempo(), "00:02:00");
    EXPECT_STREQ(ventana.GetTextoContador(), "7");
    EXPECT_EQ(ventana.GetNotas()[8], 4);
    const int32_t filas[] = {66, 101, 283, 137, 192, 248, 321, 358, 395};
    for (int32_t i = 0; i < V_VentanaPuntuacion::NUM_NOTAS; ++i)
        EXPECT_EQ(V_VentanaPuntuacion::GetFilaNota(i), filas[i]) << i;
}

// The decoration is granted by the statistics (a minor mission's points not earned before); the page
// follows the list's type of the session's mission.
TEST_F(Puntuacion, AMainMissionWithItsDecorationShowsTwoPages)
{
    prueba_intendencia::MisionPrueba mision;
    mision.entrada = EntradaPuntuacionMision{true, 0, ListaMisiones::TIPO_CHICHINABO};
    mision.cuentaPerfil = 0;
    EstadisticasMision e(nullptr, &mision);
    e.Lee(nullptr);
    ASSERT_TRUE(e.IsPuntuable());
    const struct {
        const char* mision;
        int32_t modo;
        std::vector<int32_t> modos;  // after each key
        std::vector<std::string> pedidos;
    } casos[] = {
        {"M1",
         V_VentanaPuntuacion::PUNTOS_Y_CONDECORACION,
         {V_VentanaPuntuacion::PAGINA_CONDECORACION, V_VentanaPuntuacion::PAGINA_CONDECORACION},
         {"siguiente", "menu"}},
        {"M2",
         V_VentanaPuntuacion::PAGINA_CONDECORACION,
         {V_VentanaPuntuacion::PAGINA_CONDECORACION},
         {"siguiente", "menu"}},
    };
    for (const auto& c : casos) {
        pantalla.pedidos.clear();
        sesion.SetMision(c.mision, c.mision);
        ventana.Rellena(&e);
        ventana.CentraVentanaEnPantalla();
        EXPECT_EQ(ventana.GetModo(), c.modo) << c.mision;
        for (int32_t m : c.modos) {
            ventana.ProcesaTecla(0, Evento(EVT_TECLA_PULSADA, 13));
            EXPECT_EQ(ventana.GetModo(), m) << c.mision;
        }
        EXPECT_EQ(pantalla.pedidos, c.pedidos) << c.mision;
        ventana.Oculta();
    }
}

}  // namespace
