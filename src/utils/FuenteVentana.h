// A font as the window toolkit uses it: it measures texts and draws them on a canvas. The toolkit
// takes its fonts through this interface so that it depends on nothing but measuring and drawing;
// the program's bitmap fonts answer it through an adapter, tests through a small font of their own.
#pragma once

#include <cstdint>

#include "EngineGrafico/Grafico2D/GESuperficie.h"

class GELienzo;

class FuenteVentana {
public:
    virtual ~FuenteVentana() = default;

    // Width of the widest line, in pixels; 0 for an empty text.
    virtual int32_t GetAnchoTexto(const char* texto) const = 0;
    // Height of the tallest glyph of the text.
    virtual int32_t GetAltoTexto(const char* texto) const = 0;
    // The rectangle the text covers when drawn at (x, y).
    virtual GERect GetRectTexto(int32_t x, int32_t y, const char* texto) const = 0;
    virtual int32_t GetAltoLinea() const = 0;
    // The vertical offset shared by every glyph (added to y to place a line of text).
    virtual int32_t GetDesplazamientoComun() const = 0;
    // Width of the glyph of a single-byte character; 0 when the font has none.
    virtual int32_t GetAnchoCaracter(int32_t caracter) const = 0;
    // A double-byte font for ideographic languages.
    virtual bool IsDobleByte() const = 0;

    // Draws the text at (x, y) of the canvas in the colour and drawing mode.
    virtual void PintaTexto(GELienzo& lienzo, int32_t x, int32_t y, const char* texto, uint16_t color,
                            uint32_t modo) const = 0;
};
