// The whole program in this process, headless, at its front end: the opening videos first, passed
// over one by one with a key, then the main menu with its version line in the notebook font of the
// demo data over the picture set.
#include "Main/ProgramaEnProceso.h"

#include <algorithm>

#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Pantallas/PantallaMenuPrincipal.h"
#include "comun/ImagenReferencia.h"
#include "data/Configuracion.h"
#include "frontend/Menus/V_MenuPrincipal.h"

namespace {

class ProgramaFrontalTest : public ProgramaEnProceso {
protected:
    PantallaMenuPrincipal* Frontal() const
    {
        return g_GestorAplicacion ? dynamic_cast<PantallaMenuPrincipal*>(g_GestorAplicacion->GetPantallaActual())
                                  : nullptr;
    }
    V_VentanaMenu* Ventana(int32_t cual) const { return Frontal() ? Frontal()->GetVentana(cual) : nullptr; }
    // The pixels of the version line's colour: those in its corner and those elsewhere, and the
    // box of the first.
    struct Linea {
        int32_t texto = 0, fuera = 0, xMin = 640, xMax = -1, yMin = 480, yMax = -1;
    };
    static Linea BuscaLinea(const std::vector<uint16_t>& fotograma, int ancho, int alto)
    {
        Linea l;
        for (int y = 0; y < alto; ++y)
            for (int x = 0; x < ancho; ++x) {
                if (fotograma[size_t(y) * size_t(ancho) + size_t(x)] != V_MenuPrincipal::COLOR_VERSION) continue;
                if (x < V_MenuPrincipal::VERSION_X || y < V_MenuPrincipal::VERSION_Y - 32) {
                    ++l.fuera;
                    continue;
                }
                ++l.texto;
                l.xMin = std::min(l.xMin, x), l.xMax = std::max(l.xMax, x);
                l.yMin = std::min(l.yMin, y), l.yMax = std::max(l.yMax, y);
            }
        return l;
    }
};

TEST_F(ProgramaFrontalTest, TheVideosArePassedOverIntoTheMainMenuAndItsVersionLine)
{
    ASSERT_EQ(Arranca("-Headless -NoLimitedFps"), 0);
    ASSERT_TRUE(Turno());
    ASSERT_NE(Frontal(), nullptr);
    EXPECT_EQ(Frontal()->GetVentanaActual(), Ventana(PantallaFrontal::VENTANA_LOGOS));
    EXPECT_EQ(Frontal()->GetModoFondo(), PantallaMenuPrincipal::FONDO_NINGUNO);
    int ancho = 0, alto = 0;
    std::vector<uint16_t> fotograma = Fotograma(ancho, alto);
    EXPECT_EQ(BuscaLinea(fotograma, ancho, alto).texto, 0);

    PasaVideos();
    EXPECT_EQ(Frontal()->GetVentanaActual(), Ventana(PantallaFrontal::VENTANA_MENU));
    ASSERT_TRUE(Turno());
    fotograma = Fotograma(ancho, alto);
    ASSERT_EQ(ancho, 640);
    ASSERT_EQ(alto, 480);
    const Linea l = BuscaLinea(fotograma, ancho, alto);
    EXPECT_EQ(l.fuera, 0);
    // "Ver 1.0N": eight glyphs, several pixels each, on one line a few pixels high.
    EXPECT_GT(l.texto, 40);
    EXPECT_GE(l.xMin, V_MenuPrincipal::VERSION_X);
    EXPECT_GT(l.xMax - l.xMin, 20);
    EXPECT_GT(l.yMax - l.yMin, 3);
    EXPECT_LT(l.yMax - l.yMin, 20);
    // Behind it the demo's picture set, no grey.
    constexpr uint16_t kGris = 0x4208;  // (64, 64, 64)
    EXPECT_NE(fotograma[10 * 640 + 10], kGris);
    EXPECT_NE(fotograma[300 * 640 + 300], kGris);
}

// From the main menu by the keyboard: Down twice and Enter open the options over their demo
// picture; Down twice more and Enter the sound options, where the volumes stand as the options
// file gives them; Escape twice goes back to the main menu. The two windows' frames are stored.
TEST_F(ProgramaFrontalTest, TheKeyboardLeadsThroughTheOptionsToTheSoundOptions)
{
    ASSERT_EQ(Arranca("-Headless -NoLimitedFps"), 0);
    PasaVideos();
    const auto Pulsa = [this](std::initializer_list<int32_t> teclas) {
        for (int32_t tecla : teclas) {
            Tecla(tecla, false);
            ASSERT_TRUE(Turno());
        }
    };
    Pulsa({plataforma::vk::DOWN, plataforma::vk::DOWN, plataforma::vk::RETURN});
    EXPECT_EQ(Frontal()->GetVentanaActual(), Ventana(PantallaFrontal::VENTANA_OPCIONES));
    EXPECT_EQ(Frontal()->GetModoFondo(), PantallaMenuPrincipal::FONDO_IMAGEN);
    EXPECT_NE(Frontal()->GetImagenFondo(), nullptr);
    ASSERT_TRUE(Turno());
    int ancho = 0, alto = 0;
    EXPECT_TRUE(referencia::Compara(Fotograma(ancho, alto).data(), 640, 480, "Main", "frontal_opciones.bmp"));

    Pulsa({plataforma::vk::DOWN, plataforma::vk::DOWN, plataforma::vk::RETURN});
    EXPECT_EQ(Frontal()->GetVentanaActual(), Ventana(PantallaFrontal::VENTANA_OPCIONES_SONIDO));
    ASSERT_TRUE(Turno());
    EXPECT_TRUE(referencia::Compara(Fotograma(ancho, alto).data(), 640, 480, "Main", "frontal_sonido.bmp"));

    Pulsa({plataforma::vk::ESCAPE});
    EXPECT_EQ(Frontal()->GetVentanaActual(), Ventana(PantallaFrontal::VENTANA_OPCIONES));
    Pulsa({plataforma::vk::ESCAPE});
    EXPECT_EQ(Frontal()->GetVentanaActual(), Ventana(PantallaFrontal::VENTANA_MENU));
    EXPECT_EQ(Frontal()->GetModoFondo(), PantallaMenuPrincipal::FONDO_ANIMADO);
}

// The credits from the main menu: Down three times and Enter show the first page as the
// background; Right turns to the second, whose frame is stored; Escape goes back to the menu.
TEST_F(ProgramaFrontalTest, TheCreditsShowTheirPagesAndGoBack)
{
    ASSERT_EQ(Arranca("-Headless -NoLimitedFps"), 0);
    PasaVideos();
    for (int32_t tecla : {plataforma::vk::DOWN, plataforma::vk::DOWN, plataforma::vk::DOWN, plataforma::vk::RETURN}) {
        Tecla(tecla, false);
        ASSERT_TRUE(Turno());
    }
    ASSERT_EQ(Frontal()->GetVentanaActual(), Ventana(PantallaFrontal::VENTANA_CREDITOS));
    EXPECT_EQ(Frontal()->GetModoFondo(), PantallaMenuPrincipal::FONDO_IMAGEN);
    ASSERT_NE(Frontal()->GetImagenFondo(), nullptr);
    Tecla(plataforma::vk::RIGHT, false);
    ASSERT_TRUE(Turno());
    int ancho = 0, alto = 0;
    EXPECT_TRUE(referencia::Compara(Fotograma(ancho, alto).data(), 640, 480, "Main", "frontal_creditos.bmp"));
    Tecla(plataforma::vk::ESCAPE, false);
    ASSERT_TRUE(Turno());
    EXPECT_EQ(Frontal()->GetVentanaActual(), Ventana(PantallaFrontal::VENTANA_MENU));
}

}  // namespace
