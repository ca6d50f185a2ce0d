#include "EngineGrafico/Grafico2D/GEImagenRLE.h"

#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GEFilaRLE.h"

#include <algorithm>
#include <cstring>

bool GEImagenRLE::IsTransparente(int32_t x, int32_t fila) const
{
    if (IsFuera(x, fila) || !validada) return true;
    return TipoEnColumna(Fila(fila), static_cast<uint32_t>(x), 1) == 0;
}

void GEImagenRLE::LeeFila(uint8_t* salida, int32_t fila, int32_t x, int32_t cuenta) const
{
    if (salida == nullptr || cuenta <= 0) return;
    std::memset(salida, 0, static_cast<size_t>(cuenta));
    if (IsFuera(x, fila) || !validada) return;
    uint32_t n = static_cast<uint32_t>(std::min<int64_t>(cuenta, int64_t(ancho) - x));
    const uint8_t* p = Fila(fila);
    uint32_t largo, tipo;
    AvanzaRLE(p, largo, tipo, static_cast<uint32_t>(x), 1);
    for (;;) {
        const uint32_t k = std::min(largo, n);
        if (tipo != 0) {
            std::memcpy(salida, p, k);
            p += k;
        }
        salida += k;
        n -= k;
        if (n == 0) return;
        tipo = (tipo + 1) & 3;
        largo = *p++;
    }
}

GEBlitter GEImagenRLE::SeleccionaBlitter(uint32_t modo, bool escalado, bool enmascarado) const
{
    if (ancho == 0 || !validada || flags & (FLAG_16BITS | FLAG_32BITS) || (modo & 15) > 6) return nullptr;
    if (modo & MODO_ESPEJO) return (modo & 15) == 1 && !escalado && !enmascarado ? TablaBlittersRLE[0] : nullptr;
    if ((modo & 15) == 0) return nullptr;
    return TablaBlittersRLE[IndiceBlitter(modo, escalado, enmascarado)];
}
