// The front end (screen kind 3): the logo videos, the main menu and the other front-end windows,
// each made once when the screen is built, one of them at a time as the root of the screen's
// window manager, over an animated picture set or grey (background mode 0), a picture of a
// library (1), or nothing (2, while the logo videos play). Entering it starts the menu music when
// the options' music is on; leaving it, or a rolling demo starting from it, stops the music.
//
// The windows reach the screen through `PantallaFrontal`. A window the screen lacks (one that could
// not be made) is asked for in vain: the diagnostic output says so and nothing changes.
#pragma once

#include <array>
#include <memory>

#include "Main/Pantallas/MusicaMenu.h"
#include "Main/Pantallas/PantallaVentanas.h"
#include "frontend/Menus/PantallaFrontal.h"
#include "frontend/Menus/V_VentanasPartidas.h"
#include "utils/GestorVentanas.h"

class GEImagen;
class GEImagenesRLC;
class GELibreriaGrafica;
class V_VentanaMenu;

class PantallaMenuPrincipal : public PantallaVentanas, public PantallaFrontal, public PantallaPartidas {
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
    void PideEscritorio() override { AbreEscritorioTutorial(); }
    void PideListaTutoriales() override { abreTutoriales = 1; }
    void AbreOpcionesJuego() override { abreOpciones = 1; }
    void AbreMisiones() override { abreMisiones = 1; }
    void AbrePartidaNoCargada() override { abrePartidaNoCargada = 1; }
    void PreparaReproduccion() override { musicaMenu.Para(); }
    void SetMusica(uint8_t activa) override;

    // Which window the next visit opens at.
    enum Apertura { LOGOS, ESCRITORIO_TUTORIAL, OPCIONES_JUEGO, MISIONES, MENU, PARTIDA_NO_CARGADA, TUTORIALES };
    Apertura GetAperturaVisita() const { return apertura; }
    V_VentanaMenu* GetVentanaActual() const { return actual; }
    // One of the screen's windows; null for those not built yet.
    V_VentanaMenu* GetVentana(int32_t cual) const;
    int32_t GetModoFondo() const { return modoFondo; }
    GEImagen* GetImagenFondo() const { return imagenFondo; }
    bool IsConImagenes() const { return imagenes != nullptr; }
    GEImagenesRLC* GetImagenes() const { return imagenes.get(); }
    // The menu music's handle, 0 when none plays.
    uint32_t GetMusica() const { return musicaMenu.GetManejador(); }

    // ---- What the windows ask (PantallaFrontal) ----
    void GetModoVideo(int32_t& ancho, int32_t& alto) const override;
    void ReiniciaRaton() override;
    void MuestraVentana(int32_t cual) override;
    void CargaLibreria(const char* fichero, const char* nombre) override;
    void CargaImagenFondo(const char* fichero, const char* nombre, const char* paleta) override;
    void QuitaFondo() override;
    GEImagen* GetGraficoLibreria(const char* nombre) const override;
    void ActivaMusicaMenu(bool activa) override { SetMusica(activa ? 1 : 0); }
    // While the music plays.
    void SetVolumenMusica(float volumen) override { musicaMenu.SetVolumen(volumen); }
    // Starts the menu music when MUSICAJUEGO is on and none plays, stops it when off; nothing
    // while the screen's music is disabled.
    void ActualizaMusica() override;
    void CambiaModoVideo(int32_t ancho, int32_t alto) override;
    uint32_t TocaMusica(const char* nombre, float volumen) override;
    void ParaMusica(uint32_t manejador) override;
    void SetCursorVisible(bool visible) override;
    GEDispositivoGrafico* GetDispositivo() const override;
    GEFuente* GetFuente(int32_t cual) const override;
    int32_t GetVersionDatos() const override;
    int32_t GetClaseMedida() const override;
    void PidePruebaRendimiento() override;
    void RecargaMapeado() override;
    bool IsModoDesarrollo() const override;
    void PideSalida() override;
    void IniciaMision(bool previa) override;
    void IniciaMisionRed(bool cargaRapida) override;
    bool IsSegundoPackPresente() const override;
    const char* GetCarpetaInstalacion() const override;
    V_VentanaPuntuacion* GetVentanaPuntuacion() const override;
    // The one the network session installs.
    RedFrontal* GetRed() const override { return GetRedFrontal(); }

    // ---- What the load window asks (PantallaPartidas) ----
    GEFuente* GetFuentePartidas() const override { return GetFuente(FUENTE_12_COLOR); }
    // The menu music stops for the load and starts again when there was nothing to load.
    bool CargaPartidaSlot(int32_t slot) override;
    bool CargaRapida() override;
    void VuelveDePartidas() override { MuestraVentana(VENTANA_MISIONES); }

protected:
    int32_t CreaPartes() override;

private:
    // Shows the window (null: none); the background is dropped first.
    void SetVentana(V_VentanaMenu* ventana);
    // Closes the current window: no window and no root. Switching windows retires it (the mouse
    // buttons forgotten with it); leaving the screen, whose change forgets them already, hides it.
    void QuitaVentana(bool retira);
    // Background mode 0, no library, no image.
    void QuitaLibreria();

    V_VentanaMenu* actual = nullptr;  // one of the screen's windows, not owned separately
    std::array<std::unique_ptr<V_VentanaMenu>, NUM_VENTANAS_FRONTAL> ventanas;
    std::unique_ptr<GEImagenesRLC> imagenes;
    std::unique_ptr<GELibreriaGrafica> libreria;
    GEImagen* imagenFondo = nullptr;  // the library's
    int32_t modoFondo = FONDO_ANIMADO;
    uint8_t abreEscritorio = 0, abreOpciones = 0, abreMisiones = 0, abreLogos = 0, abrePartidaNoCargada = 0;
    uint8_t abreTutoriales = 0;
    uint8_t musica = 1;  // music enabled
    MusicaMenu musicaMenu;
    Apertura apertura = MENU;
};
