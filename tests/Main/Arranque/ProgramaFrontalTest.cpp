// The whole program in this process, headless, at its front end: the opening videos first, passed
// over one by one with a key, then the main menu with its version line in the notebook font of the
// demo data over the picture set.
#include "Main/ProgramaEnProceso.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Arranque/VentanaPrincipal.h"
#include "Main/Pantallas/MusicaMenu.h"
#include "Main/Pantallas/PantallaMenuPrincipal.h"
#include "comun/ImagenReferencia.h"
#include "data/Configuracion.h"
#include "frontend/Menus/V_MenuConfTeclado.h"
#include "frontend/Menus/V_MenuCreditos.h"
#include "frontend/Menus/V_MenuPrincipal.h"
#include "frontend/Menus/V_VentanaOpciones.h"
#include "frontend/Menus/V_VentanaOpcionesSonido.h"
#include "sound/GestorSonidosStream.h"
#include "utils/V_Barra.h"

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

    // A left click at a point of the 640 x 480 design, on a display of that width (800 x 600 puts
    // the design at (80, 60)).
    static void Clic(int32_t x, int32_t y, int32_t anchoPantalla)
    {
        const int32_t dx = anchoPantalla == 800 ? 80 : 0, dy = anchoPantalla == 800 ? 60 : 0;
        plataforma::headless::PonCursor(x + dx, y + dy, true);
        plataforma::EventoPlataforma e;
        e.tipo = plataforma::TipoEvento::BotonPulsado;
        e.boton = 0;
        e.x = x + dx;
        e.y = y + dy;
        plataforma::headless::InyectaEvento(e);
        e.tipo = plataforma::TipoEvento::BotonSoltado;
        plataforma::headless::InyectaEvento(e);
    }
    void Pulsa(std::initializer_list<int32_t> teclas)
    {
        for (int32_t tecla : teclas) {
            Tecla(tecla, false);
            ASSERT_TRUE(Turno());
        }
    }
    std::string Fichero(const char* nombre) const
    {
        std::ifstream f(tmp / "juego" / "OUTPUT" / nombre, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    // The frame of the window now shown, once a turn has drawn it.
    std::vector<uint16_t> Foto(int& ancho, int& alto)
    {
        EXPECT_TRUE(Turno());
        return Fotograma(ancho, alto);
    }

    // One visit of the front end from a fresh start: past the videos; to the options, where the
    // mode's right arrow is pressed when `a800` (and the display is set to 800 x 600) and the left
    // one otherwise (at the first mode it changes nothing), and back; the main menu; the options; the
    // sound options, where a click left of the general volume's thumb takes it from 100 to 80; back
    // to the options and into the key configuration, where a click on the first row (the pistol's
    // group) and the key K give that group the letter; back, and the credits' second page; out to
    // the main menu. The frame of each window once it has been changed, by name.
    std::map<std::string, std::vector<uint16_t>> Visita(bool a800)
    {
        std::map<std::string, std::vector<uint16_t>> fotos;
        EXPECT_EQ(Arranca("-Headless -NoLimitedFps"), 0);
        PasaVideos();
        const int32_t ancho = a800 ? 800 : 640;
        int w = 0, h = 0;
        Pulsa({plataforma::vk::DOWN, plataforma::vk::DOWN, plataforma::vk::RETURN});
        EXPECT_EQ(Frontal()->GetVentanaActual(), Ventana(PantallaFrontal::VENTANA_OPCIONES));
        const GERect flecha = a800 ? V_VentanaOpciones::FLECHA_DERECHA : V_VentanaOpciones::FLECHA_IZQUIERDA;
        Clic(flecha.x + 5, flecha.y + 5, 640);
        EXPECT_TRUE(Turno());
        // The arrow only writes the mode, which the display takes when it is next set up.
        if (a800) CambiaTamanoVentana(800, 600);
        Pulsa({plataforma::vk::ESCAPE});
        EXPECT_EQ(Frontal()->GetVentanaActual(), Ventana(PantallaFrontal::VENTANA_MENU));
        fotos["menu"] = Foto(w, h);
        EXPECT_EQ(w, ancho);

        // The menu keeps its focus on the options.
        Pulsa({plataforma::vk::RETURN});
        EXPECT_EQ(Frontal()->GetVentanaActual(), Ventana(PantallaFrontal::VENTANA_OPCIONES));
        fotos["opciones"] = Foto(w, h);
        Pulsa({plataforma::vk::DOWN, plataforma::vk::DOWN, plataforma::vk::RETURN});
        auto* sonido = dynamic_cast<V_VentanaOpcionesSonido*>(Ventana(PantallaFrontal::VENTANA_OPCIONES_SONIDO));
        EXPECT_EQ(Frontal()->GetVentanaActual(), sonido);
        Clic(360, 118, ancho);
        fotos["sonido"] = Foto(w, h);
        if (sonido) EXPECT_EQ(sonido->GetBarra(V_VentanaOpcionesSonido::GENERAL)->GetValor(), 80);

        // The options keep their focus on the sound button, below the controls.
        Pulsa({plataforma::vk::ESCAPE, plataforma::vk::UP, plataforma::vk::RETURN});
        auto* teclas = dynamic_cast<V_MenuConfTeclado*>(Ventana(PantallaFrontal::VENTANA_TECLADO));
        EXPECT_EQ(Frontal()->GetVentanaActual(), teclas);
        Clic(100, 115, ancho);
        EXPECT_TRUE(Turno());
        Tecla('K', false);
        fotos["teclas"] = Foto(w, h);
        if (teclas && !teclas->GetFilas().empty())
            EXPECT_EQ(teclas->GetModelo().GetLetraGrupo(teclas->GetFilas()[0]), 'K');

        Pulsa({plataforma::vk::ESCAPE, plataforma::vk::ESCAPE});
        EXPECT_EQ(Frontal()->GetVentanaActual(), Ventana(PantallaFrontal::VENTANA_MENU));
        Pulsa({plataforma::vk::DOWN, plataforma::vk::RETURN});
        EXPECT_EQ(Frontal()->GetVentanaActual(), Ventana(PantallaFrontal::VENTANA_CREDITOS));
        Tecla(plataforma::vk::RIGHT, false);
        fotos["creditos"] = Foto(w, h);
        Pulsa({plataforma::vk::ESCAPE});
        EXPECT_EQ(Frontal()->GetVentanaActual(), Ventana(PantallaFrontal::VENTANA_MENU));
        return fotos;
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

// A player's visit of the front end, as the platform hands the program its keys and clicks: the
// frames of the windows equal stored references at 640 x 480; at 800 x 600 they show the same
// picture at (80, 60) within black borders (the options window there names its other mode); the
// options file holds the new volume and the player's key map the new key; a second visit from a
// fresh copy draws the same frames and writes the same files; a program started on those files
// shows the volume and the key.
TEST_F(ProgramaFrontalTest, AVisitChangesAVolumeAndAKeyThatTheNextProgramShows)
{
    const auto fotos = Visita(false);
    for (const char* nombre : {"menu", "opciones", "sonido", "teclas", "creditos"})
        EXPECT_TRUE(referencia::Compara(fotos.at(nombre).data(), 640, 480, "Main",
                                        std::string("frontal_visita_") + nombre + ".bmp"))
            << nombre;
    const std::string opciones = Fichero("BRDL2.CFG"), mapeado = Fichero("MAPEADOINPUT.MSB");
    EXPECT_NE(opciones.find(".VOLGENERAL 0.8"), std::string::npos) << opciones;
    EXPECT_NE(mapeado.find("BOTON_PISTOLA"), std::string::npos);
    EXPECT_NE(mapeado.find("KEY_K"), std::string::npos);

    Termina(false);
    EXPECT_EQ(Visita(false), fotos);
    EXPECT_EQ(Fichero("BRDL2.CFG"), opciones);
    EXPECT_EQ(Fichero("MAPEADOINPUT.MSB"), mapeado);

    Termina(true);
    ASSERT_EQ(Arranca("-Headless -NoLimitedFps"), 0);
    PasaVideos();
    Pulsa({plataforma::vk::DOWN, plataforma::vk::DOWN, plataforma::vk::RETURN, plataforma::vk::DOWN,
           plataforma::vk::DOWN, plataforma::vk::RETURN});
    auto* sonido = dynamic_cast<V_VentanaOpcionesSonido*>(Ventana(PantallaFrontal::VENTANA_OPCIONES_SONIDO));
    ASSERT_EQ(Frontal()->GetVentanaActual(), sonido);
    EXPECT_EQ(sonido->GetBarra(V_VentanaOpcionesSonido::GENERAL)->GetValor(), 80);
    Pulsa({plataforma::vk::ESCAPE, plataforma::vk::UP, plataforma::vk::RETURN});
    auto* teclas = dynamic_cast<V_MenuConfTeclado*>(Ventana(PantallaFrontal::VENTANA_TECLADO));
    ASSERT_EQ(Frontal()->GetVentanaActual(), teclas);
    ASSERT_FALSE(teclas->GetFilas().empty());
    EXPECT_EQ(teclas->GetModelo().GetLetraGrupo(teclas->GetFilas()[0]), 'K');
    int w = 0, h = 0;
    EXPECT_TRUE(referencia::Compara(Foto(w, h).data(), 640, 480, "Main", "frontal_visita_teclas_despues.bmp"));

    Termina(false);
    const auto grandes = Visita(true);
    for (const auto& [nombre, foto] : grandes) {
        ASSERT_EQ(foto.size(), size_t(800) * 600) << nombre;
        // The main menu's version line keeps its place on the canvas, not in the design: its
        // corner of either picture is left out of the comparison.
        const bool menu = nombre == "menu";
        const auto EnEsquina = [](int x, int y) {
            return x >= V_MenuPrincipal::VERSION_X && y >= V_MenuPrincipal::VERSION_Y - 32;
        };
        int32_t bordes = 0, distintos = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                const uint16_t p = foto[size_t(y) * 800 + size_t(x)];
                if (x < 80 || x >= 720 || y < 60 || y >= 540)
                    bordes += p != 0 ? 1 : 0;
                else if (!menu || (!EnEsquina(x, y) && !EnEsquina(x - 80, y - 60)))
                    distintos += p != fotos.at(nombre)[size_t(y - 60) * 640 + size_t(x - 80)] ? 1 : 0;
            }
        EXPECT_EQ(bordes, 0) << nombre;
        if (nombre != "opciones") EXPECT_EQ(distintos, 0) << nombre;
        if (menu) EXPECT_GT(BuscaLinea(foto, 800, 600).texto, 40);
    }
}

// The program's own sound subsystem on the demo data plays the front end's music: the menu's
// while the main menu shows, none during the videos, the credits' own in place of it while the
// credits show, and the menu's again once they are left.
TEST_F(ProgramaFrontalTest, TheMenuAndTheCreditsPlayTheirOwnMusic)
{
    ASSERT_EQ(Arranca("-Headless -NoLimitedFps"), 0);
    ASSERT_NE(g_GestorSonidosStream, nullptr);
    const auto Suena = [](const char* nombre) { return g_GestorSonidosStream->IsActivoPorNombre(nombre); };
    ASSERT_TRUE(Turno());
    EXPECT_FALSE(Suena(MusicaMenu::NOMBRE));
    PasaVideos();
    ASSERT_TRUE(Turno());
    EXPECT_TRUE(Suena(MusicaMenu::NOMBRE));
    EXPECT_FALSE(Suena(V_MenuCreditos::kMusica));
    Pulsa({plataforma::vk::DOWN, plataforma::vk::DOWN, plataforma::vk::DOWN, plataforma::vk::RETURN});
    ASSERT_EQ(Frontal()->GetVentanaActual(), Ventana(PantallaFrontal::VENTANA_CREDITOS));
    ASSERT_TRUE(Turno());
    EXPECT_FALSE(Suena(MusicaMenu::NOMBRE));
    EXPECT_TRUE(Suena(V_MenuCreditos::kMusica));
    Pulsa({plataforma::vk::ESCAPE});
    ASSERT_TRUE(Turno());
    EXPECT_TRUE(Suena(MusicaMenu::NOMBRE));
    EXPECT_FALSE(Suena(V_MenuCreditos::kMusica));
}

}  // namespace
