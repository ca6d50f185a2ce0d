#include "EngineGrafico/Objetos3D/GEParteGrafica.h"

bool GEParteGrafica::GetRectVista(GERect& rect, int32_t vista) const
{
    if (!IsVistaValida(vista)) return false;
    rect = rectVista[vista];
    return rect.ancho > 0;
}

bool GEParteGrafica::GetRectDibujo(GERect& rect, int32_t vista) const
{
    if (!(flags & MOSTRADA) || !IsVistaValida(vista)) return false;
    rect = rectDibujo[vista];
    return rect.ancho > 0;
}

bool GEParteGrafica::Prepara(GELienzo&, int32_t, const ContextoVista&, const OrigenVista&, uint32_t, bool)
{
    return false;
}

int32_t GEParteGrafica::Reinicia()
{
    flags = MOSTRADA;
    palabraTipo = 0;
    bytesTipo[0] = bytesTipo[1] = 0;
    gancho = nullptr;
    for (int32_t i = 0; i < NUM_VISTAS_OBJETO; ++i) {
        rectVista[i].ancho = 0;
        rectDibujo[i].ancho = 0;
    }
    for (float& d : desplazamiento) d = 0.0f;
    return 0;
}
