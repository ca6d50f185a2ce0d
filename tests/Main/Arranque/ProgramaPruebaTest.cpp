// The whole program in this process, headless, started with the developer option of the test
// screen: it opens on the toolkit's test window over grey, a drag of the small window moves it
// and leaves the window's line alone, and neither Escape nor Alt+Enter leaves the screen or
// changes the display.
#include "Main/ProgramaEnProceso.h"

#include "EngineGrafico/Grafico2D/GEDispositivoGrafico.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Arranque/VentanaPrincipal.h"
#include "Main/Pantallas/PantallaOtras.h"
#include "comun/ImagenReferencia.h"
#include "frontend/Menus/V_VentanaPrueba.h"
#include "utils/V_VentanaMovil.h"

namespace {

class ProgramaPruebaTest : public ProgramaEnProceso {
protected:
    PantallaPrueba* Prueba() const
    {
        return g_GestorAplicacion ? dynamic_cast<PantallaPrueba*>(g_GestorAplicacion->GetPantallaActual()) : nullptr;
    }
    static void Boton(plataforma::TipoEvento tipo, int32_t x, int32_t y)
    {
        plataforma::EventoPlataforma e;
        e.tipo = tipo;
        e.boton = 0;
        e.x = x;
        e.y = y;
        plataforma::headless::InyectaEvento(e);
    }
};

TEST_F(ProgramaPruebaTest, TheTestScreenShowsItsWindowAndADragLeavesItsLine)
{
    ASSERT_EQ(Arranca("-Headless -NoLimitedFps -PruebasSarn"), 0);
    plataforma::headless::PonCursor(600, 400, true);
    ASSERT_TRUE(Turno());
    ASSERT_TRUE(Turno());
    PantallaPrueba* prueba = Prueba();
    ASSERT_NE(prueba, nullptr);
    V_VentanaPrueba* ventana = prueba->GetVentana();
    ASSERT_NE(ventana, nullptr);
    EXPECT_EQ(prueba->GetGestorVentanas().GetRaiz(), ventana);
    int ancho = 0, alto = 0;
    std::vector<uint16_t> antes = Fotograma(ancho, alto);
    ASSERT_EQ(ancho, 640);
    ASSERT_EQ(alto, 480);
    EXPECT_EQ(antes[size_t(400) * 640 + 500], 0x8410);  // grey (128, 128, 128)
    EXPECT_TRUE(referencia::Compara(antes.data(), 640, 480, "Main", "prueba_antes.bmp"));

    // The small window, at (200, 200), dragged by 90 to the right and down.
    plataforma::headless::PonCursor(210, 210, true);
    ASSERT_TRUE(Turno());
    Boton(plataforma::TipoEvento::BotonPulsado, 210, 210);
    ASSERT_TRUE(Turno());
    plataforma::headless::PonCursor(300, 300, true);
    ASSERT_TRUE(Turno());
    Boton(plataforma::TipoEvento::BotonSoltado, 300, 300);
    ASSERT_TRUE(Turno());
    plataforma::headless::PonCursor(600, 400, true);
    ASSERT_TRUE(Turno());
    EXPECT_EQ(ventana->GetMovil()->GetRect().x, 290);
    EXPECT_EQ(ventana->GetMovil()->GetRect().y, 290);
    EXPECT_EQ(ventana->GetMensaje(), nullptr);
    std::vector<uint16_t> despues = Fotograma(ancho, alto);
    EXPECT_TRUE(referencia::Compara(despues.data(), 640, 480, "Main", "prueba_despues.bmp"));
    EXPECT_NE(antes, despues);

    Tecla(plataforma::vk::ESCAPE, false);
    ASSERT_TRUE(Turno());
    Tecla(plataforma::vk::RETURN, true);
    ASSERT_TRUE(Turno());
    EXPECT_EQ(Prueba(), prueba);
    EXPECT_FALSE(g_VentanaPrincipal->GetDispositivo().GetModo().pantallaCompleta);
}

}  // namespace
