// The menu screens: the front end (kind 3, in its own file) and the in-game menus (kinds 4 and 5).
// The in-game menus' windows arrive with the menus subsystem.
#pragma once

#include "Main/Pantallas/PantallaComun.h"
#include "Main/Pantallas/PantallaMenuPrincipal.h"

class PantallaMenuJuego : public PantallaComun {
public:
    explicit PantallaMenuJuego(GestorAplicacion& app) : PantallaComun(app, PANTALLA_MENU_JUEGO, true) {}

protected:
    PantallaMenuJuego(GestorAplicacion& app, int32_t tipo) : PantallaComun(app, tipo, true) {}
};

class PantallaMenuJuegoRed : public PantallaMenuJuego {
public:
    explicit PantallaMenuJuegoRed(GestorAplicacion& app) : PantallaMenuJuego(app, PANTALLA_MENU_JUEGO_RED) {}
};
