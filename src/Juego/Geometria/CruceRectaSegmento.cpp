#include "Juego/Geometria/CruceRectaSegmento.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The segment's parameter at the crossing, clamped to [0, 1]; 0 when the division cannot be made
// (a parallel line, whose parameter would otherwise be a coordinate difference).
float ParametroCruce(Punto2D p, Punto2D d, float sx, float sy, float vx, float vy)
{
    const float den = vx * d.y - vy * d.x;
    const float dy = sy - p.y;
    const float dx = sx - p.x;
    const float num = dy * d.x - dx * d.y;
    const float limite = std::fabs(den) * std::numeric_limits<float>::max();
    float t = 0.0f;
    if (std::fabs(dy * vx - dx * vy) < limite && std::fabs(num) < limite) t = num / den;
    return std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

Vector3D& CruceRectaSegmento3D(Punto2D p, Punto2D d, const Vector3D& s, const Vector3D& v, Vector3D& salida)
{
    const float t = ParametroCruce(p, d, s.x, s.y, v.x, v.y);
    salida = {s.x + t * v.x, s.y + t * v.y, s.z + t * v.z};
    return salida;
}

Punto2D& CruceRectaSegmento(Punto2D p, Punto2D d, Punto2D s, Punto2D v, Punto2D& salida)
{
    const float t = ParametroCruce(p, d, s.x, s.y, v.x, v.y);
    salida = {s.x + t * v.x, s.y + t * v.y};
    return salida;
}
