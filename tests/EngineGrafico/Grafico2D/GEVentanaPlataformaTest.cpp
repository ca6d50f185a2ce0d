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
