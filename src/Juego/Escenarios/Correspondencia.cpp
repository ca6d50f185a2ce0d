#include "Juego/Escenarios/Correspondencia.h"

#include <cmath>

#include "data/NodoDatos.h"

namespace {

constexpr double kPi = 3.1415927410125732;

void Lee3(const NodoDatos& n, const char* tag, Vector3D& v)
{
    float f[3];
    n.GetVector3(tag, f, 0.0f, 0.0f, 0.0f);
    v = {f[0], f[1], f[2]};
}

// Scale of one axis; an empty extent (the interior points share the coordinate) gives 0.
float Escala(float dimension, float desde, float hasta, float valor)
{
    const float extension = hasta - desde;
    if (extension == 0.0f) return 0.0f;
    return dimension / extension * (valor - desde);
}

}  // namespace

int32_t RadianesABinario(double radianes)
{
    const double u = std::trunc(radianes * 2147483648.0 / kPi);
    if (!(std::fabs(u) < 9.0e18)) return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(u)));
}

double BinarioARadianes(int32_t angulo) { return angulo * kPi / 2147483648.0; }

void Correspondencia::LeeLineal(const NodoDatos& bloque)
{
    Lee3(bloque, "PUNTO_0_INTERIOR", a);
    Lee3(bloque, "PUNTO_1_INTERIOR", b);
    Lee3(bloque, "VECTOR_DIRECCION", direccion);
    Lee3(bloque, "VECTOR_DIMENSION", dimension);
    Lee3(bloque, "PUNTO_EXTERIOR", exterior);
}

Vector3D Correspondencia::Transforma(const Vector3D& p) const
{
    const float sx = Escala(dimension.x, a.x, b.x, p.x);
    const float sy = Escala(dimension.y, a.y, b.y, p.y);
    const float sz = Escala(dimension.z, a.z, b.z, p.z);
    const double r = BinarioARadianes(RadianesABinario(std::atan2(direccion.y, direccion.x)));
    const float c = static_cast<float>(std::cos(r)), s = static_cast<float>(std::sin(r));
    return {sx * c - sy * s + exterior.x, sy * c + sx * s + exterior.y, sz + exterior.z};
}

Vector3D Correspondencia::GetPosicionExterior(const Vector3D& p) const
{
    switch (tipo) {
    case PUNTUAL: return a;
    case LINEAL: return Transforma(p);
    case SINCRONA: return p;
    default: return {0.0f, 0.0f, 0.0f};
    }
}

Vector3D Correspondencia::GetPosicionCentral(const Vector3D& posGiro) const
{
    switch (tipo) {
    case PUNTUAL: return a;
    case LINEAL: return Transforma({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, (a.z + b.z) * 0.5f});
    case SINCRONA: return posGiro;
    default: return {0.0f, 0.0f, 0.0f};
    }
}
