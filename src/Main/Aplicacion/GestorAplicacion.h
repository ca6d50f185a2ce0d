// The application object: owns the nineteen screens and knows which one is current, keeps at most
// one deferred command that runs at the start of the next update, runs the frame (update, then
// draw with adaptive frame skip and pacing to the game's tick rate), measures the machine once on
// the first run, and carries the operations that start, load, save and close missions and record
// or play rolling demos. It reaches the services it drives through the interfaces of
// ServiciosAplicacion.h. Its definitions are spread by concern: GestorAplicacion.cpp (life cycle,
// update, input, display), ...Ritmo.cpp (frame skip, pacing, the performance test),
// ...Pantallas.cpp (the screens), ...Peticiones.cpp (deferred requests), ...Misiones.cpp (missions
// and games), ...Rolling.cpp (recording and playback) and ...Cursor.cpp (the mouse cursor).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "Main/Pantallas/Pantalla.h"

class GELienzo;
class GEFuente;
class GEDestinoVentana;
class ComandoAplicacion;
class LentesCursor;

extern GEFuente* Fuente14;
extern GEFuente* Fuente26;
extern GEFuente* Fuente26B;
extern GEFuente* Fuente8;
extern GEFuente* Fuente8Libreta;
extern GEFuente* Fuente6;
extern GEFuente* Fuente12Color;
extern GEFuente* Fuente19Color;
extern GEFuente* FuenteChat;

// ---------------------------------------------------------------------------------------------
// The application object
// ---------------------------------------------------------------------------------------------

// The record the input recorder and player keep of the display and the developer switches.
struct OpcionesPantalla {
    int32_t ancho = 0, alto = 0;
    uint8_t opciones[5] = {};
};

class GestorAplicacion {
public:
    // Builds the screen of one kind and initialises it; null when it cannot be made or fails.
    using FabricaPantallas = std::function<std::unique_ptr<Pantalla>(int32_t tipo, GestorAplicacion&)>;

    // Performance test states.
    enum EstadoPrueba : int32_t { PRUEBA_SIN_MEDIR = 0, PRUEBA_EN_CURSO = 1, PRUEBA_TERMINADA = 2, PRUEBA_HECHA = 3 };
    // Cursor state bits, those of the cursor overlay: the cursor is shown; the screen under it is saved.
    static constexpr uint32_t CURSOR_MOSTRADO = 0x2, CURSOR_FONDO_GUARDADO = 0x100;

    GestorAplicacion();
    ~GestorAplicacion();
    GestorAplicacion(const GestorAplicacion&) = delete;
    GestorAplicacion& operator=(const GestorAplicacion&) = delete;

    // Set before `Inicializa`. The pointers are not owned.
    void SetServicios(const ServiciosAplicacion& servicios);
    const ServiciosAplicacion& GetServicios() const { return servicios; }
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
    // The input mode of the input-event manager; live while that manager is absent, since the
    // program always has one once it is built.
    int32_t GetModoRaton() const;

    // Deferred requests: each replaces the pending command; it runs at the start of the next update.
    void PideComando(std::unique_ptr<ComandoAplicacion> comando);
    bool HayComandoPendiente() const { return pendiente != nullptr; }
    void PideCambioPantalla(int32_t tipo);
    void PideCambioPantallaTres() { PideCambioPantalla(PANTALLA_MENU_PRINCIPAL); }
    void PideCambioPantallaSeis() { PideCambioPantalla(PANTALLA_PRUEBA); }
    void PideCambioPantallaDiecisiete() { PideCambioPantalla(PANTALLA_AYUDA); }
    void PideCambioPantallaDiecinueve() { PideCambioPantalla(PANTALLA_COLECCIONARIO); }
    void PideCambioPantallaCinco();
    void PideCambioPantallaSiete();
    void PideCambioPantallaMenu();
    void PideCambioPantallaJuego();
    void PideCambioPantallaTexto(const char* texto);
    void PideIniciarMision(const char* carpeta, const char* fichero, bool soloBriefing);
    void PideIniciarMisionRed(const char* carpeta, const char* fichero);
    void PideGrabarRolling(const char* carpeta, const char* fichero, const char* ruta, uint8_t modoTerminal,
                           uint8_t traza);
    void PideRolling(const char* fichero, const char* carpetaCapturas, uint8_t modoTerminal, uint8_t cursorVisible,
                     uint8_t traza, uint8_t lecturaDirecta, uint8_t reproduccion);
    void PidePantallaConFichero(const char* fichero, int32_t tipoSiguiente);
    // The player session's two requests that carry its mission: the network start of the mission
    // (folder, file), and its start while the input is recorded (folder, file, recording path,
    // terminal mode, trace flag).
    void PideComandoDosTextos(const char* carpeta, const char* fichero) { PideIniciarMisionRed(carpeta, fichero); }
    void PideComandoTresTextos(const char* carpeta, const char* fichero, const char* ruta, int32_t modoTerminal,
                               int32_t traza);
    void PideFinMision(int32_t resultado, const char* texto);
    void PideFinMisionPuntuacion(int32_t resultado, const char* texto, const int32_t valores[9]);
    void PideInterludio(const char* fichero, int32_t par0, int32_t par1);
    void PideCargarPartida(const char* fichero);
    void PideGrabarPartida(const char* fichero);
    void PidePantallaPausa();
    void PideComandoVacio();  // the performance test

    // Immediate changes that carry data (used by the deferred commands).
    void CambiaPantallaFinMision(int32_t resultado, const char* texto);
    void CambiaPantallaFinMisionPuntuacion(int32_t resultado, const char* texto, const int32_t valores[9]);
    void CambiaPantallaFichero(const char* fichero, int32_t tipoSiguiente, bool briefing);
    // False when the tutorial did not load; the application then stays where it is.
    bool CambiaPantallaTutorial(const char* fichero);
    // False when the interlude did not load; the application then stays where it is.
    bool CambiaPantallaInterludio(const char* fichero, int32_t par0, int32_t par1);

    // Missions and games. Each answers whether a mission now runs (or the game was saved).
    bool IniciaMision(const char* carpeta, const char* fichero, bool red, bool reinicio, bool briefing);
    bool IniciaMisionNormal(const char* carpeta, const char* fichero, bool red, bool briefing)
    {
        return IniciaMision(carpeta, fichero, red, false, briefing);
    }
    bool ReiniciaMisionRed(const char* carpeta, const char* fichero)
    {
        return IniciaMision(carpeta, fichero, true, true, false);
    }
    bool CargaPartidaFichero(const char* fichero);
    bool GrabaPartidaFichero(const char* fichero);
    void CierraPartida();
    bool GrabaRolling(const char* carpeta, const char* fichero, const char* ruta, uint8_t modoTerminal, bool traza);
    bool ReproduceRolling(const char* fichero, const char* carpetaCapturas, uint8_t modoTerminal, bool cursorVisible,
                          bool traza, bool lecturaDirecta, uint8_t reproduccion);
    bool CargaRolling(const char* partida, const char* copia, const char* estado);
    void GrabaRapidaRolling(const char* partida, const char* copia, const char* estado);
    void IniciaPruebaRendimiento();
    MisionAplicacion* GetMision() const { return mision.get(); }
    // Passed on to the running mission, when there is one.
    void SetTerminalVisible(bool visible)
    {
        if (mision) mision->SetTerminalVisible(visible);
    }
    void SetTerminalModo(uint8_t modo)
    {
        if (mision) mision->SetTerminalModo(modo);
    }
    void SetFlagVisores(bool visores)
    {
        if (mision) mision->SetFlagVisores(visores);
    }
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

    // Cursor and display.
    void SetCursorVisible(bool visible);
    // The lens the current cursor asks for, then the cursor's image, at the mouse position.
    void PintaCursor(GELienzo& lienzo);
    void PintaLenteCursor(GELienzo& lienzo);
    // The cursor overlay and the cursor lenses; null while absent.
    GEDestinoVentana* GetDestinoCursor() const { return destino.get(); }
    LentesCursor* GetLentesCursor() const { return lentes.get(); }
    bool IsCursorVisible() const { return cursorVisible; }
    uint32_t GetEstadoCursor() const;
    int32_t GetCursorActual() const { return cursorActual; }
    bool IsRatonEnVentana() const { return ratonEnVentana; }
    int32_t GetRatonX() const { return ratonX; }
    int32_t GetRatonY() const { return ratonY; }
    void SetPantallaCompleta(bool completa);
    void AlternaPantallaCompleta();
    void CambiaModoVideo(int32_t ancho, int32_t alto);
    // What a screen's `Entra` asks of the display: the options' video mode, or 640 x 480.
    void CambiaResolucion(ResolucionEntrada resolucion);
    bool GetOpcionesPantalla(OpcionesPantalla& registro) const;
    void SetOpcionesPantalla(const OpcionesPantalla& registro);

    // Developer switches and small queries.
    bool GetOpcion(int32_t numero) const;  // 1 to 5
    void SetOpcion(int32_t numero, bool activa);
    void AlternaOpcion1();
    void AlternaOpcion2();
    uint8_t GetInvulnerabilidadSecuencia() const { return invulnerabilidadSecuencia; }
    void SetInvulnerabilidadSecuencia(uint8_t valor) { invulnerabilidadSecuencia = valor; }
    void SetCuentaPausa(bool activa, int32_t contador)
    {
        cuentaPausa = activa;
        contadorPausa = contador;
    }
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

    // What the main loop reads and sets.
    void SetPintar(bool activo) { pintar = activo; }  // "NoDraw"
    bool IsPintar() const { return pintar; }
    void SetLimiteFrecuencia(bool limite) { limiteFrecuencia = limite; }  // "NoLimitedFps"
    bool IsLimiteFrecuencia() const { return limiteFrecuencia; }
    bool IsFotogramaPintado() const { return fotogramaPintado; }
    int32_t GetEstadoPrueba() const { return estadoPrueba; }
    bool IsPruebaActiva() const { return estadoPrueba == PRUEBA_EN_CURSO || estadoPrueba == PRUEBA_TERMINADA; }
    int32_t GetTipoCpu() const { return tipoCpu; }
    // The running average of presenting a frame, in counter counts (kept by the main loop).
    uint32_t GetTiempoVolcado() const { return tiempoVolcado; }
    void SetTiempoVolcado(uint32_t cuentas) { tiempoVolcado = cuentas; }
    float GetFps() const { return fps; }
    float GetTicksPorSegundo() const;

    // Adaptive frame skip, read by the developer overlay and by tests.
    struct SaltoAdaptativo {
        bool activo = false;
        float razon = 0.0f;  // one frame in `razon` is not drawn while below the tick rate
        float siguienteSalto = 0.0f;
        int32_t fotogramas = 0;  // since the last recomputation
        float pintadasSostenibles = 0.0f;
        float razonMinima = 1.0416666f;
        float msPintadoActual = 0.0f, msPintadoMedio = 0.0f, msActualizaMedio = 0.0f;
        int32_t contadorRecalculo = 0;
        bool recalculado = false;
        float sumaEstadisticas = 0.0f;
        int32_t fotogramasEstadisticas = 0;
    };
    const SaltoAdaptativo& GetSaltoAdaptativo() const { return salto; }

private:
    void Reinicia();
    void LiberaTodo();
    void CargaFuentes();
    void LiberaFuentes();
    std::unique_ptr<Pantalla> CreaPantalla(int32_t tipo);
    RelojAplicacion& Reloj() const;
    int32_t Parametro(const char* nombre, int32_t porDefecto) const;
    bool RatonEnReproduccion() const;
    bool PuedePintarReproduccion();
    void DecideSaltoAdaptativo();
    void RecalculaSalto();
    void LimitaFrecuencia();
    void MideTiempos();
    void MideFotogramaPrueba(float transcurridoMs);
    void EjecutaComandoPendiente();
    void ActualizaRolling();
    void EntraEnPantallaFichero(bool red, const char* fichero, int32_t tipoSiguiente, bool briefing);
    void DescartaMision();
    void GuardaNotificaciones();
    void RestauraNotificaciones();
    void PasaAPantallaCompleta();
    void CreaCursor();
    void LiberaCursor();
    void CambiaCursor(int32_t cursor);
    // The shown bit and the saved-background bit, kept in the overlay when there is one.
    void MuestraCursor(bool mostrado);
    void OlvidaFondoCursor();

    ServiciosAplicacion servicios;
    FabricaPantallas fabrica;
    mutable std::unique_ptr<RelojPlataforma> relojPropio;  // made on first use when none is given

    bool inicializado = false;
    bool opciones[5] = {};
    uint8_t invulnerabilidadSecuencia = 0;
    bool cuentaPausa = false;
    int32_t contadorPausa = 0;
    bool interfazConsolas = false;
    int32_t siguienteRolling = 0;
    bool pintar = true;
    bool ratonEnVentana = false;
    int32_t ratonX = 0, ratonY = 0;
    int32_t versionDatos = 0;
    uint8_t valorReproduccion = 1;
    int32_t tipoActual = 0, tipoAnterior = 0;
    uint64_t duracionFotograma = 0;
    int64_t contadorEstadisticas = 0;
    float fps = 0.0f;
    float msPorCuenta = 0.0f;
    int64_t contadorInicioFotograma = 0;
    uint32_t tiempoVolcado = 0;
    bool entradaActiva = true;
    std::unique_ptr<Pantalla> pantallas[NUM_TIPOS_PANTALLA + 1];
    std::unique_ptr<ComandoAplicacion> pendiente;
    std::unique_ptr<MisionAplicacion> mision;
    bool mapeadoCargado = false;
    bool limiteFrecuencia = true;
    bool cursorVisible = true;
    int32_t cursorActual = 0;
    uint32_t estadoCursor = 0;  // the state word while there is no overlay
    bool cursoresCargados = false;
    std::unique_ptr<GEDestinoVentana> destino;
    std::unique_ptr<LentesCursor> lentes;
    std::vector<Notificacion> notificaciones[2];
    bool grabaRapidaRolling = false, cargaRapidaRolling = false;
    bool modoEspecial = false;
    int32_t estadoPrueba = PRUEBA_SIN_MEDIR;
    int32_t tipoCpu = 0;
    float sumaPrueba = 0.0f;
    int32_t fotogramasPrueba = 0;

    bool fotogramaPintado = true;
    SaltoAdaptativo salto;
};

// The one application object, created by start-up; null before and after.
extern GestorAplicacion* g_GestorAplicacion;
