// The viewer manager: the six world viewers of a mission ("VISOR MUNDO") and the dramatic inset
// ("VISOR MUNDO DRAMATICA"). It lays the viewers out on screen by one of eleven layouts, keeps one
// of them active (the one the player steers, most recently activated first in the viewers'
// order), runs the keyboard camera commands on it every frame and places the dramatic inset.
//
// What the manager reads from the interface, the input mapper and the mission comes through
// `CaraEntornoGestorVisores`; every answer has an empty default (no window container, no command
// held, camera keys allowed, no mouse).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GESuperficie.h"
#include "Juego/Vistas/CursorMundo.h"
#include "Juego/Vistas/V_Visor.h"

class V_Ventana;
class ColaPeticionesVista;
struct EventoInput;
struct VisorEscenario;

// Where one viewer looks, as a layout record keeps it (angles in degrees).
struct EntradaDisposicion {
    int32_t escenario = 0;
    float punto[3] = {};
    int32_t vista = -1;
    float inclinacion = FLT_MAX;
    float giro = FLT_MAX;
    float zoom = -1.0f;
    int32_t cambiado = 0;
};
// A layout and the views of the six viewers, to put back later.
struct RegistroDisposicion {
    int32_t disposicion = 0;
    EntradaDisposicion visores[6];
};

// One cell of a layout: a coordinate value v with multiplier m is v x m pixels when v >= 0 and
// (S / -v) x m when v < 0, S being the available width (x, ancho) or height (y, alto).
struct CeldaDisposicion {
    uint8_t usada = 0;
    int32_t x = 0, y = 0, ancho = 0, alto = 0;
    int32_t mx = 0, my = 0, mancho = 0, malto = 0;
};
struct DisposicionVisores {
    int32_t cuenta = 0;
    CeldaDisposicion celdas[6];
};
extern const DisposicionVisores TablaDisposiciones[11];

// The keyboard camera commands, as numbered in the input mapper's command table.
enum ComandoCamara : int32_t {
    CMD_SCROLLYZOOM_RAPIDO = 0,
    CMD_SCROLLYZOOM_LENTO = 1,
    CMD_ZOOM_IN = 2,
    CMD_ZOOM_OUT = 3,
    CMD_ZOOM_NORMAL = 4,
    CMD_SCROLL_UP = 5,
    CMD_SCROLL_DOWN = 6,
    CMD_SCROLL_LEFT = 7,
    CMD_SCROLL_RIGHT = 8,
    CMD_CAMARA_LEFT = 9,
    CMD_CAMARA_RIGHT = 10,
    CMD_CAMARA_UP = 11,
    CMD_CAMARA_DOWN = 12,
};

// The rates of the camera keys for one frame: normal, fast (command 0) or slow (command 1, which
// wins when both are held). `paso` is a binary angle.
struct RitmoCamara {
    float velocidad = 12.0f;
    float factorZoom = 1.05f;
    int32_t tipoZoom = 0;
    int32_t paso = 1 << 26;
};

// A request to show a scripted scene in the dramatic inset: the scenario, the inset's size code
// (0 a quarter of the screen, 1 a half, 2 three quarters), the world point, the zoom (-1 for the
// scenario's default), whether the camera keeps its limits, whether the buttons show, and the
// camera view and angles in degrees (FLT_MAX for the defaults).
struct PeticionDrama {
    int32_t escenario = 0;
    int32_t tamano = 0;
    float punto[3] = {};
    float zoom = -1.0f;
    uint8_t limitado = 1;
    uint8_t botones = 1;
    int32_t vista = -1;
    float inclinacion = FLT_MAX;
    float giro = FLT_MAX;
};

// What the manager asks of the program around it.
class CaraEntornoGestorVisores {
public:
    virtual ~CaraEntornoGestorVisores() = default;
    // The screen size of the options' video mode.
    virtual void GetTamanoPantalla(int32_t& ancho, int32_t& alto)
    {
        ancho = 640;
        alto = 480;
    }
    // The interface's window manager refreshes its active window.
    virtual void RefrescaVentanaActiva() {}
    // Whether a command of the input mapper is held (so every camera command can be rebound).
    virtual bool IsComandoActivo(int32_t comando)
    {
        (void)comando;
        return false;
    }
    // Input is accepted: the input manager plays back, or the main window has the keyboard focus.
    virtual bool IsEntradaAceptada() { return true; }
    // The mission allows the camera keys; it forbids edge scrolling.
    virtual bool IsTeclasCamaraPermitidas() { return true; }
    virtual bool IsBordeProhibido() { return false; }
    // A mission exists.
    virtual bool HayMision() { return false; }
    // The mouse position when it is inside the main window.
    virtual bool GetRaton(int32_t& x, int32_t& y)
    {
        (void)x, (void)y;
        return false;
    }
    // The options' free desk format ("ESCRITORIO_FORMATO_LIBRE") and its rectangle.
    virtual bool GetFormatoLibre(GERect& rect)
    {
        (void)rect;
        return false;
    }
    // The options' "MARGENES_UNLOCK" switch.
    virtual bool IsMargenesLibres() { return false; }
    // The global parameters' "SCROLLENMARGENES" (section "VISORES").
    virtual bool IsDesplazamientoBorde() { return false; }
    // The input manager records or plays back input, and the line it writes into its log.
    virtual bool IsGrabandoOReproduciendo() { return false; }
    virtual void EscribeTraza(const char* linea) { (void)linea; }
};

class GestorVisores : public CaraGestorVisores {
public:
    static constexpr int32_t NUM_VISORES = 6;
    static constexpr int32_t ID_VISOR = 100, ID_DRAMA = 105;
    static constexpr int32_t DISPOSICION_RECT = 10;

    GestorVisores();
    ~GestorVisores() override;
    GestorVisores(const GestorVisores&) = delete;
    GestorVisores& operator=(const GestorVisores&) = delete;

    // Every field to its reset value (the viewers are not touched).
    void Inicializa();
    // Creates the six viewers on the record's scenario; 0, or 1 with nothing left behind.
    int32_t Crea(const RegistroCreacionVisor* registro);
    void Destruye();
    void MarcaSinCambios();
    // Saves (1) or loads (0) the manager block ("GVVI"); 0 on success. A failed load leaves the
    // manager without viewers and not created.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    // ---- Layout ----
    void SetDisposicion(int32_t disposicion);
    void SetDisposicionRect(const GERect& rect);
    // Lays the viewers out in the current layout (the other viewers aligned to the first one), or
    // in the free format's rectangle.
    void AplicaDisposicion();
    // The layout fitted to the screen in force: applied as `AplicaDisposicion` does unless every
    // shown viewer already stands where it puts them, with the border it gives them (a change of
    // video mode to the size in force, as entering the mission screen makes, or a game loaded on
    // the screen it was saved on). Laying them out again would re-centre each camera on its
    // renderer's whole-pixel origin and align the other viewers to the first one's picture: the
    // view would jump, and a loaded game would not go on as the game that was saved.
    void AjustaDisposicion();
    void OrdenaYSitua(int32_t disposicion, bool ordenar, const GERect& rect);
    // The other viewers continue the first one's picture.
    void AlineaVisores();
    void SetLadoBotones(bool derecha);
    static GERect GetRectDisposicion(int32_t disposicion, int32_t celda, int32_t ancho, int32_t alto);
    // Sorts the viewers by their order value, ascending.
    void Ordena();

    // ---- Active viewer and lookup ----
    void SetVisorActivo(V_Visor* visor);
    // A press in a viewer that is neither active nor the dramatic one activates it and is
    // swallowed (false); anything else goes on (true).
    bool ClickEnVisor(V_Visor* visor, const EventoInput& mensaje) override;
    V_Visor* BuscaVisorPorId(int32_t id) const;
    int32_t GetIdDrama() const;
    int32_t GetEscenarioActivo() const;

    // ---- Per frame ----
    void Actualiza();
    // The camera rates for the commands held now.
    static RitmoCamara GetRitmoCamara(CaraEntornoGestorVisores& entorno);
    // Runs the keyboard camera commands (and edge scrolling) on the active viewer.
    void TeclasCamara();

    // ---- The mouse ----
    // Every viewer's pick under the resting mouse (the six, then the dramatic one).
    void ActualizaRaton();
    void SetPuntoRaton(const PuntoCursor& punto, int32_t escenario) override;
    void GetPuntoRaton(PuntoCursor& salida, int32_t& escenario) const override;
    void SalidaRaton() override;
    // Ends every viewer's drag and gives the mouse capture back when a viewer holds it.
    void SueltaRaton();
    // The attached viewer under the mouse: the dramatic one first, then the six in order (none
    // while the mission forbids picking); the same over the six only (none under the pick-lock).
    V_Visor* GetVisorBajoRaton() const;
    V_Visor* GetVisorEnRaton() const;

    // ---- The world cursor marker ----
    void ActualizaCursorMundo();
    void SetModoCursorMundo(bool visible);
    CursorMundo* GetCursor() const { return Cursor.get(); }

    // ---- The view request queue ----
    ColaPeticionesVista* GetPeticiones() const { return Peticiones.get(); }

    // ---- Dramatic viewer ----
    // The inset's rectangle for a size code on a W x H screen: a quarter, a half or three
    // quarters of the screen at (2, 45); empty for any other code.
    static GERect GetRectDrama(int32_t codigo, int32_t ancho, int32_t alto);
    // Shows the request in the inset, making the dramatic viewer when there is none.
    void CreaDrama(const PeticionDrama& peticion);
    // Moves the shown inset to the request.
    void SetDrama(const PeticionDrama& peticion);
    void CierraDrama();

    // ---- Camera steps of the manager ----
    // The turn, tilt and zoom keys on the active viewer.
    // `contado`: this turn's move was counted already.
    void TeclasGiroYZoom(const RitmoCamara& ritmo, bool contado = false);
    // The line of the input log for the active viewer's camera.
    bool GetLineaTraza(char* linea, size_t tamano) const;
    // Binds the six viewers to the record at the default zoom and aligns them.
    void SetMundo(const RegistroCreacionVisor& registro);
    void ReiniciaVistas();
    std::unique_ptr<RegistroDisposicion> GuardaDisposicion() const;
    void RestauraDisposicion(const RegistroDisposicion& registro);
    // The viewers on screen (the six attached ones, then the dramatic one) as the scenario list
    // collects the shown scenarios from them; the count added.
    int32_t ListaEscenariosVisibles(std::vector<VisorEscenario>& visores) const;

    // ---- Forwarded to the active viewer (nothing without one; angles in degrees) ----
    void SetZoomActivo(float zoom);
    void ZoomPorFactorActivo(float factor);
    void ZoomEntreFactorActivo(float factor);
    void VistaAnteriorActivo();
    void VistaSiguienteActivo();
    // Only on a flat scenario without the free camera.
    void VistaAnteriorSiPermitido();
    void VistaSiguienteSiPermitido();
    void VistaExtraActivo();
    void EscenarioAnterior();
    void EscenarioSiguiente();
    bool IsVisibleActivo(const float punto[3]) const;
    // The active viewer's floor point and visible extent; zeros without one.
    void GetPosicionVistaActiva(float punto[3], float direccion[3]) const;
    void DesplazaActivo(const float puntoPlano[2]);
    void CentraActivo(const float punto[3]);
    void SigueBichoActivo(Bicho* bicho, bool bloquear);
    void DetieneActivo();
    void SituaActivo(const RegistroCreacionVisor& registro);
    void CentraEnBicho(Bicho* bicho);
    // The active viewer's modifier change and the bicho under its cursor (none without a viewer).
    void CambiaModificadores(int32_t teclas);
    Bicho* BuscaBichoEnCursor();
    // The pick under the active viewer's mouse as "( x y z scenario )", whole units; empty without
    // a viewer or a floor under the mouse. `CopiaPosicionRaton` puts it on the clipboard.
    std::string GetTextoPosicionRaton();
    void CopiaPosicionRaton();
    // Whether a viewer shows the bicho's scenario with the bicho in sight.
    bool IsEntidadVisible(const Bicho* bicho) const;
    void MuestraPosicion(const float punto[3], int32_t escenario);
    void MuestraPosicionCompleta(const float punto[3], int32_t escenario, float giro, float inclinacion);
    void MuestraPosicionDesde(const float punto[3], const float desde[3], int32_t escenario, float giro,
                              float inclinacion, float zoom);
    void MuestraPosicionGirando(const float punto[3], const float desde[3], int32_t escenario, float giro,
                                float inclinacionInicial, float inclinacionFinal, float zoom);
    // The active viewer's view record: 28, or 0 without an active viewer.
    int32_t GetVistaCamara(RegistroVistaVisor& salida) const;
    void SetVistaCamara(const RegistroVistaVisor& registro);
    void SetMiraDrama(int32_t tipo);

    // ---- Developer toggles on the active viewer ----
    void ConmutaLimites();
    void ConmutaCamaraLibre();
    void ConmutaPintaEscenario();
    void ConmutaMarcaMalla1Activo();
    void ConmutaMarcaMalla2Activo();
    void ConmutaMarcaFondoActivo();
    void ConmutaMarcoActivo();
    void ConmutaSinEscenarioActivo();
    void ConmutaMarcadorActivo(int32_t traza);
    void ConmutaBitMarcadorActivo(int32_t bit);

    // ---- Visible scenarios ----
    // Whether a binary angle lies on the arc from `desde` to `hasta` (wrapping through 0).
    static bool DentroDeArco(uint32_t angulo, uint32_t desde, uint32_t hasta);

    // ---- The viewers' face ----
    int32_t GetDisposicion() const override { return Disposicion; }
    int32_t GetDetalleFondo() const override { return AjusteFondo; }
    int32_t GetModoMalla() const override { return ModoMalla; }
    bool IsForzarRepintado() const override { return ForzarRepintado != 0; }
    bool IsBotonesDerecha() const override { return BotonesDerecha != 0; }
    bool IsPixelEntero() const override { return PixelEntero != 0; }
    void HazActivo(V_Visor& visor) override { SetVisorActivo(&visor); }
    void CierraDramatico() override { CierraDrama(); }
    void MuestraEnActivo(int32_t escenario, const float punto[3], int32_t vista, float inclinacion,
                         float giro) override;
    // The sound listeners follow the active and the dramatic viewer.
    void ActualizaOyente() override;
    void AvisaEscenarioCambiado() override { escenarioCambiado = true; }
    // Whether a viewer changed scenario since the background loader last cleared it.
    bool IsEscenarioCambiado() const { return escenarioCambiado; }
    void LimpiaEscenarioCambiado() { escenarioCambiado = false; }

    // ---- Reading ----
    V_Visor* GetVisor(int32_t i) const { return (i >= 0 && i < NUM_VISORES) ? Visores[size_t(i)] : nullptr; }
    V_Visor* GetVisorActivo() const { return VisorActivo; }
    V_Visor* GetVisorDrama() const { return VisorDrama; }
    int32_t GetNumVisores() const { return NumVisores; }
    bool IsCreado() const { return Creado != 0; }
    bool IsDramaActivo() const { return DramaActivo != 0; }
    // The loop turns in which a camera key scrolled, turned, tilted or zoomed the active viewer
    // (not saved: for the developer runs' reports).
    int32_t GetMovimientosTeclas() const { return MovimientosTeclas; }

    // The window the viewers hang from: the one the owner gave (the mission's root window, under
    // the interface's element windows).
    V_Ventana* GetContenedor() const { return ContenedorPropio; }
    void SetContenedor(V_Ventana* ventana) { ContenedorPropio = ventana; }

    // The environment used; null for the empty one.
    static CaraEntornoGestorVisores* Entorno;

    uint8_t Creado = 0;
    int32_t NumVisores = 0;
    int32_t Disposicion = 0;
    uint8_t DramaActivo = 0;
    int32_t EscenarioRaton = 0;
    PuntoCursor PuntoRaton;
    int32_t Margenes[4] = {};  // izquierda, derecha, arriba, abajo
    int32_t AjusteFondo = 0;
    int32_t ModoMalla = 3;
    uint8_t ForzarRepintado = 0;
    uint8_t BotonesDerecha = 0;
    uint8_t PixelEntero = 1;
    uint8_t DesplazamientoBorde = 0;
    uint8_t SinDesplazamientoBorde = 0;
    int32_t MovimientosTeclas = 0;
    uint8_t RefrescoPendiente = 0;

private:
    // Whether the shown viewers stand where the current layout (or the free format's rectangle)
    // on the current screen puts them, with the border it gives them.
    bool IsDisposicionColocada() const;
    CaraEntornoGestorVisores& Env() const;
    // Hangs the first `cuantos` viewers from the interface's container and takes the others off.
    void Engancha(int32_t cuantos);
    void Desengancha(V_Visor* visor);
    int32_t GrabaCargaPeticiones(int32_t direccion, FlujoGrabaCarga* flujo);

    std::array<V_Visor*, NUM_VISORES> Visores{};
    V_Visor* VisorActivo = nullptr;
    V_Visor* VisorDrama = nullptr;
    std::unique_ptr<CursorMundo> Cursor;
    std::unique_ptr<ColaPeticionesVista> Peticiones;
    V_Ventana* ContenedorPropio = nullptr;
    bool escenarioCambiado = false;
};
