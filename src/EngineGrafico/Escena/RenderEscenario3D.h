// The scene renderer bound to a scenario view: `RenderEscenario3D` is the renderer a scenario view
// makes through its factory (`CreaRenderEscenario3D`), holding a `GERender3D` that reads the
// scenario view through `EscenarioVista3D`. The background layers of a kind-2 scenario (the
// renderer's own and the generated views') reach the renderer through `CapaFondoVista`.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "EngineGrafico/Escena/GERender3D.h"
#include "EngineGrafico/Escena/RenderEscenario.h"
#include "EngineGrafico/Raster/GECapaFondo.h"

class GEEscenario3D;
struct SubescenarioVista;

// A background layer seen by the renderer: its picture, its rectangle in projected units, its
// depth range and depth masks; `reconstruir` (may be null) is the rebuild byte of the view that
// owns the layer. The renderer's rectangles are projected units that include the view's origin
// (its screen offset); the layer's masks measure from that origin, so the masks it hands out are
// placed for the renderer's units.
class CapaFondoVista : public CapaFondoRender {
public:
    CapaFondoVista() = default;
    CapaFondoVista(GECapaFondo* c, const uint8_t* r, const GERender3D* d) : capa(c), reconstruir(r), render(d) {}
    const GEImagen* GetImagen() const override;
    GERect GetRect() const override;
    bool PideReconstruccion() const override;
    bool TieneProfundidad() const override;
    float GetCerca() const override;
    float GetLejos() const override;
    float GetEscalaProfundidad() const override;
    GEMascaraOclusion* GetOclusor(const GERect& rect, int32_t desplazamientoVertical, uint16_t profundidad) override;
    GEImagen* GetImagenEscribible() override;

    GECapaFondo* capa = nullptr;
    const uint8_t* reconstruir = nullptr;
    const GERender3D* render = nullptr;
};

// A sub-scenario linked into the scenario view a renderer draws: its objects, and its area and
// interval through the parent's services.
class SubescenarioVista3D : public SubescenarioRender {
public:
    SubescenarioVista3D(GEEscenario3D& p, SubescenarioVista& s) : padre(p), sub(s) {}
    bool GetIntervalo(int32_t* desde, int32_t* hasta) const override;
    uint32_t GetObjetos(int32_t lista, GEObjetoGrafico* const** objetos) override;
    bool ContienePunto(const float punto[3], int32_t vista, const GETransformacion& proyeccion) const override;
    bool Es(const SubescenarioVista* s) const { return &sub == s; }

private:
    GEEscenario3D& padre;
    SubescenarioVista& sub;
    std::vector<GEObjetoGrafico*> listas[EscenarioRender::NUM_LISTAS];
};

// What a renderer reads of a scenario view, and the layers it draws of a 3D background.
class EscenarioVista3D : public EscenarioRender {
public:
    EscenarioVista3D(GEEscenario3D& e, const GERender3D& r) : escenario(e), render(r) {}
    int32_t GetTipo() const override;
    int32_t GetNumero() const override;
    bool IsNoche() const override;
    uint32_t GetObjetos(int32_t lista, GEObjetoGrafico* const** objetos) override;
    void PreparaVista(int32_t vista) override;
    OcluidorEscenario* GetOcluidor(int32_t indice) override;
    int32_t GetNumOcluidores() const override;
    GEBloquesVista* GetBloques() override;
    GEMarcas* GetMarcas() override;
    uint32_t GetColorRelleno() const override;
    const GEDatosClima* GetLluvia() const override;
    const GEDatosClima* GetNieve() const override;
    CapaFondoRender* PintaFondo3D(const GERect& rect, float escala, float escalaInversa, bool vacio) override;
    CapaFondoRender* GetCapaVistaModo2(int32_t vista) override;
    void ReconstruyeCapaVistaModo2(int32_t vista, const GERect& rect) override;
    bool IsDeformacionAgua() const override;
    float GetTiempoAgua() const override;
    GEGestorCargaBase* GetCargador() override;
    const GEFiltroColor* GetFiltroColor() const override;
    const uint16_t* GetColoresNoche() const override;
    int32_t GetNumSubescenarios() const override;
    SubescenarioRender* GetSubescenario(int32_t i) override;
    // Frees the renderer's own background layer.
    void LiberaCapa() { capaPropia.Libera(); }

private:
    GEEscenario3D& escenario;
    const GERender3D& render;
    // The objects of each list as the renderer reads them, gathered at every request.
    std::vector<GEObjetoGrafico*> listas[NUM_LISTAS];
    GECapaFondo capaPropia;
    CapaFondoVista vistaPropia{&capaPropia, nullptr, &render};
    CapaFondoVista vistaModo2;
    std::vector<std::unique_ptr<SubescenarioVista3D>> subescenarios;
};

class RenderEscenario3D : public RenderEscenario {
public:
    RenderEscenario3D() = default;
    ~RenderEscenario3D() override;
    RenderEscenario3D(const RenderEscenario3D&) = delete;
    RenderEscenario3D& operator=(const RenderEscenario3D&) = delete;

    int32_t Inicializa(GEEscenario3D* escenario) override;
    void Libera() override;
    uint32_t GetFlags() const override { return render.flags; }
    const void* GetVistaActual() const override;
    void PreparaFrame(int32_t ranura) override { render.PreparaFrame(ranura); }
    void ActualizaClima() override { render.ActualizaClima(); }
    void AvisaCambioBloque(int32_t a, int32_t b, int32_t columna, int32_t fila) override
    {
        render.AvisaCambioBloque(a, b, columna, fila);
    }
    void MarcaFondoSucio() override { render.fondoSucio = 1; }

    GERender3D& GetRender() { return render; }
    GERender3D* GetRender3D() override { return &render; }
    GEEscenario3D* GetEscenario() const { return escenario; }

private:
    GERender3D render;
    GEEscenario3D* escenario = nullptr;
    std::unique_ptr<EscenarioVista3D> vista;
};

// The factory a scenario view takes (`ServiciosEscenario3D::creaRender`); `datos` is unused.
RenderEscenario* CreaRenderEscenario3D(void* datos);
