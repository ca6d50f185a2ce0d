#include "EngineGrafico/Efectos/TintaPaletaGris.h"

#include "EngineGrafico/Grafico2D/GEFiltroColor.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"

void TintaPaletaGris(GEPaleta* paleta, int32_t nivel)
{
    if (paleta == nullptr || nivel < 0) return;
    GEFiltroColor filtro;
    if (!filtro.CreaTinte(128, 128, 128, GEFiltroColor::TINTE_OSCURO)) return;
    if (nivel >= paleta->GetNumNiveles()) {
        if (paleta->SetNumNiveles(nivel + 1) != 0) return;
        paleta->CalculaNivel(g_FormatoRGB565, 1.0f, 1.0f, 1.0f, 0, 0, -1);
    }
    paleta->CalculaNivelFiltro(g_FormatoRGB565, filtro, 1.0f, nivel, 0, -1);
}
