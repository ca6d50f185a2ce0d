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
    // Colours are pixels (GetColor); by mode & 15: 1 solid, 3 the 50% blend, 5 additive, any other
    // value the colour minus the pixel. Everything is clipped to the canvas; a failed lock draws nothing.
    void RellenaRect(const GERect& rect, uint32_t color, uint32_t modo);
    // The part of the canvas outside the rectangle, as up to four rectangles.
    void RellenaFuera(const GERect& rect, uint32_t color, uint32_t modo);
    void PintaPunto(int32_t px, int32_t py, uint32_t color, uint32_t modo);
    // A run from (px, py); a negative length runs left (up) from the pixel before.
    void PintaLineaH(int32_t px, int32_t py, int32_t largo, uint32_t color, uint32_t modo);
    void PintaLineaV(int32_t px, int32_t py, int32_t largo, uint32_t color, uint32_t modo);
    // A solid line toward (x1, y1), the end point itself not drawn; the mode is ignored.
    void PintaLinea(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t color, uint32_t modo);
    void PintaMarco(const GERect& rect, uint32_t color, uint32_t modo);
    void PintaMarcoGrueso(const GERect& rect, uint32_t color, int32_t grosor, uint32_t modo);
    // The outline of an upright elliptic cylinder standing on (px, py).
    void PintaCilindro(int32_t px, int32_t py, int32_t radioX, int32_t radioY, int32_t altura, uint32_t colorArriba,
                       uint32_t colorLado, uint32_t colorBase, uint32_t modo);
    void PintaCilindroUnColor(int32_t px, int32_t py, int32_t radioX, int32_t radioY, int32_t altura, uint32_t color,
                              uint32_t modo);
    // The built-in 8 x 16 debug font, solid, set pixels only; text with a one-pixel drop shadow.
    void PintaCaracterDebug(int32_t px, int32_t py, uint8_t caracter, uint32_t color);
    void PintaTextoDebug(int32_t px, int32_t py, uint32_t color, uint32_t colorSombra, const char* texto);
    void PintaTextoDebugF(int32_t px, int32_t py, uint32_t color, uint32_t colorSombra, const char* formato, ...)
        __attribute__((format(printf, 6, 7)));
    // Text in a font, its glyphs' tops at y minus their vertical offsets; TAB and three digits set
    // the colour, a line feed returns to the starting x one line lower.
    void PintaCaracter(class GEFuente* fuente, int32_t px, int32_t py, uint32_t codigo, uint32_t color, uint32_t modo);
    void PintaTexto(class GEFuente* fuente, int32_t px, int32_t py, uint32_t color, const char* texto, uint32_t modo);
    // Formatted into 2000 characters (cut beyond); mode 0 draws solid.
    void PintaTextoF(class GEFuente* fuente, int32_t px, int32_t py, uint32_t color, uint32_t modo,
                     const char* formato, ...) __attribute__((format(printf, 7, 8)));
    // Every pixel toward the colour with opacity trunc(fraccion * 32), left as the current opacity.
    void FundeColor(float fraccion, uint32_t color);
    // --- end of primitives and text ---

    // --- Image drawing and captures (GELienzoImagen.cpp) ---
    // --- end of image drawing ---

    GESuperficie* superficie = nullptr;
    int32_t x = 0, y = 0;
    int32_t ancho = 0, alto = 0;
};
