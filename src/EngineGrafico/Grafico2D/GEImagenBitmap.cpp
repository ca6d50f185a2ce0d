#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"

#include "EngineGrafico/Grafico2D/GEColor565.h"

GEBlitter GEImagenBitmap::SeleccionaBlitter(uint32_t modo, bool escalado, bool enmascarado) const
{
    if (ancho == 0 || GetTipo() != TIPO_BITMAP || (flags & FLAG_32BITS) || (modo & 15) > 6) return nullptr;
    const GETablaBlitters& tabla = flags & FLAG_16BITS ? TablaBlitters16 : TablaBlitters8;
    return tabla[IndiceBlitter(modo, escalado, enmascarado)];
}
