#include "EngineGrafico/Grafico2D/GEBufferImagen.h"

DecodificadorBufferImagen g_DecodificadorBufferImagen = nullptr;

int32_t GEBufferImagen::Carga(const char* nombre, GEPaleta* p)
{
    Libera();
    if (nombre == nullptr || g_DecodificadorBufferImagen == nullptr) return 1;
    int32_t w = 0, h = 0;
    if (g_DecodificadorBufferImagen(nombre, p, pixeles, w, h) != 0 || w <= 0 || h <= 0) {
        Libera();
        return 1;
    }
    // The decoder's answer is checked against its own size claim before anyone reads the pixels.
    const uint64_t bytes = uint64_t(w) * uint64_t(h) * (p != nullptr ? 1u : 2u);
    if (pixeles.size() < bytes) {
        Libera();
        return 1;
    }
    ancho = w;
    alto = h;
    paleta = p;
    cargado = true;
    return 0;
}

void GEBufferImagen::Libera()
{
    pixeles.clear();
    pixeles.shrink_to_fit();
    ancho = alto = 0;
    paleta = nullptr;
    cargado = false;
}
