// The camera transform of a scenario view: world points (x, y on the ground, z up) to screen
// points and back. The projection is orthographic; a plain value of twelve floats, copied freely.
//
// Rows: (m0, m1, m2) is the screen x axis, (m6, m7, m8) the screen y axis. The middle row
// (m3, m4, m5) is kept as the inverse projection uses it; meshes take (-m3, -m4, m5) as their
// depth axis, which is the cross product of the other two rows.
#pragma once

#include <cstdint>

struct GETransformacion {
    float m0 = 1.0f, m1 = 0.0f, m2 = 0.0f;
    float m3 = 0.0f, m4 = 0.0f, m5 = -1.0f;
    float m6 = 0.0f, m7 = -1.0f, m8 = 0.0f;
    float origen[3] = {0.0f, 0.0f, 0.0f};  // screen x, screen y, depth offset

    // Rotation about the vertical axis and tilt are binary angles (2^32 units a turn); a tilt of
    // a quarter turn looks straight down. Always 0.
    int32_t Inicializa(int32_t rotacion, int32_t inclinacion, const float origen3[3]);
    // The same with a screen origin of two floats and no depth offset.
    void InicializaPunto(int32_t rotacion, int32_t inclinacion, const float punto[2]);

    // Screen point of a world point.
    void Proyecta(float salida[2], const float p[3]) const;
    // The same, each coordinate taken down to the integer at or below it.
    void ProyectaEntero(int32_t salida[2], const float p[3]) const;
    // The world point at height z that projects onto screen point s. A view looking horizontally
    // (no tilt, or half a turn) has no inverse: it answers the screen origin's column at z.
    void Desproyecta(float salida[3], const float s[2], float z) const;
    // Depth of a world point as meshes measure it (larger is further from the viewer).
    float Profundidad(const float p[3]) const;
};
