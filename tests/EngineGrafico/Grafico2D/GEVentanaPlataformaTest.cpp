#include "EngineGrafico/Grafico2D/GEDispositivoGrafico.h"
#include "EngineGrafico/Grafico2D/GEVentanaPlataforma.h"

#include "platform/Plataforma.h"

#include <gtest/gtest.h>

// The display over the platform's headless window: a cleared 640 x 480 frame ends up in memory.
TEST(VentanaPlataforma, FotogramaHeadlessEnMemoria)
{
    plataforma::OpcionesInicio opciones;
    opciones.headless = true;
    ASSERT_EQ(plataforma::Inicia(opciones), 0);
    ASSERT_EQ(plataforma::CreaVentana("Brandolar 2", 640, 480, false), 0);
    {
        GEDispositivoGrafico d;
        ASSERT_EQ(d.Init(&GEVentanaPlataforma::Principal(), {640, 480, 16, false}), 0);
        GEVistaSuperficie* vista = nullptr;
        ASSERT_EQ(d.BloqueaPantalla(vista), 0);
        d.GetBackBuffer().Borra(0, 255, 0);
        d.DesbloqueaPantalla(vista);
        EXPECT_EQ(d.Vuelca(0), 0);
        int ancho = 0, alto = 0;
        const std::vector<uint16_t>& f = plataforma::headless::UltimoFotograma(ancho, alto);
        EXPECT_EQ(ancho, 640);
        EXPECT_EQ(alto, 480);
        ASSERT_EQ(f.size(), 640u * 480u);
        EXPECT_EQ(f[0], 0x07E0);
        EXPECT_EQ(f.back(), 0x07E0);
        // Another mode reaches the window as well.
        EXPECT_EQ(d.SetModo({800, 600, 16, false}), 0);
        d.GetBackBuffer().Borra(255, 255, 255);
        EXPECT_EQ(d.Vuelca(0), 0);
        plataforma::headless::UltimoFotograma(ancho, alto);
        EXPECT_EQ(ancho, 800);
    }
    plataforma::DestruyeVentana();
    plataforma::Termina();
}

// The display device on the headless platform's fake display: its modes, its work area and frame,
// the window's place, vertical blanks and the system pointer.
TEST(VentanaPlataforma, PantallaFicticiaHeadless)
{
    plataforma::OpcionesInicio opciones;
    opciones.headless = true;
    ASSERT_EQ(plataforma::Inicia(opciones), 0);
    ASSERT_EQ(plataforma::CreaVentana("Brandolar 2", 640, 480, false), 0);
    {
        GEDispositivoGrafico d;
        ASSERT_EQ(d.Init(&GEVentanaPlataforma::Principal(), {640, 480, 16, false}), 0);
        // The fake display offers the four sizes in 16 and 32 bits, a 5-5-5 mode and a larger one.
        EXPECT_EQ(d.GetModos().size(), 9u);
        EXPECT_EQ(d.TestVideoMode({1280, 1024, 16, true}), 0);
        EXPECT_EQ(d.TestVideoMode({640, 480, 15, true}), 0);
        EXPECT_EQ(d.TestVideoMode({1920, 1080, 32, true}), 1);
        // 1920 x 1040 of work area, less a frame of 2 + 2 across and 24 + 2 down.
        EXPECT_EQ(d.TestVideoMode({1916, 1014, 16, false}), 0);
        EXPECT_EQ(d.TestVideoMode({1917, 1014, 16, false}), 1);
        EXPECT_EQ(d.TestVideoMode({1916, 1015, 16, false}), 1);
        int32_t x = 0, y = 0;
        ASSERT_TRUE(plataforma::PosicionVentana(x, y));
        EXPECT_EQ(x, 1);
        EXPECT_EQ(y, 0);
        EXPECT_FALSE(plataforma::VentanaMinimizada());

        plataforma::ColocaVentana(-30, 50);
        d.AjustaVentana();
        ASSERT_TRUE(plataforma::PosicionVentana(x, y));
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 50);

        const int64_t antes = plataforma::headless::BlancosVerticales();
        EXPECT_EQ(d.Vuelca(2), 0);
        EXPECT_EQ(plataforma::headless::BlancosVerticales(), antes + 2);
        plataforma::headless::PantallaHeadless sinBlancos = plataforma::headless::PantallaPorDefecto();
        sinBlancos.esperaBlancos = false;
        plataforma::headless::PonPantalla(sinBlancos);
        EXPECT_EQ(d.Vuelca(2), 0);
        EXPECT_EQ(plataforma::headless::BlancosVerticales(), antes + 2);
        plataforma::headless::PonPantalla(plataforma::headless::PantallaPorDefecto());

        EXPECT_TRUE(plataforma::PunteroSistemaVisible());
        d.SetPunteroSistema(false);
        EXPECT_FALSE(plataforma::PunteroSistemaVisible());
        d.SetPunteroSistema(true);

        // A back buffer of another depth minimises the window.
        EXPECT_EQ(d.SetModo({640, 480, 15, false}), 0);
        EXPECT_TRUE(plataforma::VentanaMinimizada());
        EXPECT_EQ(d.Restore(), 0);
    }
    plataforma::DestruyeVentana();
    plataforma::Termina();
}
