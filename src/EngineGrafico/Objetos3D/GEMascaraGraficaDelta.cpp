#include "EngineGrafico/Objetos3D/GEMascaraGraficaDelta.h"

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

int32_t GEMascaraGraficaDelta::RecortaRect(const GERect& r)
{
    RecortaEje(rect.x, rect.ancho, r.x, r.ancho, visibleX, visibleAncho, desplazamientoX);
    visibleX = Satura(int64_t(visibleX) - r.x);
    if (visibleAncho > 0) {
        RecortaEje(rect.y, rect.alto, r.y, r.alto, visibleY, visibleAlto, desplazamientoY);
        visibleY = Satura(int64_t(visibleY) - r.y);
    }
    return 0;
}
