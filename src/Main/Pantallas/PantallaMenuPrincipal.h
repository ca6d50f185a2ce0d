// The front end (screen kind 3): the logo videos, the main menu and the other front-end windows,
// one of them at a time as the root of the screen's window manager, over an animated picture set
// or a grey background. Entering it starts the menu music when the options' music is on; leaving
// it, or a rolling demo starting from it, stops the music.
//
// The front-end windows come with the menus. Until they do, the screen shows one window in every
// window's place: the main menu's version line.
#pragma once

#include <memory>

#include "Main/Pantallas/MusicaMenu.h"
#include "Main/Pantallas/PantallaVentanas.h"
#include "utils/GestorVentanas.h"

class GEImagenesRLC;
class VentanaVersion;

class PantallaMenuPrincipal : public PantallaVentanas {
public:
    // The screen routes its events into its window tree with this context.
    static constexpr int32_t CONTEXTO = 5;
    // Background modes: the picture set (or grey), a picture of a library, nothing.
    enum ModoFondo : int32_t { FONDO_ANIMADO = 0, FONDO_IMAGEN = 1, FONDO_NINGUNO = 2 };

    explicit PantallaMenuPrincipal(GestorAplicacion& app);
    ~PantallaMenuPrincipal() override;

    void Libera() override;
    void Actualiza() override;
    void Pinta(GELienzo& lienzo) override;
    void Entra() override;
    void Sale() override;
    void AbreEscritorioTutorial() override { abreEscritorio = 1; }
    void AbreOpcionesJuego() override { abreOpciones = 1; }
    void AbreMisiones() override { abreMisiones = 1; }
    void PreparaReproduccion() override { musicaMenu.Para(); }
    void SetMusica(uint8_t activa) override;

    // Which window the next visit opens at.
    enum Apertura { LOGOS, ESCRITORIO_TUTORIAL, OPCIONES_JUEGO, MISIONES, MENU };
    Apertura GetAperturaVisita() const { return apertura; }
    V_Ventana* GetVentanaActual() const { return actual; }
    int32_t GetModoFondo() const { return modoFondo; }
    bool IsConImagenes() const { return imagenes != nullptr; }
    // The menu music's handle, 0 when none plays.
    uint32_t GetMusica() const { return musicaMenu.GetManejador(); }
    // While the music plays.
    void SetVolumenMusica(float volumen) { musicaMenu.SetVolumen(volumen); }
    // Starts the menu music when MUSICAJUEGO is on and none plays, stops it when off; nothing
    // while the screen's music is disabled.
    void ActualizaMusica();

protected:
    int32_t CreaPartes() override;

private:
    void GetModoVideo(int32_t& ancho, int32_t& alto) const;
    // Closes the current window: no window and no root.
    void QuitaVentana();

    V_Ventana* actual = nullptr;  // one of the screen's windows, not owned separately
    std::unique_ptr<VentanaVersion> menu;
    std::unique_ptr<GEImagenesRLC> imagenes;
    int32_t modoFondo = FONDO_ANIMADO;
    uint8_t abreEscritorio = 0, abreOpciones = 0, abreMisiones = 0, abreLogos = 0;
    uint8_t musica = 1;  // music enabled
    MusicaMenu musicaMenu;
    Apertura apertura = MENU;
};
