// Reduction of raw key tracks: keeps only the keys that the interpolation between kept keys, at
// the precision of the stored keys, cannot reproduce within a tolerance.
#pragma once

#include "EngineGrafico/Animacion/GECuaternion.h"

#include <cmath>
#include <cstdint>
#include <vector>

struct GEClaveCruda {
    float tiempo = 0.0f;
    float posicion[3] = {0, 0, 0};
    GECuaternion rotacion;
};

namespace ReduccionClaves {

constexpr float kToleranciaPosicion = 0.0625f;
constexpr float kToleranciaRotacion = 0.99999f;

// Indices of the keys kept, in order. Without `comprime` every key is kept.
std::vector<uint32_t> Posiciones(const std::vector<GEClaveCruda>& claves, bool comprime);
std::vector<uint32_t> Rotaciones(const std::vector<GEClaveCruda>& claves, bool comprime);

// The values as they are stored: 8.8 fixed point, and components x 32767.
inline float CuantizaPosicion(float v) { return std::trunc(v * 256.0f) / 256.0f; }
inline float CuantizaRotacion(float v) { return std::trunc(v * 32767.0f) / 32767.0f; }

}  // namespace ReduccionClaves
