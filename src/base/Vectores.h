// Plain 2D and 3D vectors of single-precision floats, and the scaling helpers used all over
// the game.
#pragma once

#include <cmath>

struct Punto2D {
    float x = 0.0f, y = 0.0f;
    bool operator==(const Punto2D&) const = default;
};

struct Vector3D {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    bool operator==(const Vector3D&) const = default;
};

inline Punto2D operator-(Punto2D a, Punto2D b) { return {a.x - b.x, a.y - b.y}; }
inline Punto2D operator+(Punto2D a, Punto2D b) { return {a.x + b.x, a.y + b.y}; }
// u.x w.y - u.y w.x: positive when w is counter-clockwise of u.
inline float Cruz(Punto2D u, Punto2D w) { return u.x * w.y - u.y * w.x; }

inline void EscalaVec2(Punto2D& salida, const Punto2D& v, float k) { salida = {k * v.x, k * v.y}; }
inline void EscalaVec3(Vector3D& salida, const Vector3D& v, float k) { salida = {k * v.x, k * v.y, k * v.z}; }

// The point one unit further from `desde` than `punto`, on the line through both (`punto` itself
// when both are one): a walk sent there passes over `punto` instead of stopping short of it.
inline Vector3D UnoMasLejos(const Vector3D& desde, const Vector3D& punto)
{
    const float dx = punto.x - desde.x, dy = punto.y - desde.y, dz = punto.z - desde.z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (d <= 0.0f) return punto;
    return {punto.x + dx / d, punto.y + dy / d, punto.z + dz / d};
}
