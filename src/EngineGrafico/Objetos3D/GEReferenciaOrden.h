// The sorting reference of a graphic object: the simple 3D shape that stands for it when the
// objects of a layer are put in drawing order against a pre-rendered background. Either an
// upright cylinder around the object's position (a point: radius and height) or a prism (an
// outline: a footprint of n vertices around the position, turned with the object, extruded up to
// a horizontal or sloped plane given in the object's own frame).
//
// Proyecta turns the shape into the object's record for one view (GEVistaObjeto): its screen
// rectangle and outline and the view-space data the comparisons use.
#pragma once

#include "EngineGrafico/Objetos3D/ContextoVista.h"
#include "base/Vectores.h"

#include <cstdint>
#include <memory>

class GEVistaObjeto;
class GELienzo;

class GEReferenciaOrden {
public:
    enum : uint32_t {
        TIPO_NINGUNO = 0,
        TIPO_PUNTO = 1,
        TIPO_CONTORNO = 2,
        MASCARA_TIPO = 0x0F,
        PLANO_GENERAL = 0x10,
        DELANTE = 0x100,
        DETRAS = 0x200,
    };
    // A plane whose constant term lies above this (a footprint under the ground) is never projected.
    static constexpr float MAX_TERMINO_PLANO = 0.0001f;

    GEReferenciaOrden() = default;
    ~GEReferenciaOrden() { Libera(); }
    GEReferenciaOrden(const GEReferenciaOrden&) = delete;
    GEReferenciaOrden& operator=(const GEReferenciaOrden&) = delete;

    // A cylinder; the forced order is cleared. 0.
    int32_t SetPunto(float radio, float altura);
    // An outline of n vertices (zeroed when the count changes; the caller fills them), under the
    // equation when one is given (a = b = 0: horizontal, normalised to c = 1). 1 when the vertices
    // cannot be had (the reference is then none).
    int32_t SetPlano(uint32_t n, const float ecuacion[4]);
    // The horizontal plane at that height for an outline (answer 0); any other kind keeps it as
    // its cylinder height and answers its kind.
    int32_t SetAltura(float altura);
    void SetEcuacion(float a, float b, float c, float d);
    // 1 in front, -1 behind, anything else neither.
    void SetOrden(int32_t orden);
    // Back to none; the old kind for a point, else 0.
    uint32_t Libera();

    // Fills the record for one view from the owner's position and angle: 0 when projected and on
    // screen (inside `rectVista` when one is given), 1 when there is nothing to draw. With
    // `forzado`, that rectangle placed at the position's pixel replaces the computed one.
    int32_t Proyecta(GEVistaObjeto& registro, const float posicion[3], int32_t angulo, const ContextoVista& contexto,
                     const GERect* rectVista, const GERect* forzado) const;

    // Debug drawing of the shape: a cylinder in the light colour, or per footprint edge its ground
    // edge, top edge and end uprights, dark where the record's edge line faces away (B >= 0).
    void PintaDebug(GELienzo& lienzo, const float posicion[3], int32_t angulo, const GEVistaObjeto* registro,
                    const ContextoVista& contexto, const OrigenVista& origen, uint32_t colorOscuro,
                    uint32_t colorClaro) const;

    uint32_t GetTipo() const { return flags & MASCARA_TIPO; }
    uint32_t GetFlags() const { return flags; }
    uint32_t GetNumVertices() const { return numVertices; }
    Punto2D* GetVertices() { return vertices.get(); }
    const Punto2D* GetVertices() const { return vertices.get(); }
    float GetRadio() const { return radio; }
    float GetAltura() const { return altura; }
    const float* GetPlano() const { return plano; }
    // Height of the plane over a footprint vertex, relative to the position; false for a plane
    // that gives none (c = 0).
    bool AlturaEn(const Punto2D& v, float& h) const;

private:
    int32_t ProyectaPunto(GEVistaObjeto& r, const float p[3], const ContextoVista& c, const GERect* rectVista,
                          const GERect* forzado) const;
    int32_t ProyectaContorno(GEVistaObjeto& r, const float p[3], int32_t angulo, const ContextoVista& c,
                             const GERect* rectVista, const GERect* forzado) const;
    void LiberaVertices();

    uint32_t flags = 0;
    uint32_t numVertices = 0;
    std::unique_ptr<Punto2D[]> vertices;
    float radio = 0.0f;
    float altura = 0.0f;
    float plano[4] = {0.0f, 0.0f, 1.0f, 0.0f};
};

// Floor and ceiling of a screen edge as integers (pinned to the 32-bit range; not a number gives
// the lowest value).
int32_t SueloPantalla(float v);
int32_t TechoPantalla(float v);
