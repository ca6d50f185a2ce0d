// The menu screens: the front end (kind 3, in its own file) and the in-game menus (kinds 4 and 5).
//
// The single-player in-game menu (kind 4) shows its main window, the load window and the save
// window, one at a time as the root of its window manager, over its library's background at the
// design corner (black around and without one). Its windows reach it through `PantallaEnJuego`
// and `PantallaPartidas`. The network in-game menu (kind 5) has no windows yet: its main window
// is not built.
#pragma once

#include <array>
#include <memory>

#include "Main/Pantallas/PantallaMenuPrincipal.h"
#include "Main/Pantallas/PantallaVentanas.h"
#include "frontend/Menus/V_MenuJuego.h"
#include "frontend/Menus/V_VentanasPartidas.h"

class GELibreriaGrafica;

class PantallaMenuJuego : public PantallaVentanas,
                          public PantallaMenu,
                          public PantallaEnJuego,
                          public PantallaPartidas {
public:
    static constexpr int32_t CONTEXTO = 5;
    static constexpr int32_t NUM_VENTANAS = 3;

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
    // The options window is not built for this screen: asking for it says so and keeps the window.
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

protected:
    PantallaMenuJuego(GestorAplicacion& app, int32_t tipo);
    int32_t CreaPartes() override;

private:
    void SetVentana(V_VentanaMenu* ventana);
    void QuitaVentana(bool retira);

    V_VentanaMenu* actual = nullptr;  // one of the screen's windows
    std::array<std::unique_ptr<V_VentanaMenu>, NUM_VENTANAS> ventanas;
    std::unique_ptr<GELibreriaGrafica> libreria;
    GEImagen* imagenFondo = nullptr;  // the library's
};

class PantallaMenuJuegoRed : public PantallaMenuJuego {
public:
    explicit PantallaMenuJuegoRed(GestorAplicacion& app) : PantallaMenuJuego(app, PANTALLA_MENU_JUEGO_RED) {}
};
