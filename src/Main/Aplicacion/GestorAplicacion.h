// The application object: owns the nineteen screens and knows which one is current, keeps one
// deferred command for the next update, runs the frame, measures the machine on the first run, and
// starts, loads, saves and closes missions and records or plays rolling demos, through the
// services of ServiciosAplicacion.h. Its definitions are in GestorAplicacion*.cpp, by concern.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Main/Aplicacion/CampanaAplicacion.h"
#include "Main/Aplicacion/CursorAplicacion.h"
#include "Main/Aplicacion/InterruptoresDesarrollo.h"
#include "Main/Aplicacion/NotificacionesMision.h"
#include "Main/Aplicacion/RitmoFotogramas.h"
#include "Main/Pantallas/Pantalla.h"
#include "utils/EventoInput.h"

class GELienzo;
class ComandoAplicacion;
class MisionAplicacion;
class RelojAplicacion;
class RelojPlataforma;
struct EstadoJoystick;
struct OpcionesPantalla;
struct ServiciosAplicacion;

class GestorAplicacion {
public:
    // Builds the screen of one kind and initialises it; null when it cannot be made or fails.
    using FabricaPantallas = std::function<std::unique_ptr<Pantalla>(int32_t tipo, GestorAplicacion&)>;

    using enum RitmoFotogramas::EstadoPrueba;

    GestorAplicacion();
    ~GestorAplicacion();
    GestorAplicacion(const GestorAplicacion&) = delete;
    GestorAplicacion& operator=(const GestorAplicacion&) = delete;

    // Set before `Inicializa`. The pointers are not owned.
    void SetServicios(const ServiciosAplicacion& servicios);
    const ServiciosAplicacion& GetServicios() const { return *servicios; }
    // Replaces the game's own screens (tests observe the screen changes with their own).
    void SetFabricaPantallas(FabricaPantallas fabrica);

    int32_t Inicializa();  // 0 on success, non-zero when any part failed
    void Libera();
    bool IsInicializado() const { return inicializado; }

    // The frame.
    void Actualiza();
    void Pinta(GELienzo& lienzo);
    float GetMsUltimoFotograma() const;

    // Screens.
    Pantalla* GetPantallaActual() const;
    Pantalla* GetPantalla(int32_t tipo) const;
    Pantalla* GetPantallaFichero() const { return GetPantalla(PANTALLA_BRIEFING_RED); }
    bool IsPantallaFichero() const;
    int32_t GetTipoActual() const { return tipoActual; }
    int32_t GetTipoAnterior() const { return tipoAnterior; }
    void CambiaPantalla(int32_t tipo);
    void SeleccionaEnPantalla(const char* nombre);
    void ConsultaPantalla(int32_t codigo);
    bool IsPartidaRed() const;
    int32_t GetModoRaton() const;  // live while there is no input-event manager

    // Deferred requests: each replaces the pending command, which runs at the next update.
    void PideComando(std::unique_ptr<ComandoAplicacion> comando);
    bool HayComandoPendiente() const { return pendiente != nullptr; }
    void PideCambioPantalla(int32_t tipo);
    void PideCambioPantallaTres();
    void PideCambioPantallaSeis();
    void PideCambioPantallaDiecisiete();
    void PideCambioPantallaDiecinueve();
    void PideCambioPantallaCinco();
    void PideCambioPantallaSiete();
    void PideCambioPantallaMenu();
    void PideCambioPantallaJuego();
    void PideCambioPantallaTexto(const char* texto);
    void PideIniciarMision(const char* carpeta, const char* fichero, bool soloBriefing);
    void PideRolling(const char* fichero, const char* carpetaCapturas, uint8_t modoTerminal, uint8_t cursorVisible,
                     uint8_t traza, uint8_t lecturaDirecta, uint8_t reproduccion);
    // Plays a recording's input into the mission the pending command starts, from the mission's
    // first tick; false, and nothing changes, when the pending command is not a mission start.
    bool PideRollingEnMision(const char* fichero, const char* carpetaCapturas, uint8_t modoTerminal,
                             uint8_t cursorVisible, uint8_t traza);
    void PidePantallaConFichero(const char* fichero, int32_t tipoSiguiente);
    // The network start of a mission; its start while the input is recorded into `ruta`.
    void PideComandoDosTextos(const char* carpeta, const char* fichero);
    void PideComandoTresTextos(const char* carpeta, const char* fichero, const char* ruta, int32_t modoTerminal,
                               int32_t traza);
    // The end of a mission (result, text; with the nine score values); an interlude.
    void PideComandoTexto(int32_t resultado, const char* texto);
    void PideComandoGeneral(int32_t resultado, const char* texto, const int32_t valores[9]);
    void PideComandoTextoPuntero(const char* fichero, int32_t par0, int32_t par1);
    void PideCargarPartida(const char* fichero);
    void PideGrabarPartida(const char* fichero);
    void PidePantallaPausa();
    void PideComandoVacio();  // the performance test

    // Missions and games. Each answers whether a mission now runs (or the game was saved).
    bool IniciaMision(const char* carpeta, const char* fichero, bool red, bool reinicio, bool briefing);
    bool IniciaMisionNormal(const char* carpeta, const char* fichero, bool red, bool briefing);
    bool ReiniciaMisionRed(const char* carpeta, const char* fichero);
    bool CargaPartidaFichero(const char* fichero);
    bool GrabaPartidaFichero(const char* fichero);
    void CierraPartida();
    bool GrabaRolling(const char* carpeta, const char* fichero, const char* ruta, uint8_t modoTerminal, bool traza);
    bool ReproduceRolling(const char* fichero, const char* carpetaCapturas, uint8_t modoTerminal, bool cursorVisible,
                          bool traza, bool lecturaDirecta, uint8_t reproduccion);
    bool ReproduceRollingEnMision(ComandoAplicacion& inicio, const char* fichero, const char* carpetaCapturas,
                                  uint8_t modoTerminal, bool cursorVisible, bool traza);
    bool CargaRolling(const char* partida, const char* copia, const char* estado);
    void GrabaRapidaRolling(const char* partida, const char* copia, const char* estado);
    void IniciaPruebaRendimiento();
    MisionAplicacion* GetMision() const { return mision.get(); }
    // Passed on to the running mission; without one no terminal is visible.
    void SetTerminalVisible(bool visible);
    bool IsTerminalVisible() const;
    void SetTerminalModo(uint8_t modo);
    void SetFlagVisores(bool visores);
    void PideGrabacionRapidaRolling() { grabaRapidaRolling = true; }
    void PideCargaRapidaRolling() { cargaRapidaRolling = true; }

    // Input entry points.
    uint8_t ProcesaEvento(const EventoInput& evento);
    void SaleRaton();
    void PierdeCaptura();
    void IniciaFotogramaEntrada();
    void MueveCursor(int32_t x, int32_t y);
    void SetEntradaActiva(bool activa);
    bool IsEntradaActiva() const { return entradaActiva; }
    void CapturaRaton();
    void LiberaCapturaRaton();

    // The cursor (where the mouse was last seen in the window, the overlay, the lens).
    CursorAplicacion& GetCursor() { return cursor; }
    void SetCursorVisible(bool visible) { cursor.SetVisible(visible); }
    void PintaCursor(GELienzo& lienzo);
    void PintaLenteCursor(GELienzo& lienzo);
    void SetPantallaCompleta(bool completa);
    void AlternaPantallaCompleta();
    void CambiaModoVideo(int32_t ancho, int32_t alto);
    // What a screen's `Entra` asks of the display: the options' video mode, or 640 x 480.
    void CambiaResolucion(ResolucionEntrada resolucion);
    bool GetOpcionesPantalla(OpcionesPantalla& registro) const;
    void SetOpcionesPantalla(const OpcionesPantalla& registro);

    // Developer switches and small queries.
    InterruptoresDesarrollo& GetInterruptores() { return interruptores; }
    // The input device's state record, copied into `estado`; null when it has none.
    const EstadoJoystick* GetEstadoJoystick(EstadoJoystick* estado) const;
    void AlternaOpcion1();
    void AlternaOpcion2();
    bool DescuentaPausa();
    void RecargaMapeado();
    void PideRestartRed();
    void PidePausaRed();
    bool IsListoRed() const;
    static const char* GetTextoVersion();
    void Vacio() {}
    bool IsInterfazConsolas() const { return interfazConsolas; }
    bool IsModoEspecial() const { return modoEspecial; }
    int32_t GetVersionDatos() const { return versionDatos; }
    uint8_t GetValorReproduccion() const { return valorReproduccion; }

    // The frame's skip, pacing, statistics and performance test; drawing ("NoDraw").
    RitmoFotogramas& GetRitmo() { return ritmo; }
    const RitmoFotogramas& GetRitmo() const { return ritmo; }
    void SetPintar(bool activo) { pintar = activo; }
    bool IsPintar() const { return pintar; }
    bool IsPruebaActiva() const;
    float GetTicksPorSegundo() const;

    // The mission list and the mission-end library, loaded by `Inicializa`.
    const CampanaAplicacion& GetCampana() const { return campana; }

private:
    void Reinicia();
    void LiberaTodo();
    std::unique_ptr<Pantalla> CreaPantalla(int32_t tipo);
    RelojAplicacion& Reloj() const;
    void LimitaFrecuencia();
    void TerminaPruebaRendimiento(int32_t nivel);
    void EjecutaComandoPendiente();
    void ActualizaRolling();
    void PasaAPantallaCompleta();

    std::unique_ptr<ServiciosAplicacion> servicios;
    FabricaPantallas fabrica;
    mutable std::unique_ptr<RelojPlataforma> relojPropio;  // made on first use when none is given

    bool inicializado = false;
    InterruptoresDesarrollo interruptores;
    bool interfazConsolas = false;
    int32_t siguienteRolling = 0;
    bool pintar = true;
    int32_t versionDatos = 0;
    uint8_t valorReproduccion = 1;
    int32_t tipoActual = 0, tipoAnterior = 0;
    bool entradaActiva = true;
    std::unique_ptr<Pantalla> pantallas[NUM_TIPOS_PANTALLA + 1];
    std::unique_ptr<ComandoAplicacion> pendiente;
    std::unique_ptr<MisionAplicacion> mision;
    CursorAplicacion cursor;
    bool mapeadoCargado = false;
    NotificacionesMision notificaciones;
    bool grabaRapidaRolling = false, cargaRapidaRolling = false;
    bool modoEspecial = false;
    RitmoFotogramas ritmo;
    CampanaAplicacion campana;
};

// The one application object, created by start-up; null before and after.
extern GestorAplicacion* g_GestorAplicacion;
