// The drawable model of a loaded animation file: its skeleton (pieces, polygons, nodes), the
// material manager its faces use and the table from the file's material numbers to its slots.
// Drawing a model is posing the skeleton from key tracks (and a pose controller), projecting a
// piece's vertices through the view transform and quantising their depths for the rasterisers.
#pragma once

#include "EngineGrafico/Animacion/GEEsqueleto.h"
#include "EngineGrafico/Objetos3D/GEMallaPose.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "EngineGrafico/Objetos3D/GestorMateriales.h"

#include <cstdint>
#include <memory>
#include <vector>

class GEControlModelo;
class GEDestinoMalla;
struct EstadoDibujoMalla;

class GEMalla {
public:
    GEMalla() = default;
    ~GEMalla() { Libera(); }
    GEMalla(const GEMalla&) = delete;
    GEMalla& operator=(const GEMalla&) = delete;

    // Binds the manager the faces use. The global manager counts the models bound to it; any
    // other manager becomes owned by the mesh.
    void SetMateriales(GestorMateriales* gestor);
    void SetMaterialesPropios(std::unique_ptr<GestorMateriales> gestor);
    GestorMateriales* GetMateriales() const { return materiales; }
    std::vector<int32_t>& GetRemap() { return remapMateriales; }
    const std::vector<int32_t>& GetRemap() const { return remapMateriales; }

    // The skeleton, made empty on first use.
    GEEsqueleto& CreaModelo();
    const GEEsqueleto* GetModelo() const { return modelo.get(); }
    GEEsqueleto* GetModelo() { return modelo.get(); }
    // Copies node 0's rest position after loading.
    void FijaOrigen();

    // Poses every active node from the tracks (blended between A and B), a pose controller and the
    // hierarchy. `desplazamiento` (may be null) is taken off the roots' track translation.
    // 1 without parameters or model, or without memory; else 0.
    int32_t CalculaPose(const GEParametrosMalla* params, GEPoseMalla& pose, GEControlModelo* controlador, int32_t pieza,
                        const float* desplazamiento);
    // With pieza != -1, drops the nodes that move none of that piece's vertices; then keeps every
    // ancestor of a kept node.
    void PropagaMascara(uint32_t mascara[2], int32_t pieza) const;
    // World rotation, matrix and position of node b from its local values and its parent's pose.
    void CalculaPoseHueso(uint32_t b, GEPoseMalla& pose) const;

    // Screen corners of a piece's vertices. 1 when there is nothing to project.
    int32_t Proyecta(const GEPoseMalla* pose, GEProyeccionMalla& proyeccion, int32_t pieza,
                     const GETransformacion& transformacion, const GEPerspectivaMalla* perspectiva);
    // The same, flattened onto the ground as the model's shadow.
    int32_t ProyectaSombra(const GEParametrosMalla& params, const GEPoseMalla* pose, GEProyeccionMalla& proyeccion,
                           int32_t pieza, const GETransformacion& transformacion,
                           const GEPerspectivaMalla* perspectiva);
    // Depth slots of the visible vertices to packed depth words (second value 10, or the
    // vertex's height level).
    int32_t CuantizaProfundidad(const GEPoseMalla& pose, GEProyeccionMalla& proyeccion, int32_t pieza);
    int32_t CuantizaProfundidadNivel(const GEPoseMalla& pose, GEProyeccionMalla& proyeccion, int32_t pieza);
    // The same over the depth range of given bounds (minimo[2] .. maximo[2]) instead of the
    // projection's own: several projections drawn into one target share one depth scale.
    int32_t CuantizaProfundidad(const float minimo[3], const float maximo[3], const GEPoseMalla& pose,
                                GEProyeccionMalla& proyeccion, int32_t pieza);
    int32_t CuantizaProfundidadNivel(const float minimo[3], const float maximo[3], const GEPoseMalla& pose,
                                     GEProyeccionMalla& proyeccion, int32_t pieza);

    // --- Drawing into a render target (GEMallaPinta.cpp) ---
    // Sizes the target to screen bounds with a one-pixel border: screen point (0, 0) lands on
    // target pixel (origenX, origenY). 1 when the bounds are empty or the target too large.
    static int32_t AjustaDestino(const float minimo[3], const float maximo[3], GEDestinoMalla& destino,
                                 bool conProfundidad);
    // Draws piece `pieza` (after the shadow piece `piezaSombra`, when not negative) of the given
    // projections into the target, in shade level `nivel` of each material. A depth target draws
    // the faces in stored order against the depth entries; a colour-only target culls the faces
    // facing away and draws the rest from the farthest to the nearest. Above detail level 0 the
    // faces are point-sampled unless maximum quality is asked. 1 without parameters, model,
    // active target or shared buffers; else 0.
    int32_t Pinta(int32_t nivel, const GEParametrosMalla* params, const GEProyeccionMalla* proyeccion,
                  const GEProyeccionMalla* proyeccionSombra, GEDestinoMalla& destino, int32_t pieza,
                  int32_t piezaSombra, bool calidadMaxima, GEControlModelo* controlador, int32_t nivelDetalle = 0);
    // Feeds a renderer's adaptive detail level with the drawing time of its last frame.
    static void AjustaNivelDetalle(EstadoDibujoMalla& estado, float ms);

    void Libera();

    float origenNodo0[3] = {0, 0, 0};
    float posicionRaiz[3] = {0, 0, 0};

private:
    using Matriz = float[3][3];
    int32_t ProyectaCon(const GEPoseMalla* pose, GEProyeccionMalla& proyeccion, int32_t pieza,
                        const GETransformacion& t, const GEPerspectivaMalla* perspectiva,
                        const GEParametrosMalla* sombra);
    int32_t Cuantiza(const float minimo[3], const float maximo[3], const GEPoseMalla& pose,
                     GEProyeccionMalla& proyeccion, int32_t pieza, bool porNivel);
    void PintaSombra(const GEProyeccionMalla& sombra, int32_t piezaSombra, const GEParametrosMalla& params,
                     GEDestinoMalla& destino);
    // `filtro` is the rasterisers' filter level of the drawing.
    void PintaConProfundidad(int32_t caso, int32_t nivel, const GEParametrosMalla& params,
                             const GEProyeccionMalla& proyeccion, int32_t pieza, GEDestinoMalla& destino,
                             GEControlModelo* controlador, int32_t filtro);
    void PintaSinProfundidad(int32_t caso, int32_t nivel, const GEParametrosMalla& params,
                             const GEProyeccionMalla& proyeccion, int32_t pieza, GEDestinoMalla& destino,
                             GEControlModelo* controlador, int32_t filtro);

    std::unique_ptr<GEEsqueleto> modelo;
    GestorMateriales* materiales = nullptr;
    std::unique_ptr<GestorMateriales> materialesPropios;
    std::vector<int32_t> remapMateriales;
};
