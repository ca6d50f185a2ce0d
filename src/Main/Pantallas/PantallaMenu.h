// The menu screens: the front end (kind 3, in its own file) and the in-game menus (kinds 4 and 5).
//
// The single-player in-game menu (kind 4) shows its main window, the load window, the save window
// and its own set of the options windows, one at a time as the root of its window manager, over
// its library's background at the design corner (black around and without one), with the menu
// music over the frozen mission while the options' music is on. Its windows reach it through
// `PantallaEnJuego`, `PantallaPartidas` and `PantallaOpciones`. When the video options were left
// with another mode, the display takes the options' mode as the menu closes. The network in-game
// menu (kind 5) has its own main window and the options windows; its leave, restart and quick
// load go through the application's network game.
#pragma once

#include <array>
#include <memory>

#include "Main/Pantallas/MusicaMenu.h"
#include "Main/Pantallas/PantallaMenuPrincipal.h"
#include "Main/Pantallas/PantallaVentanas.h"
#include "frontend/Menus/PantallaOpciones.h"
#include "frontend/Menus/V_MenuJuego.h"
#include "frontend/Menus/V_VentanaMenuJuegoRed.h"
#include "frontend/Menus/V_VentanasPartidas.h"

class GELibreriaGrafica;

class PantallaMenuJuego : public PantallaVentanas,
                          public PantallaOpciones,
                          public PantallaEnJuego,
                          public PantallaPartidas {
public:
    static constexpr int32_t CONTEXTO = 5;
    static constexpr int32_t NUM_VENTANAS = 7;

    explicit PantallaMenuJuego(GestorAplicacion& app);
    ~PantallaMenuJuego() override;

    void Libera() override;
    void Actualiza() override;
    void Pinta(GELienzo& lienzo) override;
    void Entra() override;
    void Sale() override;

    // One of the screen's windows (`PantallaEnJuego::VentanaJuego`); null for those not built.
    V_VentanaMenu* GetVentana(int32_t cual) const;
    V_VentanaMenu* GetVentanaActual() const { return actual; }

    // ---- What the windows ask ----
    void GetModoVideo(int32_t& ancho, int32_t& alto) const override;
    void ReiniciaRaton() override;
    void CargaLibreria(const char* fichero, const char* nombre) override;
    GEImagen* GetGraficoLibreria(const char* nombre) const override;
    void MuestraVentana(int32_t cual) override;
    void SetCursorVisible(bool visible) override;
    void VuelveAlJuego() override;
    void SalDeLaPartida() override;
    bool CargaRapida() override;
    void ReiniciaMision() override;
    bool IsSegundoPackPresente() const override;
    GEFuente* GetFuentePartidas() const override;
    bool CargaPartidaSlot(int32_t slot) override;
    void VuelveDePartidas() override { MuestraVentana(VENTANA_MENU); }

    // ---- What the options windows ask (PantallaOpciones) ----
    // The entry window is the in-game menu.
    void MuestraVentanaOpciones(int32_t cual) override;
    GEFuente* GetFuente(int32_t cual) const override { return GetFuenteMenu(cual); }
    void SetVolumenMusica(float volumen) override { musicaMenu.SetVolumen(volumen); }
    void ActualizaMusica() override;
    void CambiaModoVideo(int32_t ancho, int32_t alto) override;
    void MarcaModoVideoCambiado() override { modoVideoCambiado = 1; }
    PantallaFrontal* GetFrontal() override { return nullptr; }
    // The menu music's handle, 0 when none plays.
    uint32_t GetMusica() const { return musicaMenu.GetManejador(); }
    bool IsModoVideoCambiado() const { return modoVideoCambiado != 0; }

protected:
    PantallaMenuJuego(GestorAplicacion& app, int32_t tipo);
    int32_t CreaPartes() override;
    // The network menu's side of the screen; none for the single-player menu.
    virtual PantallaEnJuegoRed* GetEnJuegoRed() { return nullptr; }
    void ParaMusicaMenu() { musicaMenu.Para(); }
    // The library freed, the window retired, no root window.
    void CierraMenu();

private:
    void SetVentana(V_VentanaMenu* ventana);
    void QuitaVentana(bool retira);

    V_VentanaMenu* actual = nullptr;  // one of the screen's windows
    std::array<std::unique_ptr<V_VentanaMenu>, NUM_VENTANAS> ventanas;
    std::unique_ptr<GELibreriaGrafica> libreria;
    GEImagen* imagenFondo = nullptr;  // the library's
    MusicaMenu musicaMenu;
    uint8_t modoVideoCambiado = 0;
};

class PantallaMenuJuegoRed : public PantallaMenuJuego, public PantallaEnJuegoRed {
public:
    explicit PantallaMenuJuegoRed(GestorAplicacion& app) : PantallaMenuJuego(app, PANTALLA_MENU_JUEGO_RED) {}

    // The game goes on behind the menu: each update ends with the network game's turn, so that the
    // other players are not kept waiting and the requests raised here are sent.
    void Actualiza() override;

    // Without the application's network game the requests cannot be made: the diagnostic output
    // says so.
    void Sal() override;
    void GrabaRapidaRed() override;
    void CargaRapidaRed() override;
    void PideCargaRed() override;

protected:
    PantallaEnJuegoRed* GetEnJuegoRed() override { return this; }
};
