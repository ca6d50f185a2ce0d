#include "utils/DibujoVentanas.h"

#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"

void PintaImagenVentana(GELienzo& lienzo, GEImagen* imagen, int32_t x, int32_t y, int32_t nivel, uint32_t modo,
                        int32_t opacidad)
{
    if (imagen) lienzo.PintaImagen(x, y, imagen, nivel, imagen->paleta, modo, opacidad);
}
