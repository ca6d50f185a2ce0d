// The graphic side of one scenario of a mission: its background (pre-rendered camera views, kind
// 1, or a 3D background model drawn for generated views, kind 2), its marks and water, and the
// seven lists of graphic objects that the rest of the game creates, moves between layers and
// deletes through it; the renderers of the viewers that show it, its lights, its weather, its
// colour filter and the sub-scenarios linked into it. The world advances it every tick and has it
// assign the renderers' view slots before every frame.
#pragma once

#include "EngineGrafico/Efectos/GEEscenarioEfectos.h"
#include "EngineGrafico/Escena/GEFondo3D.h"
#include "EngineGrafico/Escena/GEMarcas.h"
#include "EngineGrafico/Escena/RenderEscenario.h"
#include "EngineGrafico/Escena/TemporizadoresEscenario.h"
#include "EngineGrafico/Escena/VistasEscenario.h"
#include "EngineGrafico/Raster/GECapaFondo.h"
#include "base/CLista.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GEEscenario3D;
struct GEDatosClima;
class GEFiltroColor;
class GEGestorCargaBase;
class GELuz;
class GEObjetoGrafico;
class GEPaleta;
struct GETransformacion;

// A generated view of a kind-2 scenario: its rotation, tilt and origin, its background layer and
// whether the layer must be rebuilt.
class GEVistaModo2 {
public:
    void SetVista(int32_t rotacionVista, int32_t inclinacionVista, const float origenVista[2]);
    // The scenario view whose 3D background the view shows.
    void AsociaFondo(GEEscenario3D* escenarioFondo) { escenario = escenarioFondo; }
    // Renders the background into the layer for a view rectangle (every front face when empty)
    // at a scale; clears the rebuild byte. The scenario view's answer (1 without a scenario).
    int32_t Reconstruye(const GERect& rect, float escala, bool completo);
    void Libera() { capa.Libera(); }

    int32_t rotacion = 0, inclinacion = 1 << 30;
    float origen[2] = {0.0f, 0.0f};
    GECapaFondo capa;
    uint8_t reconstruir = 1;
    GEEscenario3D* escenario = nullptr;
};

// The mission's rain and thunder player as the scenario view sees it.
class GEClimaVista {
public:
    virtual ~GEClimaVista() = default;
    // 1 snow, 2 rain.
    virtual int32_t GetTipo() const = 0;
    virtual void Actualiza() = 0;
    // The intensity and wind the renderers' rain or snow follow; null while the player keeps none.
    virtual const GEDatosClima* GetDatos() const { return nullptr; }
};

// What the scenario view needs from above it; every member may be empty.
struct ServiciosEscenario3D {
    FabricaRenderEscenario creaRender = nullptr;
    void* datosRender = nullptr;
    // The palette of that name in the mission's graphic library "PALETASNOCHEAGUA.GRL"; null when
    // either is missing.
    const GEPaleta* (*buscaPaletaNoche)(void* datos, const char* nombre) = nullptr;
    void* datosPaleta = nullptr;
    // Whether the command line holds the option ("NoPreloadCam").
    bool (*opcionLinea)(const char* opcion) = nullptr;
    // Load progress in percent.
    void (*muestraProgreso)(int32_t porcentaje) = nullptr;
    // Linked sub-scenarios, answered by the game's scenario that owns the area record: whether a
    // world point lies inside the area as seen from a camera view through the drawing renderer's
    // projection (none: never), and the area's interval of view rotations (none, or false: shown
    // at every rotation).
    bool (*areaContiene)(void* datos, const void* area, const float punto[3], int32_t vista,
                         const GETransformacion& proyeccion) = nullptr;
    bool (*areaIntervalo)(void* datos, const void* area, int32_t* desde, int32_t* hasta) = nullptr;
    void* datosArea = nullptr;
};

// A scenario linked into another: its objects are drawn in the parent too, within the area.
struct SubescenarioVista {
    GEEscenario3D* escenario = nullptr;
    const void* area = nullptr;  // the logical scenario's area record; not owned
};

class GEEscenario3D : public GEEscenarioEfectos {
public:
    enum : uint32_t { TIPO_NINGUNO = 0, TIPO_VISTAS = 1, TIPO_MODELO = 2, CARGADO = 0x10, MASCARA_TIPO = 0xF };
    static constexpr int32_t NUM_CAPAS = 5;
    static constexpr int32_t MAX_RANURAS = 8;
    static constexpr float PASO_TIEMPO_AGUA = 3.7f;

    GEEscenario3D();
    ~GEEscenario3D() override;
    GEEscenario3D(const GEEscenario3D&) = delete;
    GEEscenario3D& operator=(const GEEscenario3D&) = delete;

    // ---- Loading and release (GEEscenario3D.cpp) ----
    // Kind 1 from a camera-view file (with its water file `nombre` and its data file): 0, or the
    // camera view set's error (the scenario then stays unloaded).
    int32_t Carga(const char* camaras, int32_t numeroEscenario, const char* nombre, const char* paletaNoche,
                  const char* datos, GEGestorCargaBase* cargador, bool mascaras);
    // Kind 2 with n generated views: 0, the marks' error, or 1 when the views cannot be had.
    int32_t CargaModo2(int32_t numeroEscenario, int32_t numVistasModo2);
    void Libera();
    int32_t CargaFondo3D(const char* fichero);
    // Only when no renderer exists.
    void LiberaFondo3D();
    void ActivaSustituta(bool recarga);
    void CargaPaletaNoche(const char* nombre);
    void SetFiltroColor(const GEFiltroColor* filtro, bool aplica);
    void SetClima(GEClimaVista* clima);

    // ---- Views ----
    GEVistaFondo* GetVista(int32_t i) const;
    GEVistaModo2* GetVistaModo2(int32_t i) const;
    int32_t GetIndiceVista(const GEVistaFondo* vista) const;
    int32_t GetIndiceVistaModo2(const GEVistaModo2* vista) const;
    int32_t PreparaVista(int32_t i, bool mascaras);
    void ActivaVistas(uint32_t mascara, bool carga, bool libera, bool prepara);
    void DesactivaVista(int32_t i);
    void PreparaElementosVista(int32_t i);
    void InvalidaVistas();
    int32_t PintaFondo3D(const GETransformacion& t, const GERect& rect, bool completo, GECapaFondo& capa, float escala,
                         float inversaEscala);
    void SetDerivaAgua(int32_t vista, const char* nombre, float x, float y);
    void AvisaCambioBloque(int32_t a, int32_t b, int32_t columna, int32_t fila);

    // ---- Renderers and lights (GEEscenario3DObjetos.cpp) ----
    RenderEscenario* CreaRender();
    void BorraRender(RenderEscenario* render);
    GELuz* CreaLuz();
    void BorraLuz(GELuz* luz);
    bool HayRenderActivo();

    // ---- Graphic objects ----
    GEObjetoGrafico* CreaObjetoEnCapa(int32_t capa) override;
    GEObjetoGrafico* CreaObjeto(CLista<GEObjetoGrafico*>& lista);
    int32_t BorraObjetoGrafico(GEObjetoGrafico* objeto);
    void BorraObjeto(GEObjetoGrafico* objeto) override { BorraObjetoGrafico(objeto); }
    GEObjetoGrafico* CreaObjetoLuz() override { return CreaObjeto(objetosLuces); }
    void QuitaDeCapa(GEObjetoGrafico* objeto) override { QuitaObjetoDeLista(objetosLuces, objeto); }
    void QuitaObjetoDeLista(CLista<GEObjetoGrafico*>& lista, GEObjetoGrafico* objeto);
    void BorraLista(CLista<GEObjetoGrafico*>& lista);
    int32_t CambiaCapa(GEObjetoGrafico* objeto, int32_t capa);
    int32_t TrasladaObjeto(GEEscenario3D& destino, GEObjetoGrafico* objeto);
    bool AnadeSubescenario(GEEscenario3D* sub, const void* area);

    // ---- Per tick and per frame ----
    void Avanza();
    void InvalidaProyecciones();
    // The objects of layers 0 to 4 changed in this mission tick: every view prepared since their
    // change (state 2) becomes moved (state 3).
    void MarcaMovidos(int32_t tick);
    // `vistas` has room for MAX_RANURAS; `cuenta` grows with the views appended.
    void AsignaVistas(const void* vistas[], int32_t& cuenta);

    // ---- State ----
    uint32_t GetTipo() const { return estado & MASCARA_TIPO; }
    bool IsCargado() const { return (estado & CARGADO) != 0; }
    // The list of a layer 0..4; null for another number.
    CLista<GEObjetoGrafico*>* GetCapa(int32_t capa);
    CLista<RenderEscenario*>& GetRenders() { return renders; }
    CLista<GELuz*>& GetLuces() { return luces; }
    CLista<SubescenarioVista*>& GetSubescenarios() { return subescenarios; }
    GEFondo3D& GetFondo3D() { return fondo3D; }
    const GEFondo3D& GetFondo3D() const { return fondo3D; }
    bool IsFondo3DCargado() const { return fondo3DCargado; }
    VistasEscenario& GetVistas() { return vistasCamara; }
    const VistasEscenario& GetVistas() const { return vistasCamara; }
    GEMarcas& GetMarcas() { return marcas; }
    // The timed graphic items of the view, made on first use; null while none was ever given.
    TemporizadoresEscenario& GetTemporizadores();
    TemporizadoresEscenario* GetTemporizadoresActivos() const
    {
        return temporizadores && temporizadores->IsActivo() ? temporizadores.get() : nullptr;
    }
    const std::vector<uint16_t>& GetColoresNoche() const { return coloresNoche; }

    ServiciosEscenario3D servicios;
    int32_t numero = 0;
    uint32_t estado = TIPO_NINGUNO;
    const GEFiltroColor* filtroColor = nullptr;
    uint16_t colorFondo = 0;
    uint32_t numVistas = 0;
    uint8_t ordenado = 1;
    int32_t varianteLuz = 0;
    uint8_t deformacionAgua = 0;
    float tiempoAgua = 0.0f;
    uint8_t nieve = 0;
    uint8_t lluvia = 0;
    GEClimaVista* clima = nullptr;
    GEGestorCargaBase* cargador = nullptr;
    int32_t numRenders = 0;
    int32_t numLuces = 0;
    int32_t ticks = 0;
    uint8_t sustitutaActiva = 0;
    GEEscenario3D* padre = nullptr;

    // Object lists: layers 0, 2, 1, the lights' objects, the per-tick objects, layers 3 and 4.
    CLista<GEObjetoGrafico*> capa0, capa2, capa1, objetosLuces, objetosTick, capa3, capa4;

private:
    // Releases and resets what every load starts from.
    void Reinicia();
    // Everything a release frees, whatever the state.
    void LiberaContenido();
    void BorraObjetosDe(CLista<GEObjetoGrafico*>& lista);
    static void DestruyeObjeto(GEObjetoGrafico* objeto);
    // Creates an empty object in a list (null when it cannot be listed).
    GEObjetoGrafico* NuevoObjeto(CLista<GEObjetoGrafico*>& lista);
    void AvanzaAgua();

    VistasEscenario vistasCamara;
    std::unique_ptr<GEVistaModo2[]> vistasModo2;
    CLista<RenderEscenario*> renders;
    std::unique_ptr<TemporizadoresEscenario> temporizadores;
    CLista<GELuz*> luces;
    CLista<SubescenarioVista*> subescenarios;
    GEFondo3D fondo3D;
    bool fondo3DCargado = false;
    GEMarcas marcas;
    bool marcasIniciadas = false;
    std::string nombre;
    std::vector<uint16_t> coloresNoche;
};
