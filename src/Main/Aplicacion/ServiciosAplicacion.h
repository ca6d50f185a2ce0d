// The services the application object drives, one narrow interface per subsystem or neighbour:
// the clock, the main window, input recording and playback, the options, the global parameters,
// missions, the network game, sound, the key mapping, fonts, cursors and its own few drawing
// calls. The program fills them in (`GestorAplicacion::SetServicios`); tests give stand-ins. An
// interface left null means the service is absent, and every operation that needs it fails
// through its own failure path instead of pretending to succeed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GELienzo;
class GEFuente;
class GEImagen;
class GEDispositivoGrafico;
struct EventoInput;

// ---------------------------------------------------------------------------------------------
// Services the application uses, one narrow interface per subsystem
// ---------------------------------------------------------------------------------------------

// The performance counter and the busy wait of the frame pacing. Injectable so that a driven
// clock can stand in for the real one.
class RelojAplicacion {
public:
    virtual ~RelojAplicacion() = default;
    virtual int64_t Contador() = 0;
    virtual int64_t Frecuencia() = 0;
    // Waits the given milliseconds by reading the counter (no sleeping: pacing needs precision).
    virtual void EsperaMs(float milisegundos) = 0;
};

// The platform's monotonic counter.
class RelojPlataforma : public RelojAplicacion {
public:
    int64_t Contador() override;
    int64_t Frecuencia() override;
    void EsperaMs(float milisegundos) override;
};

// The main window, as far as the application needs it.
class VentanaAplicacion {
public:
    virtual ~VentanaAplicacion() = default;
    virtual void ReiniciaRaton() = 0;  // forget held buttons and the double-click state
    virtual void PermiteCierre(bool permitir) = 0;
    virtual void SincronizaPosicionRaton() = 0;
    virtual void CapturaRaton() = 0;
    virtual void LiberaCapturaRaton() = 0;
    virtual void GetModoVideo(int32_t& ancho, int32_t& alto) = 0;
    virtual bool IsPantallaCompleta() = 0;
    virtual void SetPantallaCompleta(bool completa) = 0;
    virtual void CambiaTamanoVentana(int32_t ancho, int32_t alto) = 0;
    // The display the cursor overlay draws on; null without one.
    virtual GEDispositivoGrafico* GetDispositivo() { return nullptr; }
};

// What a rolling recording's header tells the application.
struct CabeceraRolling {
    std::string carpetaMision, ficheroMision;
    bool terminalVisible = false;
    bool visores = false;
};

// The input-event manager: live, playback (1) or recording (2) of input, and its trace.
class RatonAplicacion {
public:
    enum Modo : int32_t { VIVO = 0, REPRODUCCION = 1, GRABACION = 2 };
    virtual ~RatonAplicacion() = default;
    virtual int32_t GetModo() = 0;
    virtual bool IsReproduccionRapida() = 0;
    // The counter that thins out drawing during fast playback (drawn when it stands at 25).
    virtual int32_t& Contador25() = 0;
    virtual bool IsTrazaActiva() = 0;
    virtual void EscribeTraza(const char* linea) = 0;
    virtual int32_t GetFramesSinEntrada() = 0;
    // Starts a playback; answers 1 when it refuses. Fills the header of the recording.
    virtual int32_t IniciaReproduccion(const char* fichero, const char* carpetaCapturas, bool traza,
                                       bool lecturaDirecta, CabeceraRolling& cabecera) = 0;
    virtual void TerminaReproduccion() = 0;
    virtual void IniciaGrabacion(const char* carpeta, const char* fichero, const char* ruta, int32_t scrollEnMargenes,
                                 uint8_t modoTerminal, bool traza) = 0;
    virtual void TerminaGrabacion() = 0;
    virtual void GuardaEstadoGrabacion(const char* copia, const char* estado, bool visores) = 0;
    // Resumes a saved recording; answers 1 when it refuses. Fills the saved header.
    virtual int32_t ReanudaGrabacion(const char* copia, const char* estado, CabeceraRolling& cabecera) = 0;
};

// One entry of the options' rolling-demo list.
struct EntradaListaRolling {
    std::string fichero;
    uint8_t modoTerminal = 0;
    uint8_t cursor = 0;
};

// The options file.
class OpcionesAplicacion {
public:
    virtual ~OpcionesAplicacion() = default;
    virtual int32_t GetTipoCpu() = 0;
    virtual void SetTipoCpu(int32_t tipo) = 0;
    virtual void SetNivelCalidad(int32_t nivel) = 0;
    virtual void Graba() = 0;
    virtual bool IsEspecial() = 0;
    virtual bool IsFrameadoAdaptativo() = 0;
    virtual bool IsMensajeMomentaneo() = 0;
    virtual bool IsRollingEnVentana() = 0;
    virtual bool IsInfoVueltaEnRolling() = 0;
    virtual const std::vector<EntradaListaRolling>& GetListaRolling() = 0;
    virtual int32_t GetRollingActual() = 0;
    virtual void GetModoPantalla(int32_t& ancho, int32_t& alto) = 0;
};

// The global parameters, looked up by name.
class ParametrosAplicacion {
public:
    virtual ~ParametrosAplicacion() = default;
    virtual int32_t GetEntero(const char* nombre, int32_t porDefecto) = 0;
};

// A notification of a mission ({kind, value}), carried over when a mission replaces another.
struct Notificacion {
    int32_t tipo = 0;
    int32_t valor = 0;
};

// The running mission, with its in-game interface and information windows.
class MisionAplicacion {
public:
    virtual ~MisionAplicacion() = default;
    virtual float GetTicksPorSegundo() = 0;
    // The main viewer exists and is not in its high-speed mode.
    virtual bool IsVisorNormal() = 0;
    virtual const char* GetFicheroBriefing() = 0;  // null when none
    virtual const char* GetTextoBriefing() = 0;  // null when none
    virtual const char* GetFicheroTutorial() = 0;  // null when none
    virtual std::vector<Notificacion> GetNotificaciones(int32_t lista) = 0;  // lista 0 or 1
    virtual void AnadeNotificacion(int32_t lista, const Notificacion& notificacion) = 0;
    virtual bool GrabaPartida(const char* fichero) = 0;
    virtual void SetTerminalVisible(bool visible) = 0;
    // Whether the in-game interface shows its control terminal.
    virtual bool IsTerminalVisible() = 0;
    virtual void SetTerminalModo(uint8_t modo) = 0;
    virtual void SetMarcoVisorActivo(bool visible) = 0;
    virtual bool GetFlagVisores() = 0;
    virtual void SetFlagVisores(bool visores) = 0;
    virtual void CambiaModoVideo(int32_t ancho, int32_t alto) = 0;
};

// Makes missions: a new one from its folder and file, or one from a saved game. Null on failure.
class FabricaMisiones {
public:
    virtual ~FabricaMisiones() = default;
    virtual std::unique_ptr<MisionAplicacion> Carga(const char* carpeta, const char* fichero) = 0;
    virtual std::unique_ptr<MisionAplicacion> CargaPartida(const char* fichero) = 0;
    // The campaign mission list's rolling demo for a mission; empty when none.
    virtual std::string BuscaRolling(const char* carpeta, const char* fichero) = 0;
    // The player session takes the mission a playback runs.
    virtual void SetMisionSesion(const char* carpeta, const char* fichero) = 0;
};

// The network game.
class RedAplicacion {
public:
    virtual ~RedAplicacion() = default;
    virtual bool IsPartidaRed() = 0;
    virtual void PidePausa() = 0;
    virtual void PideGrabar() = 0;
    virtual void CargaPartidaRed() = 0;
    virtual void PideOpcion(int32_t codigo) = 0;  // 2 switch 3, 3 switch 5
    virtual void PideRestart() = 0;
    // The mission failed on this peer: the session's failure handshake begins.
    virtual void MisionFracasada() = 0;
    // The quit request: the host ends the game on every peer.
    virtual void PideAbandonar() = 0;
    virtual bool IsListo() = 0;
    // Ends the turn; once every player's orders for it are in, the mission advances.
    virtual void FinVuelta() = 0;
    // The network game's state drawn over the screen.
    virtual void PintaEstado(GELienzo& lienzo) = 0;
    // The chat line: whether it is open, opening it, and whether the open line took the event
    // (keyboard events edit it, Enter sends it).
    virtual bool IsChatAbierto() = 0;
    virtual void AbreChat() = 0;
    virtual bool ProcesaTeclaChat(const EventoInput& evento) = 0;
    // The network briefing: Escape counted toward leaving a stalled game; the request that ends
    // the briefing on every peer (it holds the turn clock and starts the refresh grace); the hold
    // let go when the briefing is entered or left; the end of this player's wait on a voice or
    // video, told to every peer (it holds the turn clock until every player's has come).
    virtual void CuentaEscape() = 0;
    virtual void PideSalirDeBriefing() = 0;
    virtual void QuitaRetencionBriefing() = 0;
    virtual void PideFinWave() = 0;
};

// Static and streamed sounds, and music.
class SonidoAplicacion {
public:
    virtual ~SonidoAplicacion() = default;
    virtual void PausaTodo() = 0;
    virtual void ReanudaTodo() = 0;
    virtual void ParaMusica() = 0;
};

// The key mapping.
class MapeadoAplicacion {
public:
    virtual ~MapeadoAplicacion() = default;
    virtual int32_t Carga() = 0;  // 0 on success
    virtual void Libera() = 0;
    virtual void IniciaFotograma() = 0;
};

// Loads and frees the global fonts.
class FuentesAplicacion {
public:
    virtual ~FuentesAplicacion() = default;
    virtual bool IsIdiomaOriental() = 0;
    // `pequena`: the double-byte font drawn at half size.
    virtual GEFuente* Carga(const char* fichero, bool pequena) = 0;
    virtual void Libera(GEFuente* fuente) = 0;
};

// The mouse cursors: their images, animations and the lens a cursor asks for.
class CursoresAplicacion {
public:
    virtual ~CursoresAplicacion() = default;
    // Loads the cursors (and the graphic library of the mission logic they come with); 0 on success.
    virtual int32_t Carga() = 0;
    virtual void Libera() = 0;
    virtual void ReiniciaAnimacion(int32_t cursor) = 0;
    // The cursor's current image; null when it has none.
    virtual const GEImagen* GetImagen(int32_t cursor) = 0;
    // True once after the cursor's animation moved to another image.
    virtual bool IsAnimacionCambiada(int32_t cursor) = 0;
    // 0 for an ordinary cursor; 1 and 2 draw the lens (plain or tinted) under it.
    virtual int32_t GetModoLente(int32_t cursor) = 0;
    // The outline drawn at the press point with the lens; null for none.
    virtual const GEImagen* GetContorno(int32_t cursor)
    {
        (void)cursor;
        return nullptr;
    }
    // Whether the world cursor marker hides while the cursor is current.
    virtual bool IsSinMarcaSuelo(int32_t cursor)
    {
        (void)cursor;
        return false;
    }
};

// The few drawing calls of the application itself.
class PinturaAplicacion {
public:
    virtual ~PinturaAplicacion() = default;
    virtual void RellenaNegro(GELienzo& lienzo, int32_t ancho, int32_t alto) = 0;
    virtual void PintaTexto(GELienzo& lienzo, int32_t x, int32_t y, const char* texto) = 0;
    virtual void PintaReproductor(GELienzo& lienzo) = 0;  // the input player's overlay
    virtual const char* GetMensajeEstado() = 0;  // null when none
    virtual void CuentaMensajeEstado() = 0;
};

struct ServiciosAplicacion {
    RelojAplicacion* reloj = nullptr;  // null: the platform's counter
    VentanaAplicacion* ventana = nullptr;
    RatonAplicacion* raton = nullptr;
    OpcionesAplicacion* opciones = nullptr;
    ParametrosAplicacion* parametros = nullptr;
    FabricaMisiones* misiones = nullptr;
    RedAplicacion* red = nullptr;
    SonidoAplicacion* sonido = nullptr;
    MapeadoAplicacion* mapeado = nullptr;
    FuentesAplicacion* fuentes = nullptr;
    PinturaAplicacion* pintura = nullptr;
    CursoresAplicacion* cursores = nullptr;

    // A global parameter's integer; the default without the parameter services.
    int32_t GetParametro(const char* nombre, int32_t porDefecto) const
    {
        return parametros ? parametros->GetEntero(nombre, porDefecto) : porDefecto;
    }
};

// The nine global fonts (null until loaded; shared slots point to the same object).
