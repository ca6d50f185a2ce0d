// The small measures the pedestrian's walking code takes: angles given in degrees, and on the
// ground plane distances and bearings between points, which side of the target a proposed step
// lies on, the floor's height and a creature's height.
#pragma once

#include <cstdint>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/VolumenColision.h"
#include "base/AngulosBinarios.h"
#include "base/Vectores.h"

namespace medidas_peaton {

// Degrees to binary angles: computed in double precision, truncated toward zero.
constexpr uint32_t Grados(double grados)
{
    return static_cast<uint32_t>(static_cast<int64_t>(grados * 4294967296.0 / 360.0));
}

// Squared distance on the ground plane (heights ignored).
inline float Distancia2(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

inline uint32_t RumboHacia(const Vector3D& desde, const Vector3D& hacia)
{
    return static_cast<uint32_t>(AnguloDeVector(hacia.x - desde.x, hacia.y - desde.y));
}

// Whether the proposal does not lie between the character and the target.
inline bool IsMasAlla(const Vector3D& propuesta, const Vector3D& objetivo, const Vector3D& posicion)
{
    return (propuesta.x - objetivo.x) * (propuesta.x - posicion.x) +
               (propuesta.y - objetivo.y) * (propuesta.y - posicion.y) >=
           0.0f;
}

inline float AlturaEn(const PoligonoMapa* poligono, float x, float y, float porDefecto)
{
    return poligono != nullptr ? poligono->GetAlturaEn(x, y) : porDefecto;
}

// The height of the creature's collision volume; 0 without one.
inline float AlturaVolumen(const Bicho* b)
{
    const VolumenColision* v = b->GetVolumenColision();
    return v != nullptr ? v->GetAltura() : 0.0f;
}

}  // namespace medidas_peaton
