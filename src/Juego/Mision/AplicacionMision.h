// What the running mission asks of the application object above it: the ends of a mission, the
// briefing file screen, the pause, the developer switches, the cursor, what its global key
// commands ask of the application (the command lists of the key mapping, the menu, pause and help
// screens, the display), the screens its in-game interface opens and a few queries. The program hands its answers over when it makes a
// mission (`Mision::SetAplicacion`); without them every request is dropped and every query gets
// its plain answer (no screen, no pause, switches off), so a mission can run where no application
// exists.
#pragma once

#include <cstdint>
#include <vector>

class GEFuente;
class GEImagen;

class AplicacionMision {
public:
    virtual ~AplicacionMision() = default;

    // The end of the mission: result 1 (end window with the text), 2 (failure) or 3 (success
    // with the nine score values). The application performs it later; the call returns at once.
    virtual void PideFin(int32_t resultado, const char* texto)
    {
        (void)resultado;
        (void)texto;
    }
    virtual void PideFinPuntuacion(int32_t resultado, const char* texto, const int32_t valores[9])
    {
        (void)resultado;
        (void)texto;
        (void)valores;
    }

    // The briefing file screen: whether it is showing, and a request to open it with a file (mode
    // 2 in a network game, else 1).
    virtual bool IsPantallaFichero() { return false; }
    virtual void PidePantallaConFichero(const char* fichero, int32_t modo)
    {
        (void)fichero;
        (void)modo;
    }
    virtual bool IsPartidaRed() { return false; }
    // Whether a scored ending may go on: always outside a network game; inside one, once the
    // session says every peer reached it (asking reports it).
    virtual bool IsListoRed() { return true; }
    // The application's font the in-game interface draws with: 0 the 8-point font, 1 the 6-point
    // one, 2 the clock's colour font; null for none.
    virtual GEFuente* GetFuenteInterfaz(int32_t cual)
    {
        (void)cual;
        return nullptr;
    }
    // A fired mission event, passed to the current screen.
    virtual void ConsultaPantalla(uint32_t codigo) { (void)codigo; }
    // A text handed to the current screen's selection (mission scripts notify the application).
    virtual void SeleccionaEnPantalla(const char* texto) { (void)texto; }
    // Shows an interlude file at a window position.
    virtual void PideInterludio(const char* fichero, int32_t x, int32_t y)
    {
        (void)fichero;
        (void)x;
        (void)y;
    }

    // Whether the world may advance this frame (the application's pause counter).
    virtual bool DescuentaPausa() { return true; }
    // The kind of the application's current screen (0 none).
    virtual int32_t GetTipoPantallaActual() { return 0; }
    // The application runs with a console input device.
    virtual bool IsInterfazConsolas() { return false; }
    virtual void SetCursorVisible(bool visible) { (void)visible; }
    // The pad of the console input device: `n` button bytes and the stick; false without one.
    virtual bool GetEstadoPad(uint8_t* botones, int32_t n, int32_t& x, int32_t& y)
    {
        (void)botones, (void)n;
        x = y = 0;
        return false;
    }
    // The current picture of one of the application's cursors; null for none.
    virtual const GEImagen* GetImagenCursor(int32_t cursor)
    {
        (void)cursor;
        return nullptr;
    }
    // The input-event manager exists and is not playing a recording back.
    virtual bool IsRatonEnVivo() { return false; }
    // The input recorder or player runs, and the line it writes into its trace.
    virtual bool IsGrabandoOReproduciendo() { return false; }
    virtual void EscribeTraza(const char* linea) { (void)linea; }
    // The screen resolution of the options.
    virtual void GetResolucion(int32_t& ancho, int32_t& alto)
    {
        ancho = 640;
        alto = 480;
    }

    // The developer switches 1 to 5 (1 invulnerable, 2 the player's characters invulnerable, 3
    // invisible, 4 under cover, 5 no distance check), the briefing timeline's invulnerability
    // byte and the hidden developer mode.
    virtual bool GetInterruptor(int32_t numero)
    {
        (void)numero;
        return false;
    }
    virtual void SetInterruptor(int32_t numero, bool activo)
    {
        (void)numero;
        (void)activo;
    }
    virtual uint8_t GetInvulnerabilidadSecuencia() { return 0; }
    virtual void SetInvulnerabilidadSecuencia(uint8_t valor) { (void)valor; }
    virtual bool IsModoDesarrolloOculto() { return false; }

    // ---- The global key commands ----
    // The commands of a command event (the index its message carries) from the key mapping; empty
    // without one.
    virtual std::vector<int32_t> GetComandosEvento(int32_t indice)
    {
        (void)indice;
        return {};
    }
    // The key mapping's command of a name (no regard to case; 255 for none), whether that
    // command is held down now, and its keys as a readable text.
    virtual int32_t BuscaComando(const char* nombre)
    {
        (void)nombre;
        return 255;
    }
    virtual bool IsComandoActivo(int32_t comando)
    {
        (void)comando;
        return false;
    }
    // Whether a key (a virtual key code) is held now.
    virtual bool IsTeclaPulsada(int32_t tecla)
    {
        (void)tecla;
        return false;
    }
    virtual void GetTextoComando(int32_t comando, char* texto, int32_t longitud, bool comillas)
    {
        (void)comando, (void)comillas;
        if (texto != nullptr && longitud > 0) texto[0] = '\0';
    }
    // Recorded input is being played back.
    virtual bool IsReproduciendo() { return false; }
    // Each drops any pending request of the application and asks for the screen: the in-game
    // menu, the pause, the help's window screen (each the network game's in one).
    virtual void PideMenuJuego() {}
    virtual void PidePausa() {}
    virtual void PideAyuda() {}
    // The screen of that kind, asked by the in-game interface (its inventory and collection book).
    virtual void PideCambioPantalla(int32_t tipo) { (void)tipo; }
    // The main window between full screen and a window.
    virtual void AlternaPantallaCompleta() {}
    // The display changes to that size (16-bit colour) when it differs.
    virtual void CambiaTamanoVentana(int32_t ancho, int32_t alto)
    {
        (void)ancho;
        (void)alto;
    }
};
