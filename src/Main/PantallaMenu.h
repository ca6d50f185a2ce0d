// The menu screens: the front end (kind 3) and the in-game menus (kinds 4 and 5). Their windows
// arrive with the menus subsystem; until then they keep what the application tells them.
#pragma once

#include "Main/PantallaComun.h"

class PantallaMenuPrincipal : public PantallaComun {
public:
    explicit PantallaMenuPrincipal(GestorAplicacion& app) : PantallaComun(app, PANTALLA_MENU_PRINCIPAL, true) {}
    void Entra() override;
    void AbreEscritorioTutorial() override { abreEscritorio_ = 1; }
    void AbreOpcionesJuego() override { abreOpciones_ = 1; }
    void AbreMisiones() override { abreMisiones_ = 1; }
    void SetMusica(uint8_t activa) override { musica_ = activa; }

    // Which window the next visit opens at.
    enum Apertura { LOGOS, ESCRITORIO_TUTORIAL, OPCIONES_JUEGO, MISIONES, MENU };
    Apertura GetAperturaVisita() const { return apertura_; }

protected:
    int32_t CreaPartes() override;

private:
    uint8_t abreEscritorio_ = 0, abreOpciones_ = 0, abreMisiones_ = 0, abreLogos_ = 0;
    uint8_t musica_ = 1;
    Apertura apertura_ = MENU;
};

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
