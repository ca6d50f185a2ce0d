// Word-wrapped text: lines cut at blanks so that each is narrower than a width.
#pragma once

#include <cstdint>

class GEFuente;
class GELienzo;

// How many characters of the text go on the first line of width W: the longest run of whole
// words narrower than W; the first word whole when even it is not narrower; the whole text when
// it fits.
int32_t CortaLinea(const GEFuente& fuente, const char* texto, int32_t ancho);

// Draws the text word-wrapped to the width, each line centred on x, in black, solid, one text
// height apart from y down.
void PintaTextoCentradoAjustado(GELienzo& lienzo, GEFuente* fuente, int32_t x, int32_t y, int32_t ancho,
                                const char* texto);
