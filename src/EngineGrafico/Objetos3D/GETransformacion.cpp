#include "EngineGrafico/Objetos3D/GETransformacion.h"

#include <cmath>

namespace {

// Binary angle to radians: the single-precision pi over 2^31, evaluated in extended precision.
long double ARadianes(int32_t angulo)
{
    constexpr long double kPi = static_cast<long double>(3.1415927410125732);
    return static_cast<long double>(angulo) * kPi / 2147483648.0L;
}

}  // namespace

int32_t GETransformacion::Inicializa(int32_t rotacion, int32_t inclinacion, const float origen3[3])
{
    const long double r = ARadianes(rotacion);
    const long double t = ARadianes(inclinacion);
    const long double cr = std::cos(r), sr = std::sin(r);
    const long double ct = std::cos(t), st = std::sin(t);
    m0 = static_cast<float>(cr);
    m1 = static_cast<float>(sr);
    m2 = 0.0f;
    m3 = static_cast<float>(ct * sr);
    m4 = static_cast<float>(-ct * cr);
    m5 = static_cast<float>(-st);
    m6 = static_cast<float>(sr * st);
    m7 = static_cast<float>(-cr * st);
    m8 = static_cast<float>(-ct);
    for (int i = 0; i < 3; ++i) origen[i] = origen3[i];
    return 0;
}

void GETransformacion::InicializaPunto(int32_t rotacion, int32_t inclinacion, const float punto[2])
{
    const float o[3] = {punto[0], punto[1], 0.0f};
    Inicializa(rotacion, inclinacion, o);
}

void GETransformacion::Proyecta(float salida[2], const float p[3]) const
{
    salida[0] = m1 * p[1] + m0 * p[0] + origen[0];
    salida[1] = m8 * p[2] + m6 * p[0] + m7 * p[1] + origen[1];
}

void GETransformacion::ProyectaEntero(int32_t salida[2], const float p[3]) const
{
    float s[2];
    Proyecta(s, p);
    for (int i = 0; i < 2; ++i) {
        // Screen coordinates far outside the 32-bit range are pinned to its ends.
        const float f = std::floor(s[i]);
        if (!(f > -2147483648.0f))
            salida[i] = INT32_MIN;
        else if (!(f < 2147483648.0f))
            salida[i] = INT32_MAX;
        else
            salida[i] = static_cast<int32_t>(f);
    }
}

void GETransformacion::Desproyecta(float salida[3], const float s[2], float z) const
{
    const float dx = s[0] - origen[0];
    const float dy = s[1] - origen[1];
    const float d = m5 != 0.0f ? (dy * m8 - z) / m5 : 0.0f;
    salida[0] = d * m3 + dy * m6 + dx * m0;
    salida[1] = d * m4 + dy * m7 + dx * m1;
    salida[2] = z;
}

float GETransformacion::Profundidad(const float p[3]) const { return -m3 * p[0] - m4 * p[1] + m5 * p[2] + origen[2]; }
