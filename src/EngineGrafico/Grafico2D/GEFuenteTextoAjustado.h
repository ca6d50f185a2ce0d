// Word-wrapped text: lines cut at blanks so that each is narrower than a width.
#pragma once

#include <cstdint>
#include <string>

class GEFuente;
class GELienzo;

// How many characters of the text go on the first line of width W: the longest run of whole
// words narrower than W; the first word whole when even it is not narrower; the whole text when
// it fits.
int32_t CortaLinea(const GEFuente& fuente, const char* texto, int32_t ancho);

// The text broken into lines no wider than `ancho` in the font, each line ended by a line feed.
// Words are the pieces between single blanks and keep their trailing blank; a line takes words
// while it measures no more than the width. When a word is wider than the width on its own line,
// the result is the whole text, unwrapped and without line feeds.
void AjustaTexto(std::string& destino, const char* texto, const GEFuente& fuente, int32_t ancho);

// Wraps the text with `AjustaTexto` and draws each line in black, solid, centred on x (its left edge
// at x minus half its width), the first at y and each next one the font's line height lower.
void PintaTextoCentrado(GELienzo& lienzo, GEFuente* fuente, int32_t x, int32_t y, int32_t ancho, const char* texto);

// The same drawing under the name the in-game interface's pop-ups use.
inline void PintaTextoCentradoAjustado(GELienzo& lienzo, GEFuente* fuente, int32_t x, int32_t y, int32_t ancho,
                                       const char* texto)
{
    PintaTextoCentrado(lienzo, fuente, x, y, ancho, texto);
}
