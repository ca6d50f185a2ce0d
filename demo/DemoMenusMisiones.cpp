// The pictures of the front end's profile and missions windows, drawn by code, each library with
// its background of 640 x 480:
// - "DATA\MENUS\PLAYERS.GRL": "PLAYERS" (a dark green panel with the list's box) and the buttons
//   "accept", "delete", "new" and "edit", each a band with a mark of its own;
// - "DATA\MENUS\MISSIONS.GRL": "BackGround" (the panel with the mission list's box, the scroll
//   bar's track and arrows, the code box and the score area), the buttons' lit images "Start2",
//   "Savedgames2" and "Condec", the plain pictures "Start", "Savedgames", "Missions" and "Keyed",
//   the difficulty buttons "BotonFacil", "BotonNormal", "BotonDificil" with their lit forms
//   ("...2"), the scroll bar's thumb "BotonV", the developer list's slider thumb "BotonBarra" and
//   the ranks' insignia "UniRango1" to "UniRango10", one stripe a rank;
// - "DATA\MENUS\LOADSAVE.GRL": "LOADSAVE" (the panel with the slot list's box) and the buttons
//   "start" and "QuickLoad";
// - "DATA\MENUS\CONDEC.GRL": "Fondo" (ten frames) and the medal "Condec";
// - "DATA\MENUS\INGAME.GRL": "INGAME" (the panel with a band for each button) and the buttons
//   "exit", "ql", "qs", "restart", "load", "save" and "options";
// - "DATA\MENUS\save_game.GRL": "savegame" (the same panel) and the button "save".
#include "DemoMenus.h"
#include "EscritorDemo.h"

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum Color : uint8_t { TRANSPARENTE = 0, FONDO = 1, MARCO = 2, PANEL = 3, CAJA = 4, BOTON = 5, LUZ = 6, MARCA = 7 };

demo::PaletaGRL PaletaMisiones()
{
    return demo::PaletaMenus("MISIONES", {{0, 0, 0},
                                          {16, 36, 24},
                                          {110, 160, 120},
                                          {30, 64, 40},
                                          {8, 20, 12},
                                          {70, 120, 80},
                                          {190, 230, 170},
                                          {240, 200, 70}});
}

demo::ImagenGRL Panel(const char* nombre) { return demo::PanelMenus(nombre, {FONDO, MARCO, PANEL}, 10, 30, 10, 10); }

// A box framed in the panel's colour of the frame.
void Caja(demo::ImagenGRL& i, int32_t x, int32_t y, int32_t ancho, int32_t alto)
{
    demo::PintaRect(i, x - 2, y - 2, x + ancho + 2, y + alto + 2, MARCO);
    demo::PintaRect(i, x, y, x + ancho, y + alto, CAJA);
}

// A button: a band with a mark whose place tells the buttons apart in a frame.
demo::ImagenGRL Boton(const char* nombre, int32_t ancho, int32_t alto, uint8_t color, int32_t marca)
{
    demo::ImagenGRL i = demo::ImagenLisa(nombre, ancho, alto, color);
    const int32_t x = 4 + (marca * 12) % (ancho > 16 ? ancho - 12 : 1);
    demo::PintaRect(i, x, alto / 3, x + 8, alto - alto / 3, MARCA);
    return i;
}

// A rank's insignia: one stripe for each rank.
demo::ImagenGRL Insignia(int32_t rango)
{
    demo::ImagenGRL i = demo::ImagenLisa("UniRango" + std::to_string(rango), 42, 24, BOTON);
    for (int32_t k = 0; k < rango; ++k) demo::PintaRect(i, 2 + 4 * k, 4, 4 + 4 * k, 20, MARCA);
    return i;
}

demo::ImagenGRL FondoJugadores()
{
    demo::ImagenGRL i = Panel("PLAYERS");
    Caja(i, 173, 106, 292, 241);
    return i;
}

demo::ImagenGRL FondoMisiones()
{
    demo::ImagenGRL i = Panel("BackGround");
    Caja(i, 20, 92, 560, 210);
    Caja(i, 592, 91, 18, 203);
    demo::PintaRect(i, 592, 91, 610, 109, BOTON);
    demo::PintaRect(i, 592, 276, 610, 294, BOTON);
    Caja(i, 471, 330, 100, 20);
    Caja(i, 432, 407, 184, 48);
    return i;
}

std::vector<demo::ImagenGRL> ImagenesMisiones()
{
    std::vector<demo::ImagenGRL> imagenes = {FondoMisiones(),
                                             Boton("Start2", 152, 32, LUZ, 0),
                                             Boton("Savedgames2", 150, 28, LUZ, 1),
                                             Boton("Condec", 120, 24, LUZ, 2),
                                             Boton("Start", 152, 32, BOTON, 0),
                                             Boton("Savedgames", 150, 28, BOTON, 1),
                                             Boton("Missions", 210, 36, BOTON, 4),
                                             Boton("Keyed", 150, 28, BOTON, 5),
                                             Boton("BotonFacil", 140, 22, BOTON, 6),
                                             Boton("BotonFacil2", 140, 22, LUZ, 6),
                                             Boton("BotonNormal", 140, 22, BOTON, 7),
                                             Boton("BotonNormal2", 140, 22, LUZ, 7),
                                             Boton("BotonDificil", 140, 22, BOTON, 8),
                                             Boton("BotonDificil2", 140, 22, LUZ, 8),
                                             demo::ImagenLisa("BotonV", 18, 23, MARCA),
                                             demo::ImagenLisa("BotonBarra", 20, 30, MARCA)};
    for (int32_t rango = 1; rango <= 10; ++rango) imagenes.push_back(Insignia(rango));
    return imagenes;
}

// The saved games' windows: the slot list's box, at its window's x.
demo::ImagenGRL FondoPartidas(const char* nombre, int32_t x)
{
    demo::ImagenGRL i = Panel(nombre);
    Caja(i, x, 109, 553, 237);
    return i;
}

// The decorations: ten frames in two rows of five.
demo::ImagenGRL FondoCondecoraciones()
{
    demo::ImagenGRL i = Panel("Fondo");
    for (int32_t fila = 0; fila < 2; ++fila)
        for (int32_t columna = 0; columna < 5; ++columna) Caja(i, 47 + 114 * columna, 74 + 193 * fila, 88, 180);
    return i;
}

// The in-game menu: a band behind each of its seven buttons.
demo::ImagenGRL FondoJuego()
{
    demo::ImagenGRL i = Panel("INGAME");
    for (int32_t y : {119, 160, 199, 239, 279, 319, 399}) demo::PintaRect(i, 173, y, 467, y + 30, BOTON);
    return i;
}

int EscribeMenusMisiones(const fs::path& instalacion)
{
    return demo::EscribeLibreriasMenus(
        instalacion,
        {
            {"PLAYERS.GRL",
             {FondoJugadores(), Boton("accept", 172, 28, LUZ, 0), Boton("delete", 120, 24, LUZ, 1),
              Boton("new", 120, 24, LUZ, 2), Boton("edit", 120, 24, LUZ, 3)}},
            {"MISSIONS.GRL", ImagenesMisiones()},
            {"LOADSAVE.GRL",
             {FondoPartidas("LOADSAVE", 43), Boton("start", 172, 28, LUZ, 0), Boton("QuickLoad", 150, 26, LUZ, 1)}},
            {"save_game.GRL", {FondoPartidas("savegame", 61), Boton("save", 172, 28, LUZ, 2)}},
            {"CONDEC.GRL", {FondoCondecoraciones(), Boton("Condec", 60, 60, MARCA, 3)}},
            {"INGAME.GRL",
             {FondoJuego(), Boton("exit", 294, 30, LUZ, 0), Boton("ql", 294, 30, LUZ, 1), Boton("qs", 294, 30, LUZ, 2),
              Boton("restart", 294, 30, LUZ, 3), Boton("load", 294, 30, LUZ, 4), Boton("save", 294, 30, LUZ, 5),
              Boton("options", 294, 30, LUZ, 6)}},
        },
        PaletaMisiones());
}

const demo::RegistroEscritorDemo kRegistroMenusMisiones(
    "PLAYERS.GRL, MISSIONS.GRL, LOADSAVE.GRL, save_game.GRL, CONDEC.GRL, INGAME.GRL: the menus' pictures", 135,
    &EscribeMenusMisiones);

}  // namespace
