// Conversions shared by the background block drawing: float to integer by a stated rounding,
// saturated to the 32-bit range so that no position, however far off, is undefined.
#pragma once

#include <cmath>
#include <cstdint>

namespace fondo {

inline int32_t Satura(double v)
{
    if (!(v > -2147483648.0)) return v != v ? 0 : INT32_MIN;
    if (v >= 2147483647.0) return INT32_MAX;
    return int32_t(v);
}
// Toward zero, floor and ceiling.
inline int32_t Trunca(float v) { return Satura(double(v)); }
inline int32_t Piso(float v) { return Satura(std::floor(double(v))); }
inline int32_t Techo(float v) { return Satura(std::ceil(double(v))); }

// The per-channel floor average of a row of pixels with a target row.
void MezclaFila(uint16_t* destino, const uint16_t* origen, int32_t n);
// Black over a rectangle of a target of `paso` pixels per row.
void RellenaNegro(uint16_t* destino, int32_t paso, int32_t ancho, int32_t alto);
// The first source position (16.16) of an enlarged drawing cut by `corte` screen pixels, for a
// picture placed at the 16.16 screen position X.
int64_t InicioFuente(int32_t corte, float paso, uint32_t pasoEntero, int64_t X);

}  // namespace fondo
