#include "Juego/Interfaz/ProyeccionLibreta.h"

#include <cmath>
#include <numbers>

bool ProyeccionLibreta::Inicializa(int32_t mundoX, const int32_t p0[2], const int32_t p1[2], uint32_t a,
                                   const int32_t c[2])
{
    origen[0] = p0[0];
    origen[1] = p0[1];
    centro[0] = c[0];
    centro[1] = c[1];
    const float dx = float(p1[0] - p0[0]), dy = float(p1[1] - p0[1]);
    const float largo = std::sqrt(dx * dx + dy * dy);
    // Both divide below: a notebook without them has no map.
    valida = mundoX != 0 && largo > 0.0f;
    if (valida) {
        escala = largo / float(mundoX);
        u[0] = dx / largo;
        u[1] = dy / largo;
    } else {
        escala = 0.0f;
        u[0] = 1.0f;
        u[1] = 0.0f;
    }
    v[0] = u[1];
    v[1] = -u[0];
    SetAngulo(a);
    return valida;
}

void ProyeccionLibreta::SetAngulo(uint32_t a)
{
    angulo = a;
    const double radianes = double(a) * 2.0 * std::numbers::pi / 4294967296.0;
    seno = float(std::sin(radianes));
    coseno = float(std::cos(radianes));
    float gx, gy;
    Gira(float(origen[0] - centro[0]), float(origen[1] - centro[1]), false, gx, gy);
    origenGirado[0] = centro[0] + int32_t(gx);
    origenGirado[1] = centro[1] + int32_t(gy);
}

void ProyeccionLibreta::Gira(float x, float y, bool inverso, float& gx, float& gy) const
{
    const float s = inverso ? -seno : seno;
    gx = x * coseno - y * s;
    gy = x * s + y * coseno;
}

void ProyeccionLibreta::MundoAMapa(const Vector3D& mundo, int32_t salida[2]) const
{
    float f, l;
    Gira(mundo.x, mundo.y, true, f, l);
    salida[0] = int32_t(float(origenGirado[0]) + escala * (f * u[0] + l * v[0]));
    salida[1] = int32_t(float(origenGirado[1]) + escala * (f * u[1] + l * v[1]));
}

void ProyeccionLibreta::EscalaAMapa(float x, float y, int32_t salida[2]) const
{
    salida[0] = int32_t(escala * (x * u[0] + y * v[0]));
    salida[1] = int32_t(escala * (x * u[1] + y * v[1]));
}

Vector3D ProyeccionLibreta::MapaAMundo(int32_t x, int32_t y) const
{
    if (!valida) return Vector3D{};
    const float qx = float(x - origenGirado[0]), qy = float(y - origenGirado[1]);
    const float d = (qx * u[0] + qy * u[1]) / escala, c = (qx * v[0] + qy * v[1]) / escala;
    Vector3D w;
    Gira(d, c, false, w.x, w.y);
    return w;
}
