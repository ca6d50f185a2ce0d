#include "EngineGrafico/Animacion/GECuaternion.h"

#include <cmath>

int32_t TruncaEntero(float v)
{
    if (!(v > -2147483904.0f && v < 2147483648.0f)) return INT32_MIN;
    return static_cast<int32_t>(v);
}

GECuaternion GECuaternion::Multiplica(const GECuaternion& a, const GECuaternion& b)
{
    GECuaternion r;
    r.x = a.w * b.x + a.y * b.z + a.x * b.w - a.z * b.y;
    r.y = a.y * b.w + a.w * b.y + a.z * b.x - a.x * b.z;
    r.z = a.z * b.w + a.w * b.z + a.x * b.y - a.y * b.x;
    r.w = a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z;
    return r;
}

GECuaternion GECuaternion::Inversa() const
{
    GECuaternion r = Conjugado();
    const float n = Norma2();
    if (n != 1.0f && n != 0.0f) {
        r.x /= n, r.y /= n, r.z /= n, r.w /= n;
    }
    return r;
}

void GECuaternion::AMatriz(float m[3][3]) const
{
    m[0][0] = 1.0f - 2.0f * (y * y + z * z);
    m[0][1] = 2.0f * (x * y + w * z);
    m[0][2] = 2.0f * (x * z - w * y);
    m[1][0] = 2.0f * (x * y - w * z);
    m[1][1] = 1.0f - 2.0f * (x * x + z * z);
    m[1][2] = 2.0f * (y * z + w * x);
    m[2][0] = 2.0f * (x * z + w * y);
    m[2][1] = 2.0f * (y * z - w * x);
    m[2][2] = 1.0f - 2.0f * (x * x + y * y);
}

GECuaternion GECuaternion::Slerp(GECuaternion a, const GECuaternion& b, float f)
{
    float c = a.Producto(b);
    if (c < 0.0f) {
        a.Niega();
        c = -c;
    }
    if (1.0f - c >= 0.05f) {
        const float theta = std::acos(c);
        const float s = std::sin(theta);
        const float sa = std::sin((1.0f - f) * theta);
        const float sb = std::sin(f * theta);
        return {(sa * a.x + sb * b.x) / s, (sa * a.y + sb * b.y) / s, (sa * a.z + sb * b.z) / s,
                (sa * a.w + sb * b.w) / s};
    }
    const float ka = 1.0f - f;
    return {ka * a.x + f * b.x, ka * a.y + f * b.y, ka * a.z + f * b.z, ka * a.w + f * b.w};
}

GECuaternion GECuaternion::RotacionEje(float ex, float ey, float ez, float angulo)
{
    const float s = std::sin(angulo / 2.0f);
    return {ex * s, ey * s, ez * s, std::cos(angulo / 2.0f)};
}
