// A canvas: a surface and a rectangle on it. Drawing coordinates given to a canvas are relative
// to its top-left corner, and drawing is clipped against the canvas rectangle. A canvas derived
// from its surface or from another such canvas always lies inside the surface.
#pragma once

#include "EngineGrafico/GESuperficie.h"

class GELienzo {
public:
    GELienzo() = default;

    // The whole surface.
    void InicializaSuperficie(GESuperficie* superficie);
    // A rectangle in surface coordinates, cut to the surface.
    void InicializaRect(GESuperficie* superficie, const GERect& rect);
    // The part of a rectangle (relative to the parent) that lies inside the parent.
    void SetSubLienzo(const GELienzo& padre, const GERect& rect);

    // Clips a rectangle given in canvas coordinates: `r` receives it in surface coordinates,
    // (cortadoX, cortadoY) the columns and rows cut on the left and top. False when nothing is
    // left (r and the cuts are then only partly written).
    bool Recorta(GERect& r, int32_t& cortadoX, int32_t& cortadoY, const GERect& rect) const;

    enum : int32_t { RECORTE_IZQ = 1, RECORTE_DER = 2, RECORTE_ARR = 4, RECORTE_ABA = 8 };
    int32_t GetCodigoRecorte(int32_t x, int32_t y) const;

    // The pixel value of a colour on the canvas's surface (RGB565 without a surface).
    uint32_t GetColor(int32_t rojo, int32_t verde, int32_t azul) const;
    // The same for a packed colour: low byte red, then green, then blue.
    uint32_t GetColorRGB(uint32_t color) const;

    // --- Primitives and text (GELienzoPrimitivas.cpp) ---
    // --- end of primitives and text ---

    // --- Image drawing and captures (GELienzoImagen.cpp) ---
    // --- end of image drawing ---

    GESuperficie* superficie = nullptr;
    int32_t x = 0, y = 0;
    int32_t ancho = 0, alto = 0;
};
