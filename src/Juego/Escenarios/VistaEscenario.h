// What a scenario asks of its view, the object that draws it (pre-rendered camera views with water
// and masks for a 2D scenario, a background model streamed from blocks for a 3D one). The drawing
// side fills this face; until a factory is handed to the scenario list (`ServiciosEscenarios`),
// no view can be made and a scenario read fails at its view's set-up.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class GEEscenario3D;
class GEFiltroColor;
class GEGestorCargaBase;
class ClimaEscenario;
class GEClimaVista;
class GEObjetoGrafico;
class VisibilidadAdicional;

// The five drawing layers (0 to 4) of a view, where the creatures' animators keep their graphic
// objects: objects made in a layer, moved to another layer or to another view, and deleted.
class CapasVista {
public:
    virtual ~CapasVista() = default;
    // A new initialised object in layer 0..4; null when none can be had.
    virtual GEObjetoGrafico* CreaObjetoEnCapa(int32_t capa) = 0;
    // Deletes an object of these layers (its parts with it).
    virtual void BorraObjeto(GEObjetoGrafico* objeto) = 0;
    // Moves an object of these layers to layer 0..4; 0, or 1 when it is not here.
    virtual int32_t CambiaCapa(GEObjetoGrafico* objeto, int32_t capa) = 0;
    // Moves an object to the same layer of another view; 0, or 1 when it is not here.
    virtual int32_t TrasladaObjeto(CapasVista& destino, GEObjetoGrafico* objeto) = 0;
};

// One mark left on a 3D background (scorch, crater): its position and the three values it was
// made with.
struct MarcaFondo {
    float posicion[3] = {};
    int32_t valores[3] = {};
};

class VistaEscenario {
public:
    virtual ~VistaEscenario() = default;

    // Set-up of a 3D scenario (background model loaded later, on demand); 0 or an error.
    virtual int32_t Carga3D(int32_t indice, int32_t parametro) = 0;
    // Set-up of a 2D scenario from its image file and water files; 0 or an error.
    virtual int32_t Carga(const char* imagen, int32_t indice, const char* agua, const char* paletaNocheAgua,
                          const char* superBitmaps, GEGestorCargaBase* cargador, bool cargaMascaras) = 0;
    virtual void SetModoLuz(int32_t modo) = 0;
    // `filtro` null for none; `enAgua` applies it to the water of loaded camera views.
    virtual void SetFiltroColor(const GEFiltroColor* filtro, bool enAgua) = 0;
    // Animation speed of a water mesh of one camera view.
    virtual void SetEstadoAnimFondo(int32_t vista, const char* malla, const float velocidad[2]) = 0;
    virtual void SetColorFondo(uint32_t color565) = 0;
    virtual void SetDeformableAgua(bool deformable) = 0;
    virtual void SetClima(ClimaEscenario* clima) = 0;
    // Per-tick step.
    virtual void Avanza() = 0;
    // Per-frame work of a shown view: masks and volumes of the shown camera views (2D), a walk of
    // its object layers, and the step of those layers.
    virtual void GestionaVolumenes(uint32_t vistasMostradas, bool mascaras, bool volumenes, bool todos) = 0;
    virtual void RecorreCapas() = 0;
    virtual void AvanzaCapas(int32_t tick) = 0;
    // Before a drawn frame of a shown view: its renderers take their view slots, and the objects
    // that moved in this mission tick are marked for every view that had prepared them.
    virtual void PreparaFotograma(int32_t /*tick*/) {}
    // Reloads the water surfaces; `afectaAgua` when the images changed affect them.
    virtual void CargaAgua(bool afectaAgua) = 0;

    // ---- 2D camera views ----
    virtual int32_t GetNumVistas() const = 0;
    // The binary angle of camera view i and whether it is excluded; false when not loaded.
    virtual bool GetVista(int32_t i, uint32_t& angulo, bool& excluida) const = 0;

    // ---- 3D background ----
    // Whether the view's kind is the 3D-background kind.
    virtual bool IsFondo3D() const = 0;
    virtual int32_t CargaFondo3D(const char* ruta) = 0;
    virtual void LiberaFondo3D() = 0;
    // Whether the background's block table is loaded; the index of a block by name (letter case
    // ignored), -1 when not in the table.
    virtual bool IsTablaBloquesCargada() const = 0;
    virtual int32_t BuscaBloque(const char* nombre) const = 0;
    virtual void SetMascarasBloques(uint64_t activos, uint64_t sinZBuffer) = 0;
    // Every camera view is rebuilt at its next drawing.
    virtual void InvalidaVistas() = 0;
    virtual int32_t GetNumMarcas() const = 0;
    virtual MarcaFondo GetMarca(int32_t i) const = 0;
    virtual void AnadeMarca(const MarcaFondo& marca) = 0;

    // ---- View data (destroyed scenery and other named states) ----
    virtual int32_t BuscaElemento(const char* nombre) const = 0;
    virtual void AnadeInteresado(int32_t elemento) = 0;
    virtual void QuitaInteresado(int32_t elemento) = 0;

    // ---- Scenarios seen through this one ----
    virtual void AnadeAdicional(VistaEscenario* vista, const VisibilidadAdicional* visibilidad) = 0;

    // ---- Graphic objects ----
    // The drawing layers of the view; null while the view offers none (creatures then show
    // nothing in it).
    virtual CapasVista* GetCapas() { return nullptr; }

    // ---- Viewers ----
    // The scenario view the viewers take their renderers from; null while the view has none.
    virtual GEEscenario3D* GetGrafico() { return nullptr; }
};

// What the world asks of a viewer window, the camera through which the player sees one scenario
// (the viewers fill this face; until they exist there is none to ask).
class VisorVista {
public:
    virtual ~VisorVista() = default;
    // The scenario shown; -1 for none.
    virtual int32_t GetEscenario() const = 0;
    // The camera's turn, a binary angle.
    virtual uint32_t GetAnguloGiro() const = 0;
};

// The rain or snow player of a scenario.
class ClimaEscenario {
public:
    virtual ~ClimaEscenario() = default;
    // Kind 1 snow, 2 rain.
    virtual void Inicializa(int32_t escenario, bool enBriefing, int32_t tipo) = 0;
    virtual void SetPrimerTick(int32_t tick) = 0;
    virtual void Activa() = 0;
    virtual void Para() = 0;
    // Its saved block; 0 or 1.
    virtual int32_t GrabaCargaEstado(int32_t direccion, class FlujoGrabaCarga* flujo) = 0;
    // The face through which the scenario view steps it and reads its weather; null for none.
    virtual GEClimaVista* GetClimaVista() { return nullptr; }
};

class Ruido;
class PoligonoMapa;

// What the scenarios need from the rest of the program. Every member may be empty.
struct ServiciosEscenarios {
    VistaEscenario* (*creaVista)(void* datos) = nullptr;
    ClimaEscenario* (*creaClima)(void* datos) = nullptr;
    void* datos = nullptr;
    // The noise manager: copies a noise into another scenario at a point, on a polygon.
    void (*emiteResonancia)(void* datos, const Ruido* ruido, int32_t escenario, const Vector3D& punto,
                            PoligonoMapa* poligono) = nullptr;
};
