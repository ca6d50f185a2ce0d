#include "EngineGrafico/Grafico2D/GEMascara.h"

#include <algorithm>

namespace {

int32_t Satura(int64_t v) { return v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : int32_t(v); }

// One axis of the clip: the mask's span [a, a + largo) against the rectangle's [b, b + otro).
void RecortaEje(int64_t a, int64_t largo, int64_t b, int64_t otro, int32_t& visible, int32_t& ancho,
                int32_t& desplazamiento)
{
    int64_t v = a, w = largo, d = 0;
    if (b > a) {
        v = b;
        w = largo + a - b;
        d = b - a;
    }
    if (b + otro < v + w) w = b + otro - v;
    visible = Satura(v);
    ancho = Satura(w);
    desplazamiento = Satura(d);
}

}  // namespace

int32_t GEMascara::RecortaRect(const GERect& r)
{
    RecortaEje(rect.x, rect.ancho, r.x, r.ancho, visibleX, visibleAncho, desplazamientoX);
    visibleX = Satura(int64_t(visibleX) - r.x);
    if (visibleAncho > 0) {
        RecortaEje(rect.y, rect.alto, r.y, r.alto, visibleY, visibleAlto, desplazamientoY);
        visibleY = Satura(int64_t(visibleY) - r.y);
    }
    return 0;
}

bool GEMascara::TramoVisible(int32_t fila, int32_t x, int32_t n, int32_t& filaMascara, int32_t& columnaMascara,
                             int32_t& desde, int32_t& cuenta) const
{
    if (n <= 0 || visibleAncho <= 0 || visibleAlto <= 0) return false;
    const int64_t f = int64_t(fila) - visibleY;
    if (f < 0 || f >= visibleAlto) return false;
    const int64_t mf = f + desplazamientoY;
    if (mf < 0 || mf >= rect.alto) return false;
    const int64_t a = std::max<int64_t>(x, visibleX);
    const int64_t b = std::min<int64_t>(int64_t(x) + n, int64_t(visibleX) + visibleAncho);
    if (a >= b) return false;
    const int64_t mc = a - visibleX + desplazamientoX;
    if (mc < 0 || mc + (b - a) > rect.ancho) return false;
    filaMascara = int32_t(mf);
    columnaMascara = int32_t(mc);
    desde = int32_t(a - x);
    cuenta = int32_t(b - a);
    return true;
}
