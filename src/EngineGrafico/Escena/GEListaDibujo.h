// A per-frame list of flat 3D polygons (and of graphic objects) that the developer overlays build
// for one viewer and draw over the scene: each polygon is projected through the viewer's
// transform, shaded by a fixed light and its height, ordered far to near, culled when it faces
// away where asked, filled and outlined. Object items are drawn by the renderer at their place in
// that order. Inicializa, the adders, Pinta and Libera run within one frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "EngineGrafico/Raster/GERaster.h"

class GELienzo;
class GEObjetoGrafico;
class GERender3D;

// The renderer's screen mapping: a projected point p lands on pixel (p - offset) x zoom.
struct MapeoPantalla {
    float x = 0.0f, y = 0.0f, zoom = 1.0f;
};

struct GEElementoDibujo {
    std::vector<float> puntos;  // the corners, three floats each, in world coordinates
    std::vector<PuntoPantalla> pantalla;  // the corners in pixels, rebuilt by every Pinta
    int32_t numPuntos = 0;
    int32_t colorRelleno = 0;  // RGB565 in the low 16 bits
    int32_t colorBorde = 0;
    uint8_t visible = 1;
    float centro[3] = {0.0f, 0.0f, 0.0f};
    float distancia = 0.0f;
    float luz = 0.0f;
    float radio = 0.0f;
    uint8_t sombreado = 0;
    int32_t modo = 0;
    uint8_t culling = 0;
    GEObjetoGrafico* objeto = nullptr;

    float* GetPunto(int32_t i) { return &puntos[size_t(i) * 3]; }
};

class GEListaDibujo {
public:
    static constexpr int32_t PASO_CAPACIDAD = 5000;

    GEListaDibujo() = default;
    ~GEListaDibujo() { Libera(); }
    GEListaDibujo(const GEListaDibujo&) = delete;
    GEListaDibujo& operator=(const GEListaDibujo&) = delete;

    // Frees any previous items and keeps the viewer's transform, mapping, rotation and tilt
    // (binary angles). 0, or 1 when the item slots cannot be had (the list is then unstarted).
    int32_t Inicializa(const GETransformacion* transformacion, const MapeoPantalla* mapeo, int32_t rotacion,
                       int32_t inclinacion);
    // A polygon of `numPuntos` corners, which the caller writes; null when it cannot be had.
    GEElementoDibujo* AnadeElemento(int32_t modo, bool culling, int32_t numPuntos, int32_t colorRelleno,
                                    int32_t colorBorde, bool sombreado);
    // An item that draws a graphic object in its place in the order.
    GEElementoDibujo* AnadeObjeto(GEObjetoGrafico* objeto);
    // Draws the list far to near; the renderer draws the object items (none without one). The
    // item count.
    int32_t Pinta(GELienzo& lienzo, GERender3D* render);
    void Libera();

    bool IsIniciada() const { return iniciada != 0; }
    int32_t GetNumElementos() const { return int32_t(elementos.size()); }
    int32_t GetCapacidad() const { return capacidad; }
    GEElementoDibujo* GetElemento(int32_t i) { return elementos[size_t(i)].get(); }
    const float* GetOjo() const { return ojo; }

    // The fill colour of an item as its three 8-bit channels, shaded when the item asks for it.
    static void ColorRelleno(const GEElementoDibujo& e, int32_t rgb[3]);

private:
    GEElementoDibujo* Anade(std::unique_ptr<GEElementoDibujo> e);

    uint8_t iniciada = 0;
    std::vector<std::unique_ptr<GEElementoDibujo>> elementos;
    int32_t capacidad = 0;
    const GETransformacion* transformacion = nullptr;
    const MapeoPantalla* mapeo = nullptr;
    int32_t rotacion = 0;
    int32_t inclinacion = 0;
    float ojo[3] = {0.0f, 0.0f, 0.0f};
};
