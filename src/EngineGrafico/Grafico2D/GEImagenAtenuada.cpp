// The colour fade copy of screen transitions.
#include "EngineGrafico/Grafico2D/GEImagen.h"

#include <algorithm>
#include <cmath>

int32_t GEImagen::CopiaAtenuada(const GEImagen& origen, GEImagen& destino, uint16_t color, float x)
{
    const uint32_t bitmap16 = TIPO_BITMAP | FLAG_16BITS;
    if (origen.GetFlags() != bitmap16 || origen.ancho <= 0 || origen.alto <= 0 || origen.bloque == nullptr) return 1;
    if (&destino == &origen) return 1;
    if (destino.GetFlags() != bitmap16 || destino.ancho != origen.ancho || destino.alto != origen.alto ||
        destino.bloque == nullptr) {
        if (destino.Crea(origen.ancho, origen.alto, 16) != 0) return 1;
    }
    const float t = std::isfinite(x) ? std::trunc(x * 32.0f) : 0.0f;
    const uint32_t e = uint32_t(std::clamp(t, 0.0f, 32.0f)), f = 32 - e;
    const uint32_t rojoAzul = (color & 0xF81Fu) * e, verde = (color & 0x07E0u) * e;
    for (int32_t y = 0; y < origen.alto; ++y) {
        const uint16_t* s = reinterpret_cast<const uint16_t*>(origen.Fila(y));
        uint16_t* d = reinterpret_cast<uint16_t*>(destino.datos + destino.GetTablaFilas()[y]);
        for (int32_t i = 0; i < origen.ancho; ++i) {
            const uint32_t g = s[i];
            const uint32_t rb = (rojoAzul + (g & 0xF81Fu) * f) >> 5;
            const uint32_t v = ((g & 0x07E0u) * f + verde) >> 5;
            d[i] = static_cast<uint16_t>((v & 0x07E0u) | (rb & 0xF81Fu));
        }
    }
    return 0;
}
