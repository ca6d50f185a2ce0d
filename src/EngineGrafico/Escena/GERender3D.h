// The renderer of one view of a 3D scenario: it draws the scenario into a canvas as seen through a
// rotation and tilt around an origin, a zoom and a screen offset. Scenarios whose background is a
// set of pre-rendered camera views (kinds 0 and 1) draw the bound view's picture and cut objects
// with its occluder masks; scenarios whose background is a 3D model (kind 2) draw a background
// layer with depth and cut objects with it. Both draw, in a fixed order, the view's elements, the
// seven object lists (depth-ordered where required) and, for kinds 0/1, the marks and the weather.
//
// The renderer reaches its scenario through the narrow interface below, which the scenario view
// fills.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "EngineGrafico/Clima/GELluvia.h"
#include "EngineGrafico/Escena/CamaraVisor.h"
#include "EngineGrafico/Grafico2D/GEColeccion.h"
#include "EngineGrafico/Objetos3D/ContextoVista.h"
#include "EngineGrafico/Objetos3D/GEDestinoMalla.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "EngineGrafico/Raster/GECopiaFondo.h"
#include "EngineGrafico/Raster/GEOrdenCapa.h"

class GEBloquesVista;
class GEFiltroColor;
struct GEDatosClima;
class GEGestorCargaBase;
class GEGrupoMascaras;
class GEImagen;
class GELienzo;
class GEMarcas;
class GENieve;
class GEObjetoGrafico;
class GERenderPerspectiva;
class GEVistaFondo;
class OcluidorEscenario;

// The background layer of a scenario with a 3D background: its picture at a corner in projected
// units, and the depth that hides objects behind it.
class CapaFondoRender {
public:
    virtual ~CapaFondoRender() = default;
    // The picture, null while the layer holds none; its corner and size in projected units.
    virtual const GEImagen* GetImagen() const = 0;
    virtual GERect GetRect() const = 0;
    // The layer asks to be rebuilt for the visible rectangle.
    virtual bool PideReconstruccion() const = 0;
    virtual bool TieneProfundidad() const = 0;
    // The depth range: near value, far value and the scale to 16-bit depth values.
    virtual float GetCerca() const = 0;
    virtual float GetLejos() const = 0;
    virtual float GetEscalaProfundidad() const = 0;
    // The mask that hides what lies behind the layer at that depth in the rectangle, for an object
    // drawn that many rows above its position; null for none.
    virtual GEMascaraOclusion* GetOclusor(const GERect& rect, int32_t desplazamientoVertical, uint16_t profundidad) = 0;
    // The picture as a 16-bit bitmap that may be written into (pixels written become part of the
    // background); null when the layer holds none.
    virtual GEImagen* GetImagenEscribible() { return nullptr; }
};

// A linked sub-scenario whose objects are drawn with its parent's: it shows within an interval
// of view rotations (or always), and only its objects standing inside its area.
class SubescenarioRender {
public:
    virtual ~SubescenarioRender() = default;
    // The interval of rotations (binary angles, from the first bound up to the second, wrapping
    // through 0, both ends included); false when the sub-scenario has none.
    virtual bool GetIntervalo(int32_t* desde, int32_t* hasta) const = 0;
    virtual uint32_t GetObjetos(int32_t lista, GEObjetoGrafico* const** objetos) = 0;
    // Whether a world point lies inside the sub-scenario's area as seen from the camera view
    // through the renderer's projection.
    virtual bool ContienePunto(const float punto[3], int32_t vista, const GETransformacion& proyeccion) const = 0;
};

// What the renderer reads of the scenario it draws.
class EscenarioRender {
public:
    // The seven object lists.
    enum : int32_t { CAPA0 = 0, CAPA1, CAPA2, CAPA3, CAPA4, LUCES, TEMPORALES, NUM_LISTAS };
    virtual ~EscenarioRender() = default;
    virtual int32_t GetTipo() const = 0;
    virtual int32_t GetNumero() const = 0;
    // The lighting variant is the night one.
    virtual bool IsNoche() const = 0;
    // The objects of a list, in list order; the count.
    virtual uint32_t GetObjetos(int32_t lista, GEObjetoGrafico* const** objetos) = 0;
    // Camera views (kinds 0/1): the scenario prepares the view before it is bound.
    virtual void PreparaVista(int32_t vista) = 0;
    virtual OcluidorEscenario* GetOcluidor(int32_t indice) = 0;
    // The number of occluder objects of the scenery (for the debugging display); none by default.
    virtual int32_t GetNumOcluidores() const { return 0; }
    virtual GEBloquesVista* GetBloques() = 0;
    virtual GEMarcas* GetMarcas() = 0;
    virtual uint32_t GetColorRelleno() const = 0;
    // Weather data, null when the scenario has no rain or no snow.
    virtual const GEDatosClima* GetLluvia() const = 0;
    virtual const GEDatosClima* GetNieve() const = 0;
    // A rain drop's splash on the ground under the point; true when one started.
    virtual bool Salpica(const float /*punto*/[2], const GETransformacion& /*vista*/) { return false; }
    // Kind 2: the scenario's 3D background rendered into the layer for the rectangle (an empty
    // one with `vacio`) at the model scale; null when the scenario has none.
    virtual CapaFondoRender* PintaFondo3D(const GERect& rect, float escala, float escalaInversa, bool vacio) = 0;
    // Kind 2: the layer of the bound kind-2 view (null without one); it is rebuilt on request.
    virtual CapaFondoRender* GetCapaVistaModo2(int32_t vista) = 0;
    virtual void ReconstruyeCapaVistaModo2(int32_t vista, const GERect& rect) = 0;
    // The rippling water deformation of the background, and its clock; off by default.
    virtual bool IsDeformacionAgua() const { return false; }
    virtual float GetTiempoAgua() const { return 0.0f; }
    // The linked sub-scenarios; none by default.
    virtual int32_t GetNumSubescenarios() const { return 0; }
    virtual SubescenarioRender* GetSubescenario(int32_t) { return nullptr; }
    // Kinds 0/1: the loader of the streamed background, null when the scenario has none.
    virtual GEGestorCargaBase* GetCargador() { return nullptr; }
    // A colour filter (night and similar lightings) is set; the night colours of the water (one
    // per palette entry), null when the scenario has none. Neither by default.
    virtual bool TieneFiltroColor() const { return GetFiltroColor() != nullptr; }
    virtual const GEFiltroColor* GetFiltroColor() const { return nullptr; }
    virtual const uint16_t* GetColoresNoche() const { return nullptr; }
};

class GERender3D;
// The renderer inside its GERender3D::Pinta, null outside it.
GERender3D* GetRenderActual();

class GERender3D : public RenderCamara, public GEEntornoLluvia, public GECopiaFondo {
public:
    enum : uint32_t {
        FLAG_ORIENTACION_MODELO = 0x3,
        FLAG_MODO_MALLA = 0xC,
        FLAG_MODELO_2 = 0x10,
        FLAG_MALLA_1 = 0x20,
        FLAG_MALLA_2 = 0x40,
        FLAG_RECONSTRUIR = 0x100,
        FLAG_MODO_FONDO_4 = 0x1000,
        FLAG_FONDO_VISIBLE = 0x2000,
        FLAG_INACTIVO = 0x10000,
    };
    // Drawing options of a frame.
    enum : int32_t {
        OPCION_SIN_ORDEN = 0x1,
        OPCION_SIN_FONDO = 0x2,
        OPCION_SIN_OBJETOS = 0x4,
        OPCION_SIN_OCLUSION = 0x8
    };
    static constexpr int32_t kSinVista = -1;

    GERender3D();
    ~GERender3D() override;
    GERender3D(const GERender3D&) = delete;
    GERender3D& operator=(const GERender3D&) = delete;

    int32_t Inicializa(EscenarioRender* escenario);
    void Libera();
    void SetTamano(int32_t ancho, int32_t alto);
    void SetVista(int32_t rotacion, int32_t inclinacion, const float origen[2]);
    void SetVistaCamara(GEVistaFondo* vista);
    void SetVistaModo2(int32_t vista, int32_t rotacion, int32_t inclinacion, const float origen[2]);
    void SetEscala(float escala);
    void PreparaFrame(int32_t ranura);

    // Coordinates.
    void MundoAPantalla(const float mundo[3], float pantalla[2]) const;
    void MundoAPantalla(const float mundo[3], int32_t pantalla[2]) const;
    void PantallaAMundo(const float pantalla[2], float altura, float mundo[3]) const;
    void GetCentroVista(float mundo[3]) const;
    void CentraEnPunto(const float mundo[3]);
    GERect GetRectPantalla() const;
    GERect GetRectFondo() const override;
    // Kind 1: the streamed background's block cache exists and is usable; kind 2: the own
    // background layer holds a picture.
    bool IsVistaLista() const;
    // False without a scenario; true while the streamed background is off; else whether every
    // block the view shows is resident.
    bool IsPerspectivaLista() const;
    // Whether the streamed background can provide that background set (the loader has its level);
    // false without a scenario or a usable block cache, true while the streamed background is off.
    bool PideBloques(int32_t nivel);
    // The background picture under the lights' footprints (GERender3DFondo.cpp): the streamed
    // background's blocks (kind 1) or the own layer's picture (kind 2), from a background position
    // in the picture's pixels; image pixels outside the picture are left as they are. While the
    // renderer draws a frame whose view is ready, the lights' parts blend it in.
    void CopiaFondo(GEImagen& imagen, int32_t x, int32_t y, int32_t ancho, int32_t alto, uint8_t nocturno) override;
    void CopiaFondoEscalado(GEImagen& imagen, float x, float y, int32_t ancho, int32_t alto, uint8_t nocturno,
                            int32_t paso) override;
    // A block of the streamed background was replaced: the cache reads it again.
    void AvisaCambioBloque(int32_t a, int32_t b, int32_t columna, int32_t fila);
    // The streamed background's block cache, null when none.
    GERenderPerspectiva* GetPerspectiva() const { return escaner.get(); }
    bool IsPerspectiva() const { return perspectiva != 0; }
    // The detail level objects are drawn with at a zoom: 0 near, 1, 2 far.
    static int32_t NivelDetalle(float zoom);
    // The background model's texture filter level that the orientation bits of a flag word give
    // (0, 3, 2, 1 for bit values 0 to 3); set for every kind-2 frame.
    static int32_t NivelFiltroModelo(uint32_t flags);
    // The mesh filter level that the mesh-mode bits of a flag word give (0, 4, 3, 2 for 0, 0x4,
    // 0x8, 0xC).
    static int32_t ModoMalla(uint32_t flags);

    // Writers of the polygon fillers into the background of the renderer that is drawing (nothing
    // outside GERender3D::Pinta). A block of 16-bit pixels, `alto` rows of `ancho` pixels `paso`
    // pixels apart, lands with its corner at (x, y) in view units; the scaled twin writes `alto`
    // rows of `cuenta` pixels, taking the block's rows (`cuenta` pixels apart) at a 16.16 step.
    // A 3D background takes them into the renderer's own layer, clipped to its picture. The
    // streamed and camera-view backgrounds keep no writable pixels here (the block cache holds
    // coded blocks and the overlay holds only water runs), so they take nothing.
    static void EscribeFilasFondo(const uint16_t* filas, int32_t x, int32_t y, int32_t ancho, int32_t alto,
                                  int32_t paso);
    static void EscribeFilasFondoEscaladas(const uint16_t* filas, int32_t x, int32_t y, int32_t cuenta, int32_t alto,
                                           int32_t paso);

    // Draws a frame; `opciones` is the option word (0 without options).
    void Pinta(GELienzo& lienzo, int32_t tick, int32_t opciones);
    // The object-view slot it draws with, and the tick of the last frame drawn: an object drawn
    // in that frame holds that tick as its `frame` and the slot's bit in its visible views.
    int32_t GetRanura() const { return ranura; }
    int32_t GetTickPintado() const { return tickActual; }
    void ActualizaClima();
    // Draws one list: depth-ordered or in list order, with the occluders or without.
    void PintaCapa(GELienzo& lienzo, CapaFondoRender* capa, int32_t lista, bool ordenada, bool ocluida,
                   int32_t detalle);
    void PintaObjeto(GELienzo& lienzo, GEObjetoGrafico& objeto, bool ocluido, int32_t detalle);
    // With linked sub-scenarios: the scenario's own lists, then the objects of every sub-scenario
    // shown at this rotation that stand inside its area, into the renderer's gathered lists.
    void RecogeObjetos();
    // The objects of a list this frame: the gathered ones when the scenario has sub-scenarios.
    uint32_t GetObjetosLista(int32_t lista, GEObjetoGrafico* const** objetos);
    // Debugging displays: the rank of every object in its list's depth order, and the switched-on
    // masks of the occluder groups on screen with their rectangles.
    void PintaDebug(GELienzo& lienzo);
    void PintaDebugOclusores(GELienzo& lienzo);
    // The scenery's occluder objects in their projection for the bound camera view (without one,
    // through a projection made for the drawing).
    void PintaDebugObjetos(GELienzo& lienzo);
    void PintaObjetoOcluido(GELienzo& lienzo, CapaFondoRender* capa, bool ocluido, GEObjetoGrafico& objeto,
                            int32_t detalle);

    // The camera's side.
    int32_t GetAnchoRender() const override { return ancho; }
    int32_t GetAltoRender() const override { return alto; }
    void SetEncuadre(float x, float y, float zoom, float zoomInverso, float anchoVisible, float altoVisible) override;
    float GetOrigenX() const override { return desplazamiento[0]; }
    void SetOrigenX(float x) override { desplazamiento[0] = x; }
    const GETransformacion& GetTransformacion() const override { return transformacion; }

    // The rain's side.
    float GetOrigenVistaX() const override { return desplazamiento[0]; }
    float GetOrigenVistaY() const override { return desplazamiento[1]; }
    float GetUnidadesPorPixel() const override { return zoomInverso; }
    const GETransformacion& GetTransformacionVista() const override { return transformacion; }
    bool Salpica(int32_t escenario, const float punto[2], const GETransformacion& vista) override;

    EscenarioRender* GetEscenario() const { return escenario; }
    GEVistaFondo* GetVistaCamara() const { return vistaCamara; }
    // The bound generated view (kind 2), kSinVista when none.
    int32_t GetVistaModo2() const { return vistaModo2; }
    ContextoVista GetContexto() const { return {rotacion, inclinacion, &transformacion, estadoMalla.nivelDetalle}; }
    const EstadoDibujoMalla& GetEstadoMalla() const { return estadoMalla; }
    // Occluder groups of the last frame, and objects a layer sort could not take.
    uint32_t GetNumOcluidores() const { return static_cast<uint32_t>(ocluidores.size()); }
    uint32_t GetDescartados() const { return descartados; }
    const GELluvia* GetLluvia() const { return lluvia.get(); }
    const GENieve* GetNieve() const { return nieve.get(); }

    int32_t rotacion = 0;
    int32_t inclinacion = 0x40000000;
    float origen[2] = {0.0f, 0.0f};
    float desplazamiento[2] = {0.0f, 0.0f};
    float zoom = 1.0f;
    float zoomInverso = 1.0f;
    float escalaModelo = 1.0f;
    float escalaModeloInversa = 1.0f;
    float tamanoVisible[2] = {0.0f, 0.0f};
    uint32_t flags = 0x108;
    int32_t ranura = 0;
    uint8_t noche = 0;
    int32_t tickActual = 0;
    uint8_t fondoSucio = 1;
    // The streamed background is drawn through the block cache (set at binding when the
    // scenario's loader is set up).
    uint8_t perspectiva = 0;

private:
    void PintaVistas(GELienzo& lienzo, int32_t opciones);
    void PintaModo2(GELienzo& lienzo, int32_t opciones);
    void PintaFondo(GELienzo& lienzo, const GEImagen* imagen, const float esquina[2]);
    void PintaFondoPerspectiva(GELienzo& lienzo, const float esquina[2]);
    void DestruyeEscaner();
    void RecogeOcluidores(const GERect& visible);
    void PintaElementosVista(GELienzo& lienzo);
    void PintaMarcas(GELienzo& lienzo);
    void PintaClima(GELienzo& lienzo);
    void PreparaObjeto(GELienzo& lienzo, GEObjetoGrafico& objeto, int32_t detalle);
    bool AnadeMascarasOcluidor(const GEObjetoGrafico& objeto, const GERect& rect, GEGrupoMascaras& grupo);
    void RehaceTransformacion();
    // The writers' target: the own layer's picture of a 3D background and its corner; null when
    // none takes pixels.
    GEImagen* ImagenEscritura(int32_t& x0, int32_t& y0) const;
    // Row r of the block goes to row y + r of the picture (clipped), from column x on.
    template <class FilaFuente>
    static void EscribeFilas(int32_t x, int32_t y, int32_t ancho, int32_t alto, FilaFuente fila);
    // Every frame: the mesh drawing's filter level and its two switches from the flag word.
    void AjustaEstadoMalla();
    int32_t IndiceVista() const;

    EscenarioRender* escenario = nullptr;
    GETransformacion transformacion;
    int32_t ancho = 0;
    int32_t alto = 0;
    GEVistaFondo* vistaCamara = nullptr;
    int32_t vistaModo2 = kSinVista;
    EstadoDibujoMalla estadoMalla;
    CapaFondoRender* capaPropia = nullptr;
    GEColeccion coleccion;
    std::vector<GEGrupoMascaras*> ocluidores;
    std::vector<GEObjetoGrafico*> recogidos[EscenarioRender::NUM_LISTAS];
    // The gathered objects that belong to a sub-scenario (looked up, never iterated).
    std::unordered_set<const GEObjetoGrafico*> ajenos;
    bool conRecogidos = false;
    std::unique_ptr<GELluvia> lluvia;
    std::unique_ptr<GENieve> nieve;
    std::unique_ptr<GERenderPerspectiva> escaner;
    GEGestorCargaBase* cargador = nullptr;
    uint32_t descartados = 0;
};
