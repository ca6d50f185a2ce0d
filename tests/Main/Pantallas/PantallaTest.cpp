// The screens as the game builds them: the design area, Alt+Enter, the display mode each kind
// takes on entering, and the screens whose content is still to come taking part in the changes.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Pantallas/PantallaBriefing.h"
#include "Main/Pantallas/PantallaOtras.h"
#include "platform/Plataforma.h"
#include "Main/ServiciosFalsos.h"

namespace {

TEST(PantallaTest, OrigenDelAreaDeDiseno)
{
    const struct {
        int32_t ancho, alto, x, y;
    } casos[] = {
        {640, 480, 0, 0}, {800, 600, 80, 60},  {1024, 768, 192, 144},
        {641, 481, 0, 0}, {1280, 480, 320, 0}, {320, 240, -160, -120},
    };
    for (const auto& caso : casos) {
        const OrigenDiseno origen = CalculaOrigenDiseno(caso.ancho, caso.alto);
        EXPECT_EQ(origen.x, caso.x) << caso.ancho << "x" << caso.alto;
        EXPECT_EQ(origen.y, caso.y) << caso.ancho << "x" << caso.alto;
    }
}

TEST(PantallaTest, AltEnterPideExactamenteAlt)
{
    const struct {
        int32_t tipo, tecla, modificadores;
        bool esperado;
    } casos[] = {
        {EVT_TECLA_PULSADA, plataforma::vk::RETURN, MOD_ALT, true},
        {EVT_TECLA_PULSADA, plataforma::vk::RETURN, MOD_ALT | MOD_SHIFT, false},
        {EVT_TECLA_PULSADA, plataforma::vk::RETURN, 0, false},
        {EVT_TECLA_SOLTADA, plataforma::vk::RETURN, MOD_ALT, false},
        {EVT_TECLA_PULSADA, plataforma::vk::SPACE, MOD_ALT, false},
    };
    for (const auto& caso : casos) {
        EventoInput evento;
        evento.tipo = caso.tipo;
        evento.param1 = caso.tecla;
        evento.modificadores = caso.modificadores;
        EXPECT_EQ(IsAltEnter(evento), caso.esperado) << caso.tipo << " " << caso.tecla << " " << caso.modificadores;
    }
}

TEST(PantallaTest, LasSuperpuestasVuelvenAlInventarioSoloSiVienenDeEl)
{
    EXPECT_EQ(TipoRetornoSuperpuesta(PANTALLA_INVENTARIO, false), PANTALLA_INVENTARIO);
    EXPECT_EQ(TipoRetornoSuperpuesta(PANTALLA_INVENTARIO_RED, false), PANTALLA_INVENTARIO);
    EXPECT_EQ(TipoRetornoSuperpuesta(PANTALLA_INVENTARIO, true), PANTALLA_INVENTARIO_RED);
    EXPECT_EQ(TipoRetornoSuperpuesta(PANTALLA_MISION, false), PANTALLA_MISION);
    EXPECT_EQ(TipoRetornoSuperpuesta(PANTALLA_MENU_JUEGO, true), PANTALLA_MISION_RED);
}

class PantallasJuegoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        servicios.reloj = &reloj;
        servicios.ventana = &ventana;
        servicios.opciones = &opciones;
        app.SetServicios(servicios);
        ASSERT_EQ(app.Inicializa(), 0);
        ASSERT_EQ(app.GetTipoActual(), PANTALLA_MENU_PRINCIPAL);
    }
    void Vuelta(const std::vector<EventoInput>& eventos = {})
    {
        for (const EventoInput& evento : eventos) app.ProcesaEvento(evento);
        app.Actualiza();
        app.Pinta(lienzo);
    }

    RelojQuieto reloj;
    VentanaFalsa ventana;
    OpcionesFalsas opciones{3, 1024, 768};
    ServiciosAplicacion servicios;
    GestorAplicacion app;
    GELienzo lienzo;
};

TEST_F(PantallasJuegoTest, CadaTipoTomaSuModoDePantallaAlEntrar)
{
    const std::set<int32_t> mundo = {1, 2, 7, 8, 12};
    const std::set<int32_t> diseno = {3, 4, 5, 9, 10, 11, 17, 18, 19};
    for (int32_t tipo = 1; tipo <= NUM_TIPOS_PANTALLA; ++tipo) {
        ventana.tamanos.clear();
        app.CambiaPantalla(tipo);
        std::vector<std::pair<int32_t, int32_t>> esperado;
        if (mundo.count(tipo)) esperado = {{1024, 768}};
        if (diseno.count(tipo)) esperado = {{640, 480}};
        EXPECT_EQ(ventana.tamanos, esperado) << "kind " << tipo;
    }
}

TEST_F(PantallasJuegoTest, AltEnterAlternaLaPantallaCompletaSoloEnLosTiposQueLoAtienden)
{
    const std::set<int32_t> atienden = {3, 4, 5, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19};
    for (int32_t tipo = 1; tipo <= NUM_TIPOS_PANTALLA; ++tipo) {
        app.CambiaPantalla(tipo);
        const int32_t antes = ventana.alternancias;
        app.ProcesaEvento(Tecla(plataforma::vk::RETURN, MOD_ALT));
        EXPECT_EQ(ventana.alternancias - antes, atienden.count(tipo) ? 1 : 0) << "kind " << tipo;
    }
}

TEST_F(PantallasJuegoTest, ElObjetoEspecialVuelveADondeSeAbrio)
{
    const struct {
        int32_t desde;
        EventoInput salida;
    } casos[] = {
        {PANTALLA_INVENTARIO, Tecla(plataforma::vk::ESCAPE)},
        {PANTALLA_MISION, Tecla(plataforma::vk::ESCAPE)},
        {PANTALLA_INVENTARIO, EventoInput{EVT_DERECHO_PULSADO, 5, 5, 0, 0, 0}},
    };
    for (const auto& caso : casos) {
        app.CambiaPantalla(caso.desde);
        app.PideCambioPantallaTexto("DATA\\OBJETOSESPECIALES\\LLAVE.JPG");
        Vuelta();
        ASSERT_EQ(app.GetTipoActual(), PANTALLA_OBJETO_ESPECIAL);
        auto* objeto = dynamic_cast<PantallaObjetoEspecial*>(app.GetPantallaActual());
        ASSERT_NE(objeto, nullptr);
        EXPECT_STREQ(objeto->GetFichero(), "DATA\\OBJETOSESPECIALES\\LLAVE.JPG");

        Vuelta({Tecla(plataforma::vk::ESCAPE, MOD_SHIFT)});  // Escape with a modifier does not leave
        EXPECT_EQ(app.GetTipoActual(), PANTALLA_OBJETO_ESPECIAL);
        Vuelta({caso.salida});
        EXPECT_EQ(app.GetTipoActual(), caso.desde);
    }
}

TEST_F(PantallasJuegoTest, UnBriefingQueNoCargaTerminaEnSuPrimeraActualizacion)
{
    app.PidePantallaConFichero("M01.BRF", PANTALLA_MENU_JUEGO);
    Vuelta();
    ASSERT_EQ(app.GetTipoActual(), PANTALLA_BRIEFING);
    auto* briefing = dynamic_cast<PantallaBriefing*>(app.GetPantallaActual());
    ASSERT_NE(briefing, nullptr);
    EXPECT_FALSE(briefing->IsCargado());
    EXPECT_EQ(briefing->GetTipoSiguiente(), PANTALLA_MENU_JUEGO);
    Vuelta();
    EXPECT_EQ(app.GetTipoActual(), PANTALLA_MENU_JUEGO);
}

TEST_F(PantallasJuegoTest, UnInterludioQueNoCargaNoSeMuestra)
{
    app.CambiaPantalla(PANTALLA_MISION);
    app.PideComandoTextoPuntero("INTER01", 1, 2);
    Vuelta();
    EXPECT_EQ(app.GetTipoActual(), PANTALLA_MISION);
    EXPECT_FALSE(app.HayComandoPendiente());
}

TEST_F(PantallasJuegoTest, LaPausaVuelveALaMisionConCualquierTecla)
{
    app.CambiaPantalla(PANTALLA_MISION);
    app.PidePantallaPausa();
    Vuelta();
    ASSERT_EQ(app.GetTipoActual(), PANTALLA_PAUSA);
    Vuelta({EventoInput{EVT_IZQUIERDO_PULSADO, 1, 1, 0, 0, 0}});
    EXPECT_EQ(app.GetTipoActual(), PANTALLA_PAUSA);
    Vuelta({Tecla('Q', MOD_CONTROL)});
    EXPECT_EQ(app.GetTipoActual(), PANTALLA_MISION);
}

TEST_F(PantallasJuegoTest, CadaCambioReiniciaLosBotonesDelRaton)
{
    // A screen without windows: a window shown forgets the buttons once more.
    const int32_t antes = ventana.reinicios;
    app.CambiaPantalla(PANTALLA_PAUSA);
    app.CambiaPantalla(PANTALLA_PAUSA);
    EXPECT_EQ(ventana.reinicios - antes, 2);
}

// The program as it runs today, with nothing but the application itself: the first-run test
// cannot play its mission, so the program goes on to the main screen and stays there.
TEST(GestorAplicacionSinServicios, LlegaAlMenuPrincipalYSigueFuncionando)
{
    GestorAplicacion app;
    ASSERT_EQ(app.Inicializa(), 0);
    GELienzo lienzo;
    for (int i = 0; i < 3; ++i) {
        app.Actualiza();
        app.Pinta(lienzo);
        EXPECT_EQ(app.GetTipoActual(), PANTALLA_MENU_PRINCIPAL);
        EXPECT_TRUE(app.GetRitmo().fotogramaPintado);
    }
    EXPECT_EQ(app.GetRitmo().estadoPrueba, GestorAplicacion::PRUEBA_HECHA);
}

}  // namespace
