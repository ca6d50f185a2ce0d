// The viewer window: the game window through which the player sees one scenario of the world at a
// time, through that scenario's renderer and the viewer's own camera. It binds a scenario (at a
// world point, or sliding in from a screen point), prepares and draws one frame (the border, the
// scene, the developer traces, the drag box, the cables, the sight overlay and its buttons), and
// answers the projection questions of everything that draws or picks through it.
//
// The parts of the game the viewer reaches but does not own are seen through the narrow faces
// below: the viewer manager that creates and lays out the viewers (`CaraGestorVisores`), and the
// mission around them (`CaraEntornoVisor`: the mission's tick, the glide of the camera, the sight
// overlay, the cursor, the developer traces and the map's cables). While a face is absent the
// viewer skips what it would have asked of it.
//
// A viewer is created (`Crea`, with its manager or none) on a scenario of the world's list, placed
// (`SetRectVisor`) and attached to a window tree: one in no tree marks its renderer idle, and the
// scenario view then prepares nothing for it. Every frame the manager calls `InicioFrame`, and the
// window tree draws it (`Pinta`).
#pragma once

#include <cfloat>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Escena/CamaraVisor.h"
#include "EngineGrafico/Escena/MovimientoCamara.h"
#include "Juego/Bichos/ConsultasMision.h"
#include "Juego/Escenarios/VistaEscenario.h"
#include "Juego/Mapa/FormaVolumen.h"
#include "Juego/Vistas/PuntoCursor.h"
#include "base/EnlaceLista.h"
#include "utils/V_Ventana.h"

class Bicho;
class Escenario;
struct CamaraEscenario;
class GEEscenario3D;
class GERender3D;
class GELienzo;
class ListaEscenarios;
class RenderEscenario;
class V_Visor;
class FlujoGrabaCarga;

// The drawing options handed to the renderer every frame: five values and a byte, then the
// option word.
struct OpcionesRender3D {
    int32_t valores[5] = {};
    uint8_t activo = 1;
    int32_t opciones = 0;
};

// The view record of `V_Visor::GetVista` (28 bytes when stored): angles are binary.
struct RegistroVistaVisor {
    int32_t escenario = 0;
    int32_t vista = 0;
    int32_t inclinacion = 0;
    int32_t giro = 0;
    float zoom = 1.0f;
    float x = 0.0f, y = 0.0f;
};

// Where a new viewer starts: a scenario, a world point, a camera view and the angles in degrees
// (the largest float for the scenario's default).
struct RegistroCreacionVisor {
    int32_t escenario = 0;
    float punto[3] = {};
    int32_t vista = -1;
    float inclinacion = FLT_MAX;
    float giro = FLT_MAX;
};

// A cable of the map as the viewer draws it: its scenario, whether it is drawn at run time, its
// nodes (ground point and height) and the bichos hooked on it (empty entries left out).
struct NodoCableVisor {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float altura = 0.0f;
};
struct ColgadoCableVisor {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    bool cilindro = false;  // the collision volume is a cylinder
    float radio = 0.0f;
    float altura = 0.0f;  // the collision volume's height
};
struct CableVisor {
    int32_t escenario = -1;
    bool pintadoDinamico = false;
    std::vector<NodoCableVisor> nodos;
    std::vector<ColgadoCableVisor> colgados;
};

// One straight line of a drawn cable, between two world points.
struct TramoCableVisor {
    float a[3] = {};
    float b[3] = {};
};

// The running glide or follow of a viewer's camera.
class CaraMovimientoVisor {
public:
    virtual ~CaraMovimientoVisor() = default;
    // Whether the motion follows a bicho (else it glides to a point).
    virtual bool IsSeguimiento() const = 0;
    // The followed bicho, null for a glide.
    virtual class Bicho* GetBicho() const = 0;
    // A glide gets a new end point on the projection plane.
    virtual void SetDestino(const float punto[2]) = 0;
    // Saves the motion's own record; 0 on success. A motion that cannot be saved fails the save.
    virtual int32_t Graba(FlujoGrabaCarga* flujo)
    {
        (void)flujo;
        return 1;
    }
    // One frame of the motion; true when it has finished (the viewer then ends it).
    virtual bool Actualiza() { return true; }
    // The camera was moved under the motion: it goes on from where the camera now is.
    virtual void Reanuda() {}
};

// A zoom or turn animation of a viewer (owned, deleted when the view changes).
class CaraAnimacionVisor {
public:
    virtual ~CaraAnimacionVisor() = default;
    // One frame of the animation; true when it has finished (the viewer then deletes it).
    virtual bool Actualiza() { return true; }
    // A zoom animation's end zoom and zoom-step kind.
    virtual float GetZoomFinal() const { return 1.0f; }
    virtual int32_t GetTipo() const { return 0; }
};

// The sight overlay drawn over a viewer: type 0 none, 1 binoculars, 2 gun sight.
class CaraMiraVisor {
public:
    virtual ~CaraMiraVisor() = default;
    virtual void SetTipo(int32_t tipo) = 0;
    virtual void Pinta(GELienzo& lienzo, V_Visor& visor) = 0;
};

// The developer traces a viewer shows.
class CaraTrazasVisor {
public:
    virtual ~CaraTrazasVisor() = default;
    // Whether tracing is available.
    virtual bool IsDisponible() = 0;
    // One more (one fewer) object of that kind in the trace registry.
    virtual void Registra(int32_t tipo) = 0;
    virtual void Desregistra(int32_t tipo) = 0;
    // Toggles a bit of the global option word of a trace.
    virtual void ConmutaBit(int32_t traza, int32_t bit) = 0;
    virtual void Pinta(GELienzo& lienzo, V_Visor& visor, int32_t traza, int32_t parametro) = 0;
    // The option display of a trace, and the overlay common to every viewer.
    virtual void PintaOpciones(GELienzo& lienzo, int32_t traza) = 0;
    virtual void PintaComun(GELienzo& lienzo, V_Visor& visor) = 0;
};

// What a viewer asks of the mission around it. Every answer has an empty default: no tick, no
// mission name, no glide, no sight overlay, no traces, no cables.
class CaraEntornoVisor {
public:
    virtual ~CaraEntornoVisor() = default;
    // The running mission's drawn frames, handed to the renderer, which stamps what it draws with
    // it (the animators compare the stamp with the same count); 0 without a mission.
    virtual int32_t GetTickMision();
    // The running mission's name (its last position is stored under it), null for none.
    virtual const char* GetNombreMision();
    // Whether the input manager plays a recording back.
    virtual bool IsReproduciendo();
    // Whether it records input or plays a recording back (the zoom motions step freely then).
    virtual bool IsGrabandoOReproduciendo() { return IsReproduciendo(); }
    // A new glide of the viewer's camera to a projection-plane point, already started; null when
    // none can be made. The default makes the viewers' own glide.
    virtual std::unique_ptr<CaraMovimientoVisor> CreaDeslizamiento(V_Visor& visor, const float punto[2],
                                                                   float aceleracion, float maxima);
    // A new sight overlay, initialised, with no kind; null for none.
    virtual std::unique_ptr<CaraMiraVisor> CreaMira() { return nullptr; }
    // The application's binocular lens drawn doubled around (x, y) of the canvas.
    virtual void PintaLenteDoble(GELienzo& lienzo, int32_t x, int32_t y) { (void)lienzo, (void)x, (void)y; }
    // A saved motion of the viewer's camera read back; null (the load fails) when none can be.
    // The default reads the viewers' own glide or follow.
    virtual std::unique_ptr<CaraMovimientoVisor> CargaMovimiento(V_Visor& visor, FlujoGrabaCarga* flujo);
    // The in-game interface's scenario display is told the scenario shown.
    virtual void AvisaEscenario(int32_t escenario) { (void)escenario; }
    // The application draws the current cursor.
    virtual void PintaCursor(GELienzo& lienzo) { (void)lienzo; }
    // The picture of a viewer button's name in the mission's interface libraries; null for none.
    virtual GEImagen* BuscaImagenBoton(const char* nombre)
    {
        (void)nombre;
        return nullptr;
    }
    // The cursor the in-game interface chooses for the pointer over a viewer; 0 without one.
    virtual int32_t GetCursor() { return 0; }
    virtual CaraTrazasVisor* GetTrazas() { return nullptr; }
    // The map's cables, in list order.
    virtual int32_t GetNumCables() { return 0; }
    virtual bool GetCable(int32_t i, CableVisor& cable)
    {
        (void)i, (void)cable;
        return false;
    }
    // The world's automatic camera zones as the zone follow reads them; null without any.
    virtual const class MundoMovimientoCamara* GetZonasCamara() { return nullptr; }
};

// The viewer manager as its viewers see it.
class CaraGestorVisores {
public:
    virtual ~CaraGestorVisores() = default;
    // The screen layout (5: the active viewer keeps a black border; 10: one viewer at an explicit
    // rectangle, black around it).
    virtual int32_t GetDisposicion() const = 0;
    // The background-model and mesh-mode settings handed to the renderers, and the force-redraw
    // switch.
    virtual int32_t GetDetalleFondo() const = 0;
    virtual int32_t GetModoMalla() const = 0;
    virtual bool IsForzarRepintado() const = 0;
    // The camera button goes at the bottom-right corner.
    virtual bool IsBotonesDerecha() const = 0;
    // At zoom 1 the camera hands the renderer whole pixels.
    virtual bool IsPixelEntero() const = 0;
    // Makes the viewer the active one.
    virtual void HazActivo(V_Visor& visor) = 0;
    // Closes the dramatic viewer.
    virtual void CierraDramatico() = 0;
    // Shows a view in the active viewer with its current zoom (angles in degrees).
    virtual void MuestraEnActivo(int32_t escenario, const float punto[3], int32_t vista, float inclinacion,
                                 float giro) = 0;
    // The sound listener follows the viewers.
    virtual void ActualizaOyente() = 0;
    // A viewer changed the scenario it shows; the background loader takes the news from the
    // manager.
    virtual void AvisaEscenarioCambiado() {}
    // A press in a viewer that is not active activates it and is swallowed (false).
    virtual bool ClickEnVisor(V_Visor* visor, const EventoInput& mensaje)
    {
        (void)visor, (void)mensaje;
        return true;
    }
    // The last pick under the mouse and its scenario: stored, read back; the mouse left a viewer.
    virtual void SetPuntoRaton(const PuntoCursor& punto, int32_t escenario) { (void)punto, (void)escenario; }
    virtual void GetPuntoRaton(PuntoCursor& salida, int32_t& escenario) const
    {
        salida = PuntoCursor{};
        escenario = 0;
    }
    virtual void SalidaRaton() {}
};

// The environment every viewer uses; null for the empty one.
extern CaraEntornoVisor* g_EntornoVisor;

// The button window of the viewers ("CamaraV", "CloseV", "GoV"): the picture of its name from the
// mission's interface libraries when there is one (its shade brighter while pressed, a little
// brighter under the mouse; its transparent pixels are not part of the button), else its text in a
// dark box. A left click tells its viewer which button it is.
class BotonVisor : public V_Ventana {
public:
    static constexpr int32_t ALTO = 20;
    // Shade levels of the picture: normal, pressed or active, under the mouse.
    static constexpr int32_t NIVEL_NORMAL = 0, NIVEL_PULSADO = 1, NIVEL_RATON = 2;

    BotonVisor(V_Visor* visor, int32_t boton, int32_t grupo, const char* texto);
    ~BotonVisor() override;

    void Pinta(GELienzo& lienzo) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    void Ejecuta() override;
    void EntraRaton() override { raton = 1; }
    void SaleRaton() override;
    void PierdeCaptura() override { pulsado = 0; }
    bool ContienePunto(int32_t px, int32_t py) override;

    // The pictures (the first is drawn; the largest gives the size, the position is kept); the
    // first's palette gets the three shade levels. Null leaves the text box.
    void SetImagenes(GEImagen* primera, GEImagen* segunda = nullptr, GEImagen* tercera = nullptr);
    void SetEspejo(bool valor) { espejo = valor ? 1 : 0; }
    void SetActivo(bool valor) { activo = valor ? 1 : 0; }
    // The shade level the picture is drawn with now.
    int32_t GetNivel() const;

    int32_t GetBoton() const { return boton; }
    const std::string& GetTexto() const { return texto; }
    bool IsDerecha() const { return derecha; }
    void SetDerecha(bool valor) { derecha = valor; }
    // The viewer is gone: clicks go nowhere from now on.
    void OlvidaVisor() { visor = nullptr; }

private:
    V_Visor* visor;
    int32_t boton;
    std::string texto;
    bool derecha = false;
    uint8_t activo = 0, pulsado = 0, raton = 0, espejo = 0;
    GEImagen* imagenes[3] = {};
};

class V_Visor : public V_Ventana, public VisorCamara, public VisorVista, public ConsultasVisor {
public:
    static constexpr double kGradosABinario = 11930464.711111112;
    static constexpr int32_t kFundidoDeslizamiento = 8;
    static constexpr int32_t kFundidoZoom = 5;

    V_Visor();
    // Viewers made from now on take serial numbers past this one: a number restored from a save
    // is never handed out again.
    static void ReservaIdVisor(int32_t id);
    ~V_Visor() override;

    // ---- The window ----
    void Destruye() override;
    void Pinta(GELienzo& lienzo) override;
    // Attaching to or leaving a window tree: the world refreshes its shown scenarios, the
    // buttons follow and the renderer is marked idle or not.
    void SetPadre(V_Ventana* nuevo) override;
    int32_t GetCursor() override;
    bool GetRectCliente(GERect& salida) const;
    // The manager's layout places the viewer.
    virtual void SetRectVisor(const GERect& r);

    // ---- Creation and release ----
    // 0, or 1 when the window or the renderer of the starting scenario could not be had (the
    // viewer is then released).
    int32_t Crea(CaraGestorVisores* gestor, int32_t id, const char* nombre, const RegistroCreacionVisor* registro,
                 bool conBotones);
    void Libera();

    // ---- Binding a scenario ----
    // `punto` is a world point; `inclinacion` and `giro` degrees (FLT_MAX for the default);
    // `zoom` -1 for the scenario's default; `deslizarDesde` a screen point or null.
    void SetEscenario(int32_t escenario, const float punto[3], int32_t vista, float inclinacion, float giro, float zoom,
                      const int32_t* deslizarDesde, bool conservarSeguimiento);
    // Shows a scenario at its default place; ignored beyond the world's scenario count.
    void SetEscenarioNumero(int32_t escenario);
    void Refresca();
    // The 28-byte view record; returns 28.
    int32_t GetVista(RegistroVistaVisor& salida) const;
    void SetVistaRegistro(const RegistroVistaVisor& registro);
    void ActualizaEscalaRender();
    // Binds a camera view of a flat scenario.
    void CambiaVista(int32_t vista);

    // ---- Per frame ----
    void InicioFrame();
    void CalculaFlagsRender();
    void ActualizaVisibilidadRender();
    void PintaBorde(GELienzo& lienzo, uint32_t color);
    void PintaCables(GELienzo& lienzo);
    // The lines a cable is drawn with, in drawing order.
    static void TramosCable(const CableVisor& cable, std::vector<TramoCableVisor>& tramos);

    // ---- Projection accessors (with a renderer bound) ----
    const GETransformacion& GetTransformacion() const override;
    // {offset x, offset y, zoom, inverse zoom}.
    void GetEscalaPantalla(float escala[4]) const override;
    // A world point as a window position: projected, scaled, and offset by the viewer's screen
    // rectangle (not rounded, not clipped).
    void MundoAVentana(const float mundo[3], float ventana[2]) const;
    void GetAnguloGiro(int32_t& salida) const override;
    void GetAnguloInclinacion(int32_t& salida) const override;
    void GetOrigenVista(float salida[2]) const;
    void GetRectPantalla(GERect& salida) const;
    float GetZoom() const;
    using V_Ventana::GetPosicion;
    void GetPosicion(float salida[2]) const;
    void GetCentro(float salida[2]) const;
    // The world point under the middle of the drawing area (zeros when none is found).
    void GetPosicionCamara(float salida[3], bool recalcular);
    const CamaraEscenario* GetPuntosCamara() const;
    int32_t GetNumPuntosCamara() const;
    bool IsEscenarioGirable() const;
    bool IsEscenarioLibre() const;
    bool IsVistaPreparada() const;

    // ---- Buttons ----
    void PulsaBoton(int32_t id);
    void ArreglaBotones();
    void ColocaBotonCamara(const GERect& r);
    void MuestraBotonCamara();
    void OcultaBotonCamara();
    // A button of this viewer is being deleted.
    void OlvidaBoton(BotonVisor* boton);

    // ---- Keyboard scrolling ----
    // A scroll request on one axis: its top speed becomes `velocidad` x 1.5 (divided by the zoom
    // below zoom 1) and the axis is pushed by a fifteenth of it. Ignored while the view turns.
    void DesplazaXMas(float velocidad);
    void DesplazaXMenos(float velocidad);
    void DesplazaYMas(float velocidad);
    void DesplazaYMenos(float velocidad);
    // Speeds up, clamps or brakes the scroll and moves the camera by it; whether it moved.
    bool AplicaVelocidad();
    // Moves the camera by a projection-plane delta.
    void Desplaza(const float delta[2], bool limitar);
    bool IsVelocidadAlta() const;
    // The player scrolled: a running glide or follow ends.
    void SetDesplazamientoManual(bool valor);

    // ---- Camera control: placing (world points, or points of the projection plane) ----
    struct RegistroEscenario;
    void CentraEnPunto(const float punto[3]);
    void Situa(const float punto[3], float zoom);
    void SituaEnPlano(const float puntoPlano[2], float zoom);
    void CentraEnPuntoPantalla(const float puntoPlano[2]);
    // Works `PuntoCamara` out again when it is unset or a follow runs.
    void AseguraPuntoCamara();
    // Whether the world point is drawn inside the renderer's visible rectangle.
    bool IsPuntoVisible(const float punto[3]) const;
    // The scenario under a projection-plane point: the last linked sub-scenario whose area for the
    // current camera view holds it, else the one shown.
    int32_t EscenarioEnPunto(const float puntoPlano[2]) const;
    // A flat scenario's floor point under the middle of the view, and the visible extent from the
    // top-left to the bottom-right corner on the ground; zeros otherwise.
    void GetPosicionVista(float punto[3], float direccion[3]) const;

    // ---- Glides and follows ----
    void DesplazaA(const float puntoPlano[2], float aceleracion, float maxima);
    void Centra(const float punto[3], float aceleracion, float maxima);
    void SigueBicho(Bicho* bicho, bool bloquear, float aceleracion, float maxima);
    void DetieneMovimiento();

    // ---- Zoom ----
    // The steps and factor of a zoom-step kind (0 normal, 1 slow, 2 fast; any other: none).
    static void GetPasosZoom(int32_t tipo, int32_t& pasos, float& factor);
    // Level mode: the limits on and the free camera off.
    bool IsModoNiveles() const { return Limitado != 0 && CamaraLibre == 0; }
    void SetZoom(float zoom);
    void SetEscala(float desde, float hasta);
    void ZoomAcercaNivel(int32_t tipo);
    void ZoomAlejaNivel(int32_t tipo);
    // The zoom motions restrict the camera's moves between their steps: while restricted, a zoom
    // step waits as long as the view is being scrolled at speed.
    void SetRestriccionMovimiento(bool restringido) { restriccionMovimiento = restringido ? 1 : 0; }
    bool IsMovimientoCamaraPermitido() const;
    // The zoom of the first level after `nivel` the camera can show here, 1.0 when none.
    float NivelAlejaDisponible(int32_t nivel);
    void RestauraVista();

    // ---- Turning (binary angles) ----
    void GiraMas(int32_t delta);
    void GiraMenos(int32_t delta);
    void SetAngulos(int32_t giro, int32_t inclinacion);
    void InclinaMas();
    void InclinaMenos();
    void GiraA(int32_t giro, int32_t inclinacion, const float punto[3], float zoom);
    void GiraEnPuntoCamara(int32_t giro, int32_t inclinacion);
    // A flat scenario binds every camera view on those angles; else the renderer takes them.
    bool SetVistaAngulos(int32_t giro, int32_t inclinacion, const float origen[2]);
    // The scenario camera point after (`adelante`) or before the current rotation.
    void BuscaPuntoCamara(bool adelante, int32_t& giro, int32_t& inclinacion) const;
    void GiraPuntoSiguiente();
    void GiraPuntoAnterior();

    // ---- Camera views of flat scenarios ----
    void VistaSiguiente();
    void VistaAnterior();
    void VistaExtra();

    // ---- Entering a scenario from where a bicho was seen (angles in degrees) ----
    void SetEscenarioDesde(const float punto[3], const float desde[3], int32_t escenario, float giro, float inclinacion,
                           float zoom);
    void SetEscenarioGirando(const float punto[3], const float desde[3], int32_t escenario, float giro,
                             float inclinacionInicial, float inclinacionFinal, float zoom);

    // ---- Camera memory ----
    void GuardaRegistroEscenario(int32_t escenario, const float punto[3], int32_t vista, float inclinacion, float giro,
                                 float zoom);
    // The remembered camera of a scenario over its defaults; false when the scenario is unknown.
    bool GetRegistroEscenario(int32_t escenario, RegistroEscenario& salida) const;
    void OlvidaRegistros();
    // Reads the options' last position of the mission into the mission-position fields.
    void LeePosicionMision();
    void AplicaPosicionMision();
    void ReiniciaCamara();

    // ---- Per frame ----
    void ActualizaCamara();
    void SigueZona();

    CaraAnimacionVisor* GetAnimGiro() const { return AnimGiro.get(); }
    CaraAnimacionVisor* GetAnimZoomAleja() const { return AnimZoomAleja.get(); }
    CaraAnimacionVisor* GetAnimZoomAcerca() const { return AnimZoomAcerca.get(); }
    // ---- Mouse input and picking ----
    // The mouse entered the viewer, or rests over it: its position comes from the application.
    void EntraRaton() override;
    void MueveRaton();
    void RatonEncima() override { MueveRaton(); }
    void SaleRaton() override;
    void PierdeCaptura() override;
    void ProcesaRaton(int32_t manejado, const EventoInput& mensaje) override;
    const char* GetTextoAyuda(int32_t x, int32_t y) override;
    using V_Ventana::BuscaEnPunto;
    // The bicho and the wall under a window point (list order, no cursor-action tests).
    void BuscaEnPunto(int32_t x, int32_t y, Bicho*& bicho, Area*& area);
    // Fills the pick record for a point of the drawing area.
    void BuscaPuntoCursor(PuntoCursor& salida, int32_t x, int32_t y);
    // The same for a window point, clamped to the drawing area; whether it lies in the window.
    bool PicaEnPantalla(PuntoCursor& salida, int32_t x, int32_t y);
    // A window point, clamped to the drawing area, on the projection plane; whether it lies in
    // the window.
    bool PantallaAPlano(float salida[2], int32_t x, int32_t y) const;
    // The next pick recomputes (the camera moved, bichos were deleted).
    void InvalidaPuntoCursor();
    Bicho* BuscaBichoEnCursor();
    void CambiaModificadores(int32_t teclas);
    // Per frame: the pick under the resting mouse goes to the manager.
    void ActualizaRaton();
    // Collects the bichos a box (projection-plane units) selects and hands them to the interface;
    // answers them.
    std::vector<Bicho*> SeleccionaEnRect(const RectanguloSeleccion& rect);
    const PuntoCursor& GetPuntoCursorCache() const { return PuntoCursorCache; }

    // ---- Saved state ----
    // Saves (1) or loads (0) the viewer record; 0 on success. A load first resets the viewer and
    // stores `gestor`; a failed load leaves a released viewer.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo, CaraGestorVisores* gestor);

    // ---- Other operations ----
    void SetMira(int32_t tipo);
    void SetCambiado(bool valor);
    bool ConmutaMarcaFondo();
    bool ConmutaMarcaMalla1();
    bool ConmutaMarcaMalla2();
    void SetMarcaFondo(bool valor);
    void SetMarcaMalla1(bool valor);
    void SetMarcaMalla2(bool valor);
    // Toggles bits of the drawing options' option word.
    void ConmutaOpcionRender(int32_t bits) { OpcionesRender.opciones ^= bits; }

    // ---- Developer traces ----
    void AnadeMarcador(int32_t traza, int32_t parametro);
    void QuitaMarcadorClave(int32_t traza);
    bool TieneMarcador(int32_t traza) const;
    void ConmutaMarcador(int32_t traza);
    void ConmutaBitMarcador(int32_t bit);
    void PintaMarcadores(GELienzo& lienzo);

    // ---- Reading ----
    GERender3D* GetRender3D() const { return Render; }
    GEEscenario3D* GetEscenario3D() const { return Grafico; }
    Escenario* GetDatosEscenario() const { return DatosEscenario; }
    // The scenario shown (also while it has no renderer).
    int32_t GetNumEscenario() const override { return NumEscenario; }
    CamaraVisor* GetCamara() const { return Camara.get(); }
    CaraGestorVisores* GetGestorVisores() const { return Gestor; }
    BotonVisor* GetBotonCamara() const { return BotonCamara; }
    BotonVisor* GetBotonCerrar() const { return BotonCerrar; }
    BotonVisor* GetBotonIr() const { return BotonIr; }
    CaraMovimientoVisor* GetMovimiento() const { return Movimiento.get(); }
    int32_t GetTipoMira() const { return TipoMira; }
    const OpcionesRender3D& GetOpcionesRender() const { return OpcionesRender; }
    struct MarcadorVisor {
        int32_t traza = 0;
        int32_t parametro = 0;
    };
    const std::vector<MarcadorVisor>& GetMarcadores() const { return Marcadores; }
    bool IsCreado() const { return Creado; }

    // ---- The camera's face ----
    int32_t GetAnchoVentana() const override { return RectCliente.ancho; }
    int32_t GetAltoVentana() const override { return RectCliente.alto; }
    RenderCamara* GetRender() override;
    EscenarioCamara* GetEscenario() override;
    EscenarioCamara* GetEscenarioMundo(int32_t indice) override;
    SueloCamara* GetSueloMundo() override;
    int32_t GetVistaCamara() const override { return Vista; }
    bool IsLimitesActivados() const override { return Limitado != 0; }
    bool IsCamaraLibre() const override { return CamaraLibre != 0; }
    bool IsSecundario() const override { return ConBotones != 0; }
    bool IsPixelEntero() const override { return !Gestor || Gestor->IsPixelEntero(); }
    void MarcaRedibujo() override { PendienteRepintar = 1; }
    void ReiniciaScroll() override {}
    bool CambiaAngulos(int32_t giro, int32_t inclinacion) override;
    void GetMapeoPantalla(float origen[2], float* escala) const override;

    // ---- The world's face ----
    int32_t GetEscenario() const override;
    uint32_t GetAnguloGiro() const override;

    // ---- Scenario and view ----
    int32_t NumEscenario = 0;
    int32_t Vista = 1;
    int32_t EscenarioAnterior = 0;
    float PuntoCamara[3] = {FLT_MAX, FLT_MAX, FLT_MAX};

    // ---- Geometry ----
    GERect RectCliente{0, 0, 0, 0};
    int32_t Borde = 0;

    // ---- Switches ----
    uint8_t Activo = 0;
    uint8_t Limitado = 1;
    uint8_t PintaEscenario = 1;
    uint8_t MarcaMalla1 = 0, MarcaMalla2 = 0, MarcaFondo = 0;
    uint8_t CamaraLibre = 0;
    uint8_t Cambiado = 0;
    uint8_t Siguiendo = 0;
    uint8_t ConBotones = 0;
    uint8_t BotonesVisibles = 1;
    uint8_t PendienteRepintar = 1;
    uint8_t Actualizado = 0;
    uint8_t Moviendose = 0;
    uint8_t MoviendoseSostenido = 0;
    uint8_t VistaCambiada = 0;
    uint8_t PrimerFrame = 1;

    // ---- Counters and frame state ----
    int32_t CuentaFundido = 0;
    int32_t UltimoDetalleFondo = 0;
    int32_t UltimoModoMalla = 0;
    int32_t Id = 0;

    // ---- State the camera control and the mouse handling keep ----
    float PasoDesplazamiento = 16.0f;
    float VelocidadX = 0.0f, VelocidadY = 0.0f;
    float ImpulsoX = 0.0f, ImpulsoY = 0.0f;
    uint8_t Frenando = 1;
    uint8_t DesplazamientoManual = 0;
    // The manager's ordering: 0 for the most recently activated viewer.
    int32_t Orden = 0;
    // The last camera shown in each scenario, at most one record per scenario.
    struct RegistroEscenario {
        int32_t escenario = 0;
        float punto[3] = {};
        int32_t vista = -1;
        float giro = FLT_MAX;
        float inclinacion = FLT_MAX;
        float zoom = -1.0f;
    };
    std::vector<RegistroEscenario> Registros;
    // The mission's last position, from the options.
    int32_t EscenarioGuardado = 0;
    float PosicionGuardada[3] = {};
    int32_t VistaGuardada = -1;
    float GiroGuardado = 0.0f;
    float ZoomGuardado = -1.0f;
    uint8_t AnimacionZoom = 0;
    uint8_t restriccionMovimiento = 0;
    uint8_t GiroPendiente = 0;
    int32_t GiroObjetivo = 0;
    float ZoomObjetivo = 1.0f;
    // A camera view index and rotation noted by the bindings; kept for the saved record.
    int32_t VistaNotada = -1;
    int32_t GiroNotado = 0;
    uint8_t SeguimientoActivo = 0;
    // Tracked: a character deleted before the follow restarts reads null and is not followed.
    Enlace<Bicho> BichoPendiente;
    uint8_t BloqueoPendiente = 0;
    uint8_t RatonDentro = 0;
    int32_t RatonX = 0, RatonY = 0;
    uint8_t SeleccionRect = 0;
    uint8_t SeleccionRectAlt = 0;
    float InicioArrastre[2] = {};
    float FinArrastre[2] = {};
    PuntoCursor PuntoCursorCache;
    int32_t CacheX = -1, CacheY = -1;

private:
    class EscenarioVisor;
    class SueloVisor;

    // Every field to its reset value (owned parts already released).
    void Reinicia();
    // A turn through the camera around `PuntoCamara`, marking the view changed and moving.
    void GiraVista(int32_t giro, int32_t inclinacion);
    // The endings of a view step: a glide to a point (not a follow) and the turn animation.
    void AcabaCambioVista();
    // Ends the glide or follow with its follow state.
    void AcabaSeguimiento();
    // The zoom snaps to a level at rest.
    void AjustaANivel();
    // Ends the turn animation and any glide or follow: `Siguiendo` cleared, the buttons
    // rearranged, `PuntoCamara` forgotten.
    void AcabaMovimiento();
    // The renderer goes back to its scenario.
    void DevuelveRender();
    // The projection-plane point at the middle of the drawing area.
    void CentroPlano(float salida[2]) const;
    void Proyecta(const float mundo[3], float plano[2]) const;
    // A projection-plane point as a screen pixel of the drawing area.
    void APantalla(const float plano[2], int32_t pantalla[2]) const;
    void LineaMundo(GELienzo& lienzo, const float a[3], const float b[3], uint32_t color);
    void Desliza(const float punto[3], float zoom, const int32_t desde[2]);
    void Empuja(float& impulso, float velocidad, float signo);
    int32_t GrabaCargaVentana(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaCargaRender(int32_t direccion, FlujoGrabaCarga* flujo);
    // The running turn in the record's item 23.
    int32_t GrabaCargaGiro(int32_t direccion, FlujoGrabaCarga* flujo);
    // After a load: the buttons again, and the renderer of the scenario shown.
    void RehaceTrasCarga(bool botonIr, bool botonCerrar);
    BotonVisor* CreaBoton(int32_t boton, const char* texto);
    // Deletes the buttons that no window tree holds and lets go of the others.
    void LiberaBotones();
    ListaEscenarios* Lista() const;
    CaraEntornoVisor& Entorno() const;

    bool Creado = false;
    std::unique_ptr<CamaraVisor> Camara;
    std::unique_ptr<CaraMiraVisor> Mira;
    int32_t TipoMira = 0;
    std::unique_ptr<CaraAnimacionVisor> AnimZoomAleja, AnimZoomAcerca, AnimGiro;
    std::unique_ptr<CaraMovimientoVisor> Movimiento;
    std::unique_ptr<MovimientoCamara> MovimientoRail;
    RenderEscenario* RenderBase = nullptr;
    GERender3D* Render = nullptr;
    GEEscenario3D* Grafico = nullptr;
    Escenario* DatosEscenario = nullptr;
    CaraGestorVisores* Gestor = nullptr;
    BotonVisor* BotonCamara = nullptr;
    BotonVisor* BotonCerrar = nullptr;
    BotonVisor* BotonIr = nullptr;
    OpcionesRender3D OpcionesRender;
    std::vector<MarcadorVisor> Marcadores;
    bool RecorriendoMarcadores = false;
    std::unique_ptr<EscenarioVisor> EscenarioMostrado;
    std::unique_ptr<EscenarioVisor> EscenarioConsulta;
    std::unique_ptr<SueloVisor> Suelo;
    // Where the child canvas puts the window's top-left corner, during Pinta.
    int32_t OrigenLienzo[2] = {0, 0};
};
