#include "EngineGrafico/Clima/GEClimaPantalla.h"

namespace clima {

int32_t Trunca(float v)
{
    if (!(v == v)) return 0;
    if (v >= 2147483520.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(v);
}

int32_t Envuelve(int32_t v, int32_t tamano)
{
    int32_t r = v % tamano;
    if (r < 0) r += tamano;
    return r;
}

uint32_t CuentaParticulas(bool creado, int32_t ancho, int32_t alto, int32_t densidad)
{
    if (!creado || densidad == 0 || ancho <= 0 || alto <= 0) return 0;
    const uint32_t area = static_cast<uint32_t>(ancho) * static_cast<uint32_t>(alto);
    return area / static_cast<uint32_t>(densidad);
}

void DesplazamientoVista::SetPosicion(float nx, float ny, float factor)
{
    dx = 0.0f;
    dy = 0.0f;
    if (nx != x || ny != y) {
        dx = (nx - x) * factor;
        dy = (ny - y) * factor;
    }
    x = nx;
    y = ny;
}

}  // namespace clima
