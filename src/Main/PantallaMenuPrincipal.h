// The front end (screen kind 3): the logo videos, the main menu and the other front-end windows,
// one of them at a time as the root of the screen's window manager, over an animated picture set
// or a grey background. Entering it starts the menu music when the options' music is on; leaving
// it, or a rolling demo starting from it, stops the music.
//
// The front-end windows come with the menus. Until they do, the screen shows one window in every
// window's place: the main menu's version line.
#pragma once

#include <memory>

#include "Main/MusicaMenu.h"
#include "Main/PantallaComun.h"
#include "utils/GestorVentanas.h"

class GEImagenesRLC;
class VentanaVersion;

class PantallaMenuPrincipal : public PantallaComun {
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
    uint8_t ProcesaEvento(const EventoInput& evento) override;
    void SaleRaton() override;
    void PierdeCaptura() override;
    void Entra() override;
    void Sale() override;
    void AbreEscritorioTutorial() override { abreEscritorio_ = 1; }
    void AbreOpcionesJuego() override { abreOpciones_ = 1; }
    void AbreMisiones() override { abreMisiones_ = 1; }
    void PreparaReproduccion() override { musicaMenu_.Para(); }
    void SetMusica(uint8_t activa) override;
    int32_t GetCursor() override;

    // Which window the next visit opens at.
    enum Apertura { LOGOS, ESCRITORIO_TUTORIAL, OPCIONES_JUEGO, MISIONES, MENU };
    Apertura GetAperturaVisita() const { return apertura_; }
    GestorVentanas& GetGestorVentanas() { return gestor_; }
    V_Ventana* GetVentanaActual() const { return actual_; }
    int32_t GetModoFondo() const { return modoFondo_; }
    bool HayImagenes() const { return imagenes_ != nullptr; }
    // The menu music's handle, 0 when none plays.
    uint32_t GetMusica() const { return musicaMenu_.GetManejador(); }
    // While the music plays.
    void SetVolumenMusica(float volumen) { musicaMenu_.SetVolumen(volumen); }
    // Starts the menu music when MUSICAJUEGO is on and none plays, stops it when off; nothing
    // while the screen's music is disabled.
    void ActualizaMusica();

protected:
    int32_t CreaPartes() override;

private:
    void GetModoVideo(int32_t& ancho, int32_t& alto) const;
    // Closes the current window: no window and no root.
    void QuitaVentana();

    GestorVentanas gestor_;
    V_Ventana* actual_ = nullptr;  // one of the screen's windows, not owned separately
    std::unique_ptr<VentanaVersion> menu_;
    std::unique_ptr<GEImagenesRLC> imagenes_;
    int32_t modoFondo_ = FONDO_ANIMADO;
    uint8_t abreEscritorio_ = 0, abreOpciones_ = 0, abreMisiones_ = 0, abreLogos_ = 0;
    uint8_t musica_ = 1;  // music enabled
    MusicaMenu musicaMenu_;
    Apertura apertura_ = MENU;
};
