#include "EngineGrafico/Grafico2D/GELienzo.h"

#include <algorithm>

namespace {

// One axis of a rectangle cut to [0, limite): a negative start moves to 0 and loses as much
// length; the length is then cut to the limit and kept at 0 or more (the start is kept).
void CortaEje(int32_t& pos, int32_t& largo, int64_t inicio, int64_t longitud, int64_t limite)
{
    if (inicio < 0) {
        longitud += inicio;
        inicio = 0;
    }
    if (longitud > limite - inicio) longitud = limite - inicio;
    if (longitud < 0) longitud = 0;
    pos = static_cast<int32_t>(std::min<int64_t>(inicio, INT32_MAX));
    largo = static_cast<int32_t>(longitud);
}

// One axis of a sub-canvas: the part of [inicio, inicio + longitud) inside the parent's span.
void SubEje(int32_t& pos, int32_t& largo, int64_t padrePos, int64_t padreLargo, int64_t a, int64_t longitud)
{
    int64_t p = padrePos + a;
    if (p < padrePos) {
        longitud -= padrePos - p;
        p = padrePos;
    }
    if (p + longitud > padrePos + padreLargo) longitud = padrePos + padreLargo - p;
    if (longitud < 0) longitud = 0;
    pos = static_cast<int32_t>(std::clamp<int64_t>(p, INT32_MIN, INT32_MAX));
    largo = static_cast<int32_t>(longitud);
}

// One axis of `Recorta`; false when the axis comes out empty.
bool RecortaEje(int32_t& r, int32_t& rl, int32_t& corte, int32_t c, int32_t cl, int32_t a, int32_t al)
{
    int64_t pos, largo;
    if (a < 0) {
        pos = c;
        largo = int64_t(al) + a;
        corte = -a;
    } else {
        pos = int64_t(c) + a;
        largo = al;
        corte = 0;
    }
    if (pos + largo > int64_t(c) + cl) largo = int64_t(c) + cl - pos;
    if (largo <= 0) return false;
    r = static_cast<int32_t>(pos);
    rl = static_cast<int32_t>(largo);
    return true;
}

}  // namespace

void GELienzo::InicializaSuperficie(GESuperficie* s)
{
    superficie = s;
    x = y = 0;
    ancho = s != nullptr ? s->GetAncho() : 0;
    alto = s != nullptr ? s->GetAlto() : 0;
}

void GELienzo::InicializaRect(GESuperficie* s, const GERect& rect)
{
    superficie = s;
    const int32_t w = s != nullptr ? s->GetAncho() : 0;
    const int32_t h = s != nullptr ? s->GetAlto() : 0;
    CortaEje(x, ancho, rect.x, rect.ancho, w);
    CortaEje(y, alto, rect.y, rect.alto, h);
}

void GELienzo::SetSubLienzo(const GELienzo& padre, const GERect& rect)
{
    superficie = padre.superficie;
    SubEje(x, ancho, padre.x, padre.ancho, rect.x, rect.ancho);
    SubEje(y, alto, padre.y, padre.alto, rect.y, rect.alto);
}

bool GELienzo::Recorta(GERect& r, int32_t& cortadoX, int32_t& cortadoY, const GERect& rect) const
{
    if (!RecortaEje(r.x, r.ancho, cortadoX, x, ancho, rect.x, rect.ancho)) return false;
    return RecortaEje(r.y, r.alto, cortadoY, y, alto, rect.y, rect.alto);
}

int32_t GELienzo::GetCodigoRecorte(int32_t px, int32_t py) const
{
    int32_t codigo = 0;
    if (px < 0)
        codigo |= RECORTE_IZQ;
    else if (px >= ancho)
        codigo |= RECORTE_DER;
    if (py < 0)
        codigo |= RECORTE_ARR;
    else if (py >= alto)
        codigo |= RECORTE_ABA;
    return codigo;
}

uint32_t GELienzo::GetColor(int32_t rojo, int32_t verde, int32_t azul) const
{
    const GEFormatoPixel& f =
        superficie != nullptr && superficie->IsCreada() ? superficie->GetVista().formato : g_FormatoRGB565;
    return f.Empaqueta(rojo & 0xFF, verde & 0xFF, azul & 0xFF);
}

uint32_t GELienzo::GetColorRGB(uint32_t color) const
{
    return GetColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}
