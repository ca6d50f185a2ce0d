// A canvas: a surface and a rectangle on it. Drawing coordinates given to a canvas are relative
// to its top-left corner, and drawing is clipped against the canvas rectangle. A canvas derived
// from its surface or from another such canvas always lies inside the surface.
#pragma once

#include "EngineGrafico/Grafico2D/GESuperficie.h"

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
    void PintaTextoF(class GEFuente* fuente, int32_t px, int32_t py, uint32_t color, uint32_t modo, const char* formato,
                     ...) __attribute__((format(printf, 7, 8)));
    // Every pixel toward the colour with opacity trunc(fraccion * 32).
    void FundeColor(float fraccion, uint32_t color);
    // --- end of primitives and text ---

    // --- Image drawing and captures (GELienzoImagen.cpp) ---
    // An image goes with its hot spot at the position, through the row drawer it selects for the
    // mode word (low 4 bits; bit 0x100 mirrors 8-bit run-length sprites), the opacity (mode 6)
    // and the flags scaled and masked. `nivel` is the shade level of the palette given, or of the
    // image's own when none is; a palettised image without a palette (or its level) is not drawn. An
    // active occlusion mask fills one byte per source column of each row (0 visible, 1 half
    // covered, 2 hidden) at `nivelMascara`, or through its scaled fill when `escalaMascara` is not
    // exactly 1; a row it reports hidden is skipped, and an image whose mask rows would not fit
    // the 4096-byte row buffer is not drawn at all. (The class keys name types declared elsewhere.)
    void PintaImagen(int32_t px, int32_t py, const class GEImagen* imagen, int32_t nivel, class GEPaleta* paleta,
                     uint32_t modo, int32_t opacidad, class GEMascaraOclusion* mascara = nullptr,
                     int32_t nivelMascara = 0, float escalaMascara = 1.0f) const;
    // At a float position and scale; scale exactly 1 draws with PintaImagen at the floor of the position.
    void PintaImagenEscalada(float px, float py, float escala, const class GEImagen* imagen, int32_t nivel,
                             class GEPaleta* paleta, uint32_t modo, int32_t opacidad,
                             class GEMascaraOclusion* mascara = nullptr, int32_t nivelMascara = 0,
                             float escalaMascara = 1.0f) const;
    // Scaled drawing in 16.16 fixed point, one step for both axes.
    void PintaImagenZoom(float px, float py, float escala, const class GEImagen* imagen, int32_t nivel,
                         class GEPaleta* paleta, uint32_t modo, int32_t opacidad,
                         class GEMascaraOclusion* mascara = nullptr, int32_t nivelMascara = 0,
                         float escalaMascara = 1.0f) const;
    // The rectangle PintaImagenEscalada covers, without drawing; all zero for a null or empty image.
    void GetRectImagen(float px, float py, float escala, const class GEImagen* imagen, GERect& rect) const;
    // A rippling background: every row is moved right by 3 to 9 pixels from the phase, and the
    // pixels it uncovers on the left take the fill colour.
    void PintaImagenFondo(float px, float py, float escala, float fase, uint32_t colorRelleno,
                          const class GEImagen* imagen, int32_t nivel, class GEPaleta* paleta, uint32_t modo,
                          int32_t opacidad, class GEMascaraOclusion* mascara = nullptr, int32_t nivelMascara = 0,
                          float escalaMascara = 1.0f) const;
    // Paints in the colour and mode (1..5) the pixels of {px, py, size} that an active mask covers.
    void PintaMascara(float px, float py, float escala, int32_t anchoMascara, int32_t altoMascara, uint32_t color,
                      class GEMascaraOclusion* mascara, uint32_t modo) const;
    // The whole canvas into a 16-bit bitmap of its size (remade when it is not one).
    void CapturaEnImagen(class GEImagen& imagen) const;
    // The canvas pixels under the image's size placed at the rectangle's position (whose size
    // becomes the image's) into a 16-bit bitmap.
    void CapturaRect(class GEImagen* imagen, GERect& rect) const;
    // --- end of image drawing ---

    GESuperficie* superficie = nullptr;
    int32_t x = 0, y = 0;
    int32_t ancho = 0, alto = 0;
};
