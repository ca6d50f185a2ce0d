// Plain 2D and 3D vectors of single-precision floats, and the scaling helpers used all over
// the game.
#pragma once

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
