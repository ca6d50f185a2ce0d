// The front-end screen: its window tree with one window shown at a time, the opening chosen by the
// flags set while it was away, the demo data's picture set behind it (grey without one), and the
// main menu's version line in the notebook font of the demo data.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/Grafico2D/GEImagenesRLC.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "Main/Aplicacion/FuentesGlobales.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Pantallas/PantallaMenuPrincipal.h"
#include "data/SistemaFicheros.h"
#include "frontend/Menus/V_MenuPrincipal.h"
#include "frontend/Menus/V_VentanaLogos.h"
#include "Main/ServiciosFalsos.h"
#include "Main/Arranque/ServiciosGlobales.h"

namespace {

constexpr uint16_t kGris = 0x4208;

// A pixel of the background of the demo data's picture set "DATA\QUASK\TST.ARLC" (640 pixels a
// row after a 16-byte header).
uint16_t PixelFondoDemo(int32_t x, int32_t y)
{
    static const std::vector<uint8_t> bytes = [] {
        std::ifstream f(std::string(BRDL_DIR_DEMO) + "DATA/QUASK/TST.ARLC", std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
    }();
    const size_t i = 16 + 2 * (size_t(y) * 640 + size_t(x));
    return i + 1 < bytes.size() ? uint16_t(bytes[i] | bytes[i + 1] << 8) : 0;
}

class PantallaMenuPrincipalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ServiciosAplicacion servicios;
        servicios.ventana = &ventana;
        app.SetServicios(servicios);
        ASSERT_EQ(pantalla.Inicializa(), 0);
    }
    void TearDown() override
    {
        Fuente8Libreta = nullptr;
        if (g_SistemaFicheros) g_SistemaFicheros->Libera();
        delete g_SistemaFicheros;
        ServiciosGlobales::Publica<SistemaFicheros>(nullptr);
    }
    // The demo data's notebook font in its global slot, as the application loads it.
    void CargaFuente()
    {
        ServiciosGlobales::Publica<SistemaFicheros>(new SistemaFicheros);
        ASSERT_EQ(g_SistemaFicheros->Inicializa(BRDL_DIR_DEMO), 0);
        fuente = GEFuente::Crea("DATA\\FONTS\\Font_8_Libreta.fnm");
        ASSERT_TRUE(fuente && fuente->IsCargada());
        Fuente8Libreta = fuente.get();
    }
    // The screen entered, past its opening videos: the main menu shows.
    void EntraAlMenu()
    {
        pantalla.Entra();
        pantalla.MuestraVentana(PantallaFrontal::VENTANA_MENU);
    }
    // Draws the screen on a canvas of the display's size, first filled red; counts the pixels of
    // the version colour inside and outside the version line's corner.
    void Pinta(int32_t& dentro, int32_t& fuera)
    {
        ASSERT_EQ(superficie.CreaOffscreen(ventana.ancho, ventana.alto, 16, 0xF800, 0x07E0, 0x001F), 0);
        GELienzo lienzo;
        lienzo.InicializaSuperficie(&superficie);
        lienzo.RellenaRect(GERect{0, 0, ventana.ancho, ventana.alto}, 0xF800, 1);
        pantalla.Pinta(lienzo);
        dentro = fuera = 0;
        for (int32_t y = 0; y < ventana.alto; ++y)
            for (int32_t x = 0; x < ventana.ancho; ++x) {
                if (Pixel(x, y) != V_MenuPrincipal::COLOR_VERSION) continue;
                const bool esquina = x >= V_MenuPrincipal::VERSION_X && y >= V_MenuPrincipal::VERSION_Y - 32 &&
                                     y < V_MenuPrincipal::VERSION_Y + 32;
                ++(esquina ? dentro : fuera);
            }
    }
    uint16_t Pixel(int32_t x, int32_t y)
    {
        GEVistaSuperficie* vista = nullptr;
        if (superficie.Bloquea(vista) != 0) return 0;
        const uint16_t p =
            *reinterpret_cast<const uint16_t*>(vista->pixeles + int64_t(y) * vista->pitch + int64_t(x) * 2);
        superficie.Desbloquea(vista);
        return p;
    }

    VentanaFalsa ventana;
    GestorAplicacion app;
    PantallaMenuPrincipal pantalla{app};
    GESuperficieMemoria superficie;
    std::unique_ptr<GEFuente> fuente;
};

TEST_F(PantallaMenuPrincipalTest, EachVisitShowsItsWindowAsTheRootAndTheFirstOpensAtTheLogos)
{
    EXPECT_EQ(pantalla.GetGestorVentanas().GetRaiz(), nullptr);
    pantalla.Entra();
    EXPECT_EQ(pantalla.GetAperturaVisita(), PantallaMenuPrincipal::LOGOS);
    ASSERT_NE(pantalla.GetVentanaActual(), nullptr);
    EXPECT_EQ(pantalla.GetVentanaActual(), pantalla.GetVentana(PantallaFrontal::VENTANA_LOGOS));
    EXPECT_EQ(pantalla.GetGestorVentanas().GetRaiz(), pantalla.GetVentanaActual());
    EXPECT_EQ(pantalla.GetModoFondo(), PantallaMenuPrincipal::FONDO_NINGUNO);
    pantalla.Sale();
    EXPECT_EQ(pantalla.GetGestorVentanas().GetRaiz(), nullptr);
    EXPECT_EQ(pantalla.GetVentanaActual(), nullptr);

    // The videos are the first visit's only.
    pantalla.Entra();
    EXPECT_EQ(pantalla.GetAperturaVisita(), PantallaMenuPrincipal::MENU);
    EXPECT_EQ(pantalla.GetVentanaActual(), pantalla.GetVentana(PantallaFrontal::VENTANA_MENU));
    EXPECT_EQ(pantalla.GetModoFondo(), PantallaMenuPrincipal::FONDO_ANIMADO);
    pantalla.Sale();

    pantalla.AbreOpcionesJuego();
    pantalla.AbreMisiones();
    pantalla.Entra();
    EXPECT_EQ(pantalla.GetAperturaVisita(), PantallaMenuPrincipal::OPCIONES_JUEGO);  // first match wins
    pantalla.Sale();
    pantalla.Entra();
    EXPECT_EQ(pantalla.GetAperturaVisita(), PantallaMenuPrincipal::MENU);  // the flags were consumed
    pantalla.Sale();

    // The end of a mission comes back to the missions window.
    pantalla.AbreMisiones();
    pantalla.Entra();
    EXPECT_EQ(pantalla.GetAperturaVisita(), PantallaMenuPrincipal::MISIONES);
    EXPECT_EQ(pantalla.GetVentanaActual(), pantalla.GetVentana(PantallaFrontal::VENTANA_MISIONES));
    ASSERT_NE(pantalla.GetVentanaActual(), nullptr);
    pantalla.Sale();

    // A saved game that did not load: back at the load window, which says so.
    pantalla.AbrePartidaNoCargada();
    pantalla.Entra();
    EXPECT_EQ(pantalla.GetAperturaVisita(), PantallaMenuPrincipal::PARTIDA_NO_CARGADA);
    ASSERT_EQ(pantalla.GetVentanaActual(), pantalla.GetVentana(PantallaFrontal::VENTANA_CARGAR));
    EXPECT_TRUE(pantalla.GetVentanaActual()->IsPreguntaPendiente());

    // Released with a window shown, then built again: the window is the screen's, not the manager's.
    pantalla.Libera();
    EXPECT_EQ(pantalla.GetGestorVentanas().GetRaiz(), nullptr);
    ASSERT_EQ(pantalla.Inicializa(), 0);
    pantalla.Entra();
    EXPECT_NE(pantalla.GetVentanaActual(), nullptr);
}

// The opening videos, none of which the test's data holds, pass one a frame into the main menu.
TEST_F(PantallaMenuPrincipalTest, TheOpeningVideosEndInTheMainMenu)
{
    pantalla.Entra();
    for (int32_t cuadro = 0; cuadro < 4; ++cuadro) {
        EXPECT_EQ(pantalla.GetVentanaActual(), pantalla.GetVentana(PantallaFrontal::VENTANA_LOGOS)) << cuadro;
        pantalla.Actualiza();
    }
    EXPECT_EQ(pantalla.GetVentanaActual(), pantalla.GetVentana(PantallaFrontal::VENTANA_MENU));
    EXPECT_EQ(pantalla.GetGestorVentanas().GetRaiz(), pantalla.GetVentanaActual());
    EXPECT_EQ(pantalla.GetModoFondo(), PantallaMenuPrincipal::FONDO_ANIMADO);
    // Every front-end window is built, the network ones too.
    for (int32_t cual = 0; cual < PantallaFrontal::NUM_VENTANAS_FRONTAL; ++cual)
        EXPECT_NE(pantalla.GetVentana(cual), nullptr) << cual;
    pantalla.MuestraVentana(PantallaFrontal::VENTANA_CONEXION);
    EXPECT_EQ(pantalla.GetVentanaActual(), pantalla.GetVentana(PantallaFrontal::VENTANA_CONEXION));
}

// The demo's picture set fills the screen where none of its elements is; the version line is the
// only thing of its colour.
TEST_F(PantallaMenuPrincipalTest, ThePictureSetAndTheVersionLineInTheNotebookFont)
{
    CargaFuente();
    EntraAlMenu();
    ASSERT_TRUE(pantalla.IsConImagenes());
    int32_t dentro = 0, fuera = 0;
    Pinta(dentro, fuera);
    EXPECT_EQ(Pixel(10, 10), PixelFondoDemo(10, 10));
    EXPECT_EQ(Pixel(320, 240), PixelFondoDemo(320, 240));
    EXPECT_NE(Pixel(320, 240), kGris);
    EXPECT_GT(dentro, 20);
    EXPECT_EQ(fuera, 0);
}

// Behind the main menu each element of the picture set moves on by its own step an update, even
// ones by 0.6 and odd ones by 0.5, going back and forth; behind a window with its own picture the
// set stands still.
TEST_F(PantallaMenuPrincipalTest, ThePictureSetMovesAtItsElementsSpeedsOnlyBehindTheMenu)
{
    CargaFuente();
    EntraAlMenu();
    GEImagenesRLC* imagenes = pantalla.GetImagenes();
    ASSERT_NE(imagenes, nullptr);
    ASSERT_GE(imagenes->GetNumElementos(), 3);
    const auto Posicion = [&](int32_t i) {
        float p = 0.0f;
        int32_t modo = -1;
        EXPECT_TRUE(imagenes->GetElemento(i)->GetPosicion(p, modo));
        return std::pair<float, int32_t>{p, modo};
    };
    constexpr int32_t kVueltas = 10;
    std::vector<float> antes;
    for (int32_t i = 0; i < 3; ++i) antes.push_back(Posicion(i).first);
    for (int32_t n = 0; n < kVueltas; ++n) pantalla.Actualiza();
    const struct {
        int32_t elemento;
        float paso;
    } kCasos[] = {{0, 0.6f}, {1, 0.5f}, {2, 0.6f}};
    for (const auto& c : kCasos) {
        const auto [posicion, modo] = Posicion(c.elemento);
        EXPECT_NEAR(posicion - antes[size_t(c.elemento)], c.paso * kVueltas, 1e-4f) << c.elemento;
        EXPECT_EQ(modo, GEImagenRLC::REPITE_VAIVEN) << c.elemento;
    }

    pantalla.MuestraVentana(PantallaFrontal::VENTANA_OPCIONES);
    ASSERT_EQ(pantalla.GetModoFondo(), PantallaMenuPrincipal::FONDO_IMAGEN);
    const float quieta = Posicion(0).first;
    pantalla.Actualiza();
    EXPECT_EQ(Posicion(0).first, quieta);
}

// On a larger display the borders are black, the picture set is drawn at the design area's corner
// (80, 60) with no grey over it, and the line stays at the canvas's (590, 473), not shifted.
TEST_F(PantallaMenuPrincipalTest, OnALargerDisplayTheLineIsNotShifted)
{
    CargaFuente();
    EntraAlMenu();  // asks for 640 x 480 ...
    ventana.ancho = 800, ventana.alto = 600;  // ... which a display may not give
    int32_t dentro = 0, fuera = 0;
    Pinta(dentro, fuera);
    EXPECT_EQ(Pixel(5, 5), 0);
    EXPECT_EQ(Pixel(795, 595), 0);
    EXPECT_EQ(Pixel(80 + 10, 60 + 10), PixelFondoDemo(10, 10));
    EXPECT_EQ(Pixel(80 + 320, 60 + 240), PixelFondoDemo(320, 240));
    EXPECT_GT(dentro, 20);
    EXPECT_EQ(fuera, 0);
    EXPECT_TRUE(pantalla.IsConImagenes());
}

// The whole line, with any one-digit data version, fits between its corner and the right edge.
TEST_F(PantallaMenuPrincipalTest, TheVersionLineFitsOnTheDesignCanvas)
{
    CargaFuente();
    for (int32_t n = 0; n <= 9; ++n) {
        char texto[100];
        std::snprintf(texto, sizeof texto, "Ver 1.0%d", n);
        EXPECT_LE(V_MenuPrincipal::VERSION_X + fuente->GetAnchoTexto(texto), 640) << texto;
    }
}

TEST_F(PantallaMenuPrincipalTest, WithoutTheFontNoLineIsDrawn)
{
    EntraAlMenu();
    int32_t dentro = 0, fuera = 0;
    Pinta(dentro, fuera);
    EXPECT_EQ(dentro + fuera, 0);
    EXPECT_EQ(Pixel(620, 476), kGris);
}

TEST_F(PantallaMenuPrincipalTest, AltEnterTogglesFullScreenAndOtherKeysGoToTheWindows)
{
    EntraAlMenu();
    EventoInput alt{EVT_TECLA_PULSADA, 13, 0, 0, MOD_ALT, 0};
    EXPECT_EQ(pantalla.ProcesaEvento(alt), 1);
    EXPECT_TRUE(ventana.completa);
    alt.modificadores = MOD_ALT | MOD_SHIFT;
    EXPECT_EQ(pantalla.ProcesaEvento(alt), 0);  // not exactly Alt: a key for the windows, none takes it
    EXPECT_TRUE(ventana.completa);
}

}  // namespace
