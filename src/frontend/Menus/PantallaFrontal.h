// The front-end screen as its menu windows use it: a window never shows another by itself, it asks
// the screen to show one of its siblings, to set or drop the background behind the window tree,
// to switch the menu music, or to end the program. The screen (`PantallaMenuPrincipal`) is the
// application's; the windows reach it, and through it the application, only by this face.
#pragma once

#include <cstdint>

#include "frontend/Menus/PantallaOpciones.h"

class GEDispositivoGrafico;
class PantallaFrontal;
class GEFuente;
class GEImagen;
class V_VentanaPuntuacion;

// The network game as the front end's windows use it: whether it was started from the command
// line, its host or join window (the network missions on the host, the session wait on a
// client), and its connection made again.
class RedFrontal {
public:
    virtual bool IsDesdeLineaComandos() const = 0;
    virtual void SetVentanaLobby(PantallaFrontal& frontal) = 0;
    virtual void Desconecta() = 0;

protected:
    ~RedFrontal() = default;
};

// The network game the front end reaches: the network session installs it (null takes it away);
// none is installed while no network session is built.
void PonRedFrontal(RedFrontal* red);
RedFrontal* GetRedFrontal();

class PantallaFrontal : public PantallaOpciones {
public:
    // The front end's windows. One the screen lacks is shown by nothing: the screen says so on the
    // diagnostic output and keeps the window it has.
    enum VentanaFrontal : int32_t {
        VENTANA_MENU = 0,
        VENTANA_LOGOS,
        VENTANA_CREDITOS,
        VENTANA_OPCIONES,
        VENTANA_OPCIONES_VIDEO,
        VENTANA_OPCIONES_SONIDO,
        VENTANA_OPCIONES_JUEGO,
        VENTANA_TECLADO,
        VENTANA_JUGADORES,
        VENTANA_JUGADORES_RED,
        VENTANA_LISTA_DESARROLLO,
        VENTANA_MISIONES,
        VENTANA_CARGAR,
        VENTANA_CONDECORACIONES,
        VENTANA_PUNTUACION,
        VENTANA_CONEXION,
        VENTANA_SESIONES,
        VENTANA_MISIONES_RED,
        VENTANA_ESPERA_SESION,
        VENTANA_PARTIDA_RED,
        VENTANA_PARTIDA_VERSUS,
        VENTANA_TUTORIALES,
        VENTANA_ESCRITORIO_TUTORIAL,
        NUM_VENTANAS_FRONTAL
    };

    // Drops the background, closes the current window and opens this one centred as the root.
    virtual void MuestraVentana(int32_t cual) = 0;
    // The next visit of the front end opens at the tutorial desk, or at the tutorial list.
    virtual void PideEscritorio() = 0;
    virtual void PideListaTutoriales() = 0;
    // The options windows' set is the front end's own: its entry window is the main menu.
    void MuestraVentanaOpciones(int32_t cual) override;
    // The background, besides a GRL library: one picture file (and an optional 768-byte palette
    // file) as a library; none at all (nothing is drawn behind the windows).
    virtual void CargaImagenFondo(const char* fichero, const char* nombre, const char* paleta) = 0;
    virtual void QuitaFondo() = 0;
    // The menu music switched on or off for the screen.
    virtual void ActivaMusicaMenu(bool activa) = 0;
    // The front end's display is set up from the options' mode when it is next made: the video
    // options do not ask it here.
    void MarcaModoVideoCambiado() override {}
    PantallaFrontal* GetFrontal() override { return this; }
    // A music of the sound list played looped at that volume, and stopped: the handle, 0 when
    // nothing plays.
    virtual uint32_t TocaMusica(const char* nombre, float volumen) = 0;
    virtual void ParaMusica(uint32_t manejador) = 0;
    // Hides or shows the mouse cursor.
    virtual void SetCursorVisible(bool visible) = 0;
    // The display videos play on; null without one.
    virtual GEDispositivoGrafico* GetDispositivo() const = 0;
    // The application: the data version of the global parameters, the developer mode, the end of
    // the program.
    virtual int32_t GetVersionDatos() const = 0;
    // The processor class the performance test measured: 1 slow, 2 middle, 3 fast; 0 before one.
    virtual int32_t GetClaseMedida() const = 0;
    // The performance test: the screen comes back to the game options after it, without its menu
    // music, and the application runs the test.
    virtual void PidePruebaRendimiento() = 0;
    // The application reads its key mapping again (the player's own file, else the default).
    virtual void RecargaMapeado() = 0;
    virtual bool IsModoDesarrollo() const = 0;
    virtual void PideSalida() = 0;
    // Leaves the menus and starts the session's current mission; a preview is not recorded in the
    // profile as the mission being played.
    virtual void IniciaMision(bool previa) = 0;
    // Leaves the menus for the network game the lobby started: its mission, or (cargaRapida) the
    // network quick save.
    virtual void IniciaMisionRed(bool cargaRapida) = 0;
    // Whether the second data pack, which may live on removable media, can be read.
    virtual bool IsSegundoPackPresente() const = 0;
    // The installation folder on disk, ending in a separator ("" for the current folder).
    virtual const char* GetCarpetaInstalacion() const = 0;
    // The mission-end screen's score window, which shows a mission's recorded results here too;
    // null without that screen.
    virtual V_VentanaPuntuacion* GetVentanaPuntuacion() const = 0;
    // The network game; null while there is none.
    virtual RedFrontal* GetRed() const = 0;

protected:
    ~PantallaFrontal() = default;
};
