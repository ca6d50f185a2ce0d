// The image drawing the toolkit's windows use: an image at a point of a canvas, with its own
// palette at a shade level, a drawing mode and an opacity in 32nds, unscaled.
#pragma once

#include <cstdint>

class GEImagen;
class GELienzo;

void PintaImagenVentana(GELienzo& lienzo, GEImagen* imagen, int32_t x, int32_t y, int32_t nivel, uint32_t modo,
                        int32_t opacidad);
