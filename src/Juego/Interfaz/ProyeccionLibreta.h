// The notebook map's projection: world points of the exterior scenario to pixels of the map
// picture and back, with the map turned around its centre by the main camera's turn.
//
// The notebook settings give two map pixels: P0, where the world origin lies, and P1, where the
// world point (MUNDO_X, 0) lies. So the scale is |P1 - P0| / MUNDO_X map pixels per world unit,
// the world x axis runs on the map along u = (P1 - P0) / |P1 - P0| and the world y axis along
// v = (u.y, -u.x). A notebook whose MUNDO_X is 0 or whose P1 equals P0 has no projection: it is
// refused (`Inicializa` answers false) and the map shows nothing that depends on it.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class ProyeccionLibreta {
public:
    // False (and the projection stays unusable) when MUNDO_X is 0 or P1 equals P0.
    bool Inicializa(int32_t mundoX, const int32_t p0[2], const int32_t p1[2], uint32_t angulo, const int32_t centro[2]);
    // The turn of the map (a binary angle: 2^32 is a full turn) around its centre.
    void SetAngulo(uint32_t angulo);
    // The map pixel of a world point (truncated toward zero).
    void MundoAMapa(const Vector3D& mundo, int32_t salida[2]) const;
    // The map size of a world extent (no turn, no origin; truncated).
    void EscalaAMapa(float x, float y, int32_t salida[2]) const;
    // The world point of a map pixel, on z 0.
    Vector3D MapaAMundo(int32_t x, int32_t y) const;

    bool IsValida() const { return valida; }
    float GetEscala() const { return escala; }
    uint32_t GetAngulo() const { return angulo; }
    const int32_t* GetOrigenGirado() const { return origenGirado; }

private:
    // (x, y) turned by the angle, or by its opposite.
    void Gira(float x, float y, bool inverso, float& gx, float& gy) const;

    int32_t origen[2] = {0, 0};
    float escala = 0.0f;
    float u[2] = {1.0f, 0.0f};
    float v[2] = {0.0f, -1.0f};
    int32_t centro[2] = {0, 0};
    uint32_t angulo = 0;
    float seno = 0.0f, coseno = 1.0f;
    int32_t origenGirado[2] = {0, 0};
    bool valida = false;
};
