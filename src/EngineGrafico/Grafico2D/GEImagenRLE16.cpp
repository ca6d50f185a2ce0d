#include "EngineGrafico/Grafico2D/GEImagenRLE16.h"

#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GEFilaRLE.h"

bool GEImagenRLE16::IsTransparente(int32_t x, int32_t fila) const
{
    if (IsFuera(x, fila) || !validada) return true;
    return TipoEnColumna(Fila(fila), static_cast<uint32_t>(x), 2) == 0;
}

GEBlitter GEImagenRLE16::SeleccionaBlitter(uint32_t modo, bool escalado, bool enmascarado) const
{
    if (ancho == 0 || !validada || GetTipo() != TIPO_RLE || !(flags & FLAG_16BITS)) return nullptr;
    if ((modo & 15) > 6) return nullptr;
    return TablaPintoresRLE16[IndiceBlitter(modo, escalado, enmascarado)];
}
