// The projection of a sorting reference into one view: what the layer sorting compares to decide
// which of two overlapping objects is drawn first. A point record is an upright cylinder (its
// reference point, radius and the horizontal plane through its top); an outline record is a
// footprint extruded up to a plane (its reference point, plane, the line of each footprint edge
// and the leftmost and rightmost footprint points). Both carry the screen rectangle and outline.
//
// View space: x along the screen's x axis, y growing away from the viewer, z the height.
#pragma once

#include "EngineGrafico/Grafico2D/GESuperficie.h"
#include "base/Poligono2D.h"

#include <cstdint>
#include <memory>

// The line a x + b y + c = 0 through a footprint vertex and the next one, in view space.
struct LineaArista {
    float a = 0.0f, b = 0.0f, c = 0.0f;
};

class GEVistaObjeto {
public:
    enum : int32_t {
        TIPO_NINGUNO = 0,
        TIPO_PUNTO = 1,
        TIPO_CONTORNO = 2,
        MASCARA_TIPO = 0x0F,
        PLANO_GENERAL = 0x10,  // the plane is sloped (a or b not 0)
        LADO = 0x20,
        DELANTE = 0x100,  // forced in front of the points it touches
        DETRAS = 0x200,  // forced behind them
        MASCARA_FORZADO = DELANTE | DETRAS,
    };

    GEVistaObjeto() = default;
    ~GEVistaObjeto() { Libera(); }
    GEVistaObjeto(const GEVistaObjeto&) = delete;
    GEVistaObjeto& operator=(const GEVistaObjeto&) = delete;

    // --- Setters (GEVistaObjeto.cpp) ---
    // A point: the plane becomes the horizontal one at altura + z, flags point with the side flag.
    int32_t SetPunto(const float punto[3], float radio, float altura);
    // An outline of n footprint edges (their lines zeroed when the count changes) under a plane;
    // a plane with a = b = 0 is normalised to c = 1. 1 when the lines cannot be had (the record
    // is then empty).
    int32_t SetContorno(const float punto[3], uint32_t n, const float plano[4]);
    // Frees the edge lines and the screen outline; kind none. 1 for a point without a screen
    // outline, else 0.
    int32_t Libera();
    // 1 forced in front, -1 forced behind, anything else neither.
    void SetOrdenForzado(int32_t orden);

    // --- Comparisons (GEVistaObjetoCompara.cpp) ---
    // -1 when r is drawn before q, +1 after, 0 when nothing decides.
    static int32_t Compara(const GEVistaObjeto& r, const GEVistaObjeto& q);
    // The same for r and an object standing at a view-space point.
    static int32_t ComparaPunto(const GEVistaObjeto& r, const float punto[3]);

    int32_t GetTipo() const { return flags & MASCARA_TIPO; }
    bool IsPlanoGeneral() const { return (flags & PLANO_GENERAL) != 0; }
    bool IsLado() const { return (flags & LADO) != 0; }
    // Height of a horizontal plane.
    float GetAlturaPlano() const { return -plano[3]; }
    // The plane's value at a view-space point (> 0 above it).
    float ValorPlano(float x, float y, float z) const { return plano[0] * x + plano[1] * y + plano[2] * z + plano[3]; }
    const LineaArista* GetAristas() const { return aristas.get(); }
    LineaArista* GetAristas() { return aristas.get(); }

    uint8_t inicio = 0;  // 1 while the record shares an overlap group of the layer sorting
    int32_t flags = 0;
    float punto[3] = {0.0f, 0.0f, 0.0f};
    float plano[4] = {0.0f, 0.0f, 1.0f, 0.0f};
    GERect rect;
    Poligono2D contorno;  // on the screen
    uint32_t numVertices = 0;  // outline
    float radio = 0.0f;  // point
    float izquierdo[2] = {0.0f, 0.0f};  // leftmost footprint point
    float derecho[2] = {0.0f, 0.0f};  // rightmost footprint point
    float alturaMaxima = 0.0f;  // highest point of a sloped plane over the footprint

private:
    std::unique_ptr<LineaArista[]> aristas;
};
