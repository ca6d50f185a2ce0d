// The whole program in this process, headless, played as a player would from its main menu: a new
// profile, the missions window, the demo mission, a save from the in-game menu, back to the front
// end and the save loaded from there.
#include "Main/ProgramaEnProceso.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <string>

#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Arranque/PruebaMision.h"
#include "Main/Pantallas/PantallaMenu.h"
#include "Main/Pantallas/PantallaMenuPrincipal.h"
#include "Main/Pantallas/PantallaFinMision.h"
#include "Main/Pantallas/PantallaMision.h"
#include "Juego/Mision/Mision.h"
#include "Juego/Mundo/Mundo.h"
#include "sound/GestorSndFis.h"
#include "comun/ImagenReferencia.h"
#include "Juego/Mision/Perfiles.h"
#include "Juego/Mision/ProgresoCampana.h"
#include "data/Configuracion.h"
#include "data/SesionJugador.h"
#include "frontend/Menus/V_MenuJuego.h"
#include "frontend/Menus/V_MenuJugadores.h"
#include "frontend/Menus/V_MenuMisiones.h"
#include "frontend/Menus/V_VentanaOpciones.h"
#include "frontend/Menus/V_VentanaOpcionesSonido.h"
#include "frontend/Menus/V_VentanasPartidas.h"
#include "utils/V_Barra.h"
#include "utils/V_Boton.h"
#include "utils/V_Lista.h"

namespace {

class ProgramaPartidaTest : public ProgramaEnProceso {
protected:
    Pantalla* Actual() const { return g_GestorAplicacion ? g_GestorAplicacion->GetPantallaActual() : nullptr; }
    PantallaMenuPrincipal* Frontal() const { return dynamic_cast<PantallaMenuPrincipal*>(Actual()); }
    PantallaMenuJuego* MenuJuego() const { return dynamic_cast<PantallaMenuJuego*>(Actual()); }
    V_VentanaMenu* VentanaFrontal(int32_t cual) const { return Frontal() ? Frontal()->GetVentana(cual) : nullptr; }
    V_VentanaMenu* VentanaActual() const
    {
        if (Frontal()) return Frontal()->GetVentanaActual();
        return MenuJuego() ? MenuJuego()->GetVentanaActual() : nullptr;
    }

    // The pointer moved to the middle of a window for a turn, then a left click there, and a turn.
    void Clic(const V_Ventana* v)
    {
        ASSERT_NE(v, nullptr);
        const GERect& r = v->GetRect();
        ClicEn(r.x + r.ancho / 2, r.y + r.alto / 2);
    }
    void ClicEn(int32_t x, int32_t y)
    {
        plataforma::headless::PonCursor(x, y, true);
        ASSERT_TRUE(Turno());
        plataforma::EventoPlataforma e;
        e.tipo = plataforma::TipoEvento::BotonPulsado;
        e.boton = 0;
        e.x = x;
        e.y = y;
        plataforma::headless::InyectaEvento(e);
        e.tipo = plataforma::TipoEvento::BotonSoltado;
        plataforma::headless::InyectaEvento(e);
        ASSERT_TRUE(Turno());
    }
    void Pulsa(std::initializer_list<int32_t> teclas)
    {
        for (int32_t tecla : teclas) {
            Tecla(tecla, false);
            ASSERT_TRUE(Turno());
        }
    }
    // Turns until the screen shown is of kind T, at most `maximo`.
    template <class T>
    T* Espera(int32_t maximo)
    {
        for (int32_t i = 0; i < maximo; ++i) {
            if (auto* p = dynamic_cast<T*>(Actual())) return p;
            if (!Turno()) return nullptr;
        }
        return dynamic_cast<T*>(Actual());
    }
    void Foto(std::map<std::string, std::vector<uint16_t>>& fotos, const char* nombre)
    {
        EXPECT_TRUE(Turno());
        int w = 0, h = 0;
        fotos[nombre] = Fotograma(w, h);
    }
    // The frame of a saved games' window with the slots' date and time, the clock's, painted over.
    void FotoPartidas(std::map<std::string, std::vector<uint16_t>>& fotos, const char* nombre)
    {
        Foto(fotos, nombre);
        const auto* ventana = dynamic_cast<V_VentanaPartidas*>(VentanaActual());
        ASSERT_TRUE(ventana && ventana->GetLista());
        const GERect& r = ventana->GetLista()->GetRect();
        std::vector<uint16_t>& foto = fotos[nombre];
        ASSERT_EQ(foto.size(), size_t(640) * 480);
        for (int32_t y = std::max(r.y, 0); y < std::min(r.y + r.alto, 480); ++y)
            for (int32_t x = r.x + V_ElementoPartida::X_FECHA; x < std::min(r.x + V_ElementoPartida::X_RANURA, 640);
                 ++x)
                foto[size_t(y) * 640 + size_t(x)] = 0;
    }
    static uint64_t Checksum()
    {
        uint32_t a = 0, b = 0;
        EXPECT_TRUE(GetChecksumMundo(a, b));
        return (uint64_t(a) << 32) | b;
    }

    struct Partida {
        std::map<std::string, std::vector<uint16_t>> fotos;
        uint64_t alGrabar = 0, alCargar = 0, alFinal = 0;
        int32_t tickGrabado = -1, tickFinal = -1, resultado = -1;
        std::array<int32_t, 3> tiempo{-1, -1, -1};
        std::string partida;  // the slot's file, as the game names it
    };
    // The orders that win the demo mission, sent at their ticks through the mission's dispatcher:
    // the spy to the road north of the bridge, the commando up the building's facades onto its
    // roof terrace.
    // A game loaded past the first tick takes the orders after it only.
    void EscribeOrdenes(bool desdeElPrincipio) const
    {
        std::ofstream(tmp / "juego" / "OUTPUT" / "ORDENES.TXT")
            << (desdeElPrincipio ? "1 ORDEN COMANDO V_TREPA_PARED 2 1935 1750\n" : "")
            << "100 ORDEN ESPIA V_VETE_A_PUNTO 1530 860\n"
               "600 ORDEN COMANDO V_MUEVETE_POR_PARED 2 1932 1755 150\n"
               "800 ORDEN COMANDO V_MUEVETE_POR_PARED 3 1790 1782 200\n"
               "1100 ORDEN COMANDO V_SAL_DE_FACHADA 3 1790 1782 300\n";
    }
    static constexpr const char* kLinea = "-Headless -NoLimitedFps -PruebaOrdenes OUTPUT\\ORDENES.TXT";

    // From a fresh start: a new profile, its missions, the demo mission for 30 ticks, saved into
    // the first slot from the in-game menu, left; the new profile again, its load window and the
    // slot loaded; played to the end through its end windows, back to the missions window.
    Partida Juega()
    {
        Partida p;
        EscribeOrdenes(true);
        EXPECT_EQ(Arranca(kLinea), 0);
        PasaVideos();
        // The single-player button has the main menu's focus.
        Pulsa({plataforma::vk::RETURN});
        auto* jugadores = dynamic_cast<V_MenuJugadores*>(VentanaFrontal(PantallaFrontal::VENTANA_JUGADORES));
        EXPECT_EQ(VentanaActual(), jugadores);
        if (!jugadores) return p;
        Clic(jugadores->GetBoton(V_MenuJugadores::NUEVO));
        Foto(p.fotos, "perfil");
        // Enter ends the new name's edit, and again chooses the profile.
        Pulsa({plataforma::vk::RETURN, plataforma::vk::RETURN});
        EXPECT_EQ(VentanaActual(), VentanaFrontal(PantallaFrontal::VENTANA_MISIONES));
        EXPECT_NE(g_SesionJugador ? g_SesionJugador->GetPerfil() : -1, 0);
        Foto(p.fotos, "misiones");
        Pulsa({plataforma::vk::RETURN});
        EXPECT_NE(Espera<PantallaMision>(20), nullptr);
        for (int32_t i = 0; i < 30; ++i) EXPECT_TRUE(Turno());
        Foto(p.fotos, "mision");
        if (!g_Mision) return p;

        Pulsa({plataforma::vk::ESCAPE});
        EXPECT_NE(Espera<PantallaMenuJuego>(5), nullptr);
        Foto(p.fotos, "menu_juego");
        auto* menu = dynamic_cast<V_MenuJuego*>(VentanaActual());
        EXPECT_NE(menu, nullptr);
        if (!menu) return p;
        Clic(menu->GetBoton(V_MenuJuego::GRABAR));
        auto* grabar = dynamic_cast<V_VentanaGrabar*>(VentanaActual());
        EXPECT_NE(grabar, nullptr);
        Foto(p.fotos, "grabar");
        // Enter opens the selected slot's name, typed in place; Enter again saves into it.
        Pulsa({plataforma::vk::RETURN});
        for (char c : std::string("PUENTE")) {
            plataforma::EventoPlataforma e;
            e.tipo = plataforma::TipoEvento::Caracter;
            e.caracter = uint8_t(c);
            plataforma::headless::InyectaEvento(e);
            EXPECT_TRUE(Turno());
        }
        Pulsa({plataforma::vk::RETURN});
        EXPECT_TRUE(Turno());
        const V_ElementoPartida* fila = grabar ? grabar->GetSeleccionada() : nullptr;
        EXPECT_TRUE(fila && fila->IsUsada() && !fila->GetFecha().empty() && !fila->GetHora().empty());
        EXPECT_EQ(fila ? fila->GetNombre() : "", "PUENTE");
        char nombre[64] = {};
        if (fila && g_SesionJugador) g_SesionJugador->GetNombrePartidaSlot(fila->GetRanura(), nombre, sizeof nombre);
        p.partida = nombre;
        p.tickGrabado = g_Mision ? g_Mision->GetTicksMision() : -1;
        p.alGrabar = Checksum();
        FotoPartidas(p.fotos, "grabada");
        Pulsa({plataforma::vk::ESCAPE});
        Clic(menu->GetBoton(V_MenuJuego::SALIR));
        EXPECT_NE(Espera<PantallaMenuPrincipal>(5), nullptr);
        EXPECT_EQ(VentanaActual(), VentanaFrontal(PantallaFrontal::VENTANA_MENU));

        // Back to the new profile (the second row), its missions and the load window.
        Pulsa({plataforma::vk::DOWN, plataforma::vk::RETURN, plataforma::vk::DOWN, plataforma::vk::RETURN});
        auto* misiones = dynamic_cast<V_MenuMisiones*>(VentanaActual());
        EXPECT_EQ(misiones, VentanaFrontal(PantallaFrontal::VENTANA_MISIONES));
        if (!misiones) return p;
        Clic(misiones->GetBoton(V_MenuMisiones::PARTIDAS));
        EXPECT_EQ(VentanaActual(), VentanaFrontal(PantallaFrontal::VENTANA_CARGAR));
        FotoPartidas(p.fotos, "cargar");
        Pulsa({plataforma::vk::RETURN});
        EXPECT_NE(Espera<PantallaMision>(20), nullptr);
        EXPECT_EQ(g_Mision ? g_Mision->GetTicksMision() : -1, p.tickGrabado);
        p.alCargar = Checksum();

        const PantallaFinMision* fin = Espera<PantallaFinMision>(1500);
        EXPECT_NE(fin, nullptr);
        p.resultado = fin ? fin->GetResultado() : -1;
        p.tickFinal = g_Mision ? g_Mision->GetTicksMision() : -1;
        p.alFinal = Checksum();
        Foto(p.fotos, "fin");
        for (const char* nombre : {"coleccion", "puntuacion"}) {
            Pulsa({plataforma::vk::RETURN});
            Foto(p.fotos, nombre);
        }
        // The night mission follows the demo mission; the player leaves it from its in-game menu.
        Pulsa({plataforma::vk::RETURN});
        EXPECT_NE(Espera<PantallaMision>(20), nullptr);
        Pulsa({plataforma::vk::ESCAPE});
        menu = dynamic_cast<V_MenuJuego*>(VentanaActual());
        EXPECT_NE(menu, nullptr);
        if (!menu) return p;
        Clic(menu->GetBoton(V_MenuJuego::SALIR));
        EXPECT_NE(Espera<PantallaMenuPrincipal>(5), nullptr);
        Pulsa({plataforma::vk::DOWN, plataforma::vk::RETURN, plataforma::vk::DOWN, plataforma::vk::RETURN});
        EXPECT_EQ(VentanaActual(), VentanaFrontal(PantallaFrontal::VENTANA_MISIONES));
        Foto(p.fotos, "misiones_despues");
        ProgresoCampana* perfil =
            g_Perfiles && g_SesionJugador ? g_Perfiles->BuscaProgreso(g_SesionJugador->GetPerfil()) : nullptr;
        const ResultadoMision* demo = perfil ? perfil->BuscaMision("DEMO", "DEMO") : nullptr;
        EXPECT_NE(demo, nullptr);
        if (demo) p.tiempo = demo->mejorTiempo[0];
        return p;
    }
};

// Twice from a fresh copy of the demo data: the frames of every window equal stored references
// and both runs are alike; the game loaded from the front end is the game saved; the mission won
// records its time in the new profile. The saved game loaded in a fresh program by the developer
// option, with the orders after it, is the same game, and the mission is won on the same tick with
// the same world: nothing the front end and the first mission drew decides what the loaded game
// draws, by which its animators advance.
TEST_F(ProgramaPartidaTest, APlayerStartsSavesLoadsAndEndsTheDemoMissionFromTheMenus)
{
    const Partida p = Juega();
    for (const auto& [nombre, foto] : p.fotos)
        EXPECT_TRUE(referencia::Compara(foto.data(), 640, 480, "Main", "partida_" + nombre + ".bmp")) << nombre;
    EXPECT_NE(p.alGrabar, 0u);
    EXPECT_EQ(p.alCargar, p.alGrabar);
    EXPECT_GT(p.tickFinal, p.tickGrabado);
    EXPECT_EQ(p.resultado, 3);  // won
    // The mission's time at its 25 ticks a second.
    EXPECT_EQ(p.tiempo, (std::array<int32_t, 3>{0, p.tickFinal / 25 / 60, p.tickFinal / 25 % 60}));
    ASSERT_FALSE(p.partida.empty());
    std::string fichero = p.partida;
    std::replace(fichero.begin(), fichero.end(), '\\', '/');
    const std::filesystem::path partida = tmp / "partida.sav";
    std::filesystem::copy_file(tmp / "juego" / fichero, partida);

    Termina(false);
    const Partida q = Juega();
    EXPECT_EQ(q.fotos, p.fotos);
    EXPECT_EQ(q.alGrabar, p.alGrabar);
    EXPECT_EQ(q.tickFinal, p.tickFinal);
    EXPECT_EQ(q.alFinal, p.alFinal);

    Termina(false);
    std::filesystem::copy_file(partida, tmp / "juego" / "OUTPUT" / "CARGADA.SAV");
    EscribeOrdenes(false);
    ASSERT_EQ(Arranca("-Headless -NoLimitedFps -PruebaOrdenes OUTPUT\\ORDENES.TXT -PruebaCarga OUTPUT\\CARGADA.SAV"),
              0);
    ASSERT_NE(Espera<PantallaMision>(20), nullptr);
    EXPECT_EQ(g_Mision ? g_Mision->GetTicksMision() : -1, p.tickGrabado);
    EXPECT_EQ(Checksum(), p.alGrabar);
    const PantallaFinMision* fin = Espera<PantallaFinMision>(1500);
    ASSERT_NE(fin, nullptr);
    EXPECT_EQ(g_Mision ? g_Mision->GetTicksMision() : -1, p.tickFinal);
    EXPECT_EQ(fin->GetResultado(), p.resultado);
    EXPECT_EQ(Checksum(), p.alFinal);
}

// The in-game menu's options button, in a mission reached from the main menu: the in-game set of
// the options windows (no key configuration there), a volume lowered in its sound options and
// applied at once, back through the options window to the in-game menu, and the mission goes on
// from the tick it stood at.
TEST_F(ProgramaPartidaTest, TheInGameMenuOpensTheOptionsAndComesBackToTheMission)
{
    EscribeOrdenes(true);
    ASSERT_EQ(Arranca(kLinea), 0);
    PasaVideos();
    Pulsa({plataforma::vk::RETURN});
    auto* jugadores = dynamic_cast<V_MenuJugadores*>(VentanaFrontal(PantallaFrontal::VENTANA_JUGADORES));
    ASSERT_NE(jugadores, nullptr);
    Clic(jugadores->GetBoton(V_MenuJugadores::NUEVO));
    Pulsa({plataforma::vk::RETURN, plataforma::vk::RETURN, plataforma::vk::RETURN});
    ASSERT_NE(Espera<PantallaMision>(20), nullptr);
    for (int32_t i = 0; i < 10; ++i) ASSERT_TRUE(Turno());
    ASSERT_TRUE(g_Mision && g_Configuracion);
    const int32_t tick = g_Mision->GetTicksMision();

    Pulsa({plataforma::vk::ESCAPE});
    ASSERT_NE(Espera<PantallaMenuJuego>(5), nullptr);
    auto* menu = dynamic_cast<V_MenuJuego*>(VentanaActual());
    ASSERT_NE(menu, nullptr);
    Clic(menu->GetBoton(V_MenuJuego::OPCIONES));
    auto* opciones = dynamic_cast<V_VentanaOpciones*>(VentanaActual());
    ASSERT_NE(opciones, nullptr);
    EXPECT_EQ(opciones, MenuJuego()->GetVentana(PantallaEnJuego::VENTANA_OPCIONES));
    EXPECT_EQ(opciones->GetTipoDueno(), V_VentanaMenu::DUENO_MENU_JUEGO);
    EXPECT_EQ(opciones->GetBoton(V_VentanaOpciones::CONTROLES), nullptr);
    EXPECT_EQ(opciones->GetElementos().size(), 2u);
    Clic(opciones->GetBoton(V_VentanaOpciones::SONIDO));
    auto* sonido = dynamic_cast<V_VentanaOpcionesSonido*>(VentanaActual());
    ASSERT_NE(sonido, nullptr);
    EXPECT_EQ(sonido, MenuJuego()->GetVentana(PantallaEnJuego::VENTANA_OPCIONES_SONIDO));
    // A click left of the thumb takes a fifth of the range off.
    const int32_t antes = V_VentanaOpcionesSonido::ValorDeVolumen(g_Configuracion->volEfectosJuego);
    ASSERT_GE(antes, 20);
    const GERect efectos = sonido->GetBarra(V_VentanaOpcionesSonido::EFECTOS)->GetRect();
    ClicEn(efectos.x + 1, efectos.y + efectos.alto / 2);
    EXPECT_EQ(sonido->GetBarra(V_VentanaOpcionesSonido::EFECTOS)->GetValor(), antes - 20);
    EXPECT_FLOAT_EQ(g_Configuracion->volEfectosJuego, float(antes - 20) * 0.01f);
    const GestorSndFis* sonidos = g_Mundo ? g_Mundo->Gestores().GetGestorSndFis().get() : nullptr;
    ASSERT_NE(sonidos, nullptr);
    EXPECT_FLOAT_EQ(sonidos->GetVolumenMaestro(), float(antes - 20) * 0.01f);
    EXPECT_EQ(g_Mision->GetTicksMision(), tick);

    Pulsa({plataforma::vk::ESCAPE});
    EXPECT_EQ(VentanaActual(), opciones);
    Pulsa({plataforma::vk::ESCAPE});
    EXPECT_EQ(VentanaActual(), menu);
    Pulsa({plataforma::vk::ESCAPE});
    ASSERT_NE(Espera<PantallaMision>(5), nullptr);
    for (int32_t i = 0; i < 5; ++i) ASSERT_TRUE(Turno());
    EXPECT_GT(g_Mision->GetTicksMision(), tick);
    EXPECT_FLOAT_EQ(g_Configuracion->volEfectosJuego, float(antes - 20) * 0.01f);
}

}  // namespace
