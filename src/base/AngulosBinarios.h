// Binary angles: a full turn is 2^32 units, so angles wrap by themselves in 32-bit arithmetic.
#pragma once

#include <cmath>
#include <cstdint>

constexpr uint32_t ANGULO_0 = 0;
constexpr uint32_t ANGULO_10 = 0x071C71C7;
constexpr uint32_t ANGULO_20 = 0x0E38E38E;
constexpr uint32_t ANGULO_30 = 0x15555555;
constexpr uint32_t ANGULO_45 = 0x20000000;
constexpr uint32_t ANGULO_60 = 0x2AAAAAAA;
constexpr uint32_t ANGULO_90 = 0x40000000;
constexpr uint32_t ANGULO_120 = 0x55555555;
constexpr uint32_t ANGULO_135 = 0x60000000;
constexpr uint32_t ANGULO_180 = 0x80000000;
constexpr uint32_t ANGULO_225 = 0xA0000000;
constexpr uint32_t ANGULO_270 = 0xC0000000;
constexpr uint32_t ANGULO_315 = 0xE0000000;

constexpr float RADIANES_POR_UNIDAD = 1.4629181e-9f;  // 2 pi / 2^32
constexpr double UNIDADES_POR_RADIAN = 683565256.55;  // 2^32 / (2 pi)
constexpr double GRADOS_POR_UNIDAD = 8.381903e-8;

inline float UnidadesARadianes(int32_t angulo) { return static_cast<float>(angulo) * RADIANES_POR_UNIDAD; }

// Radians to binary units, truncated; half a turn either way wraps to the most negative value
// instead of overflowing.
inline int32_t RadianesAUnidades(double radianes)
{
    const double unidades = std::trunc(radianes * UNIDADES_POR_RADIAN);
    if (!(std::fabs(unidades) < 9.0e18)) return 0;  // not a number or far out of range
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(unidades)));
}

// The binary angle of a direction: atan2 of y, x in single precision (the factor is chosen so
// that the single-precision pi stays just inside the 32-bit range).
inline int32_t AnguloDeVector(float x, float y) { return RadianesAUnidades(std::atan2(y, x)); }

// 0 when the binary angle lies in the circular interval from `desde` to `hasta` (both ends
// included; an interval whose start is above its end wraps through 0), 1 outside it.
inline int32_t FueraDeArco(uint32_t angulo, uint32_t desde, uint32_t hasta)
{
    const bool dentro = desde <= hasta ? angulo >= desde && angulo <= hasta : angulo >= desde || angulo <= hasta;
    return dentro ? 0 : 1;
}
