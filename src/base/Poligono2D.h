// A polygon with the line of each edge precomputed, for repeated inside and overlap tests.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

struct VerticePoligono2D {
    float x, y;
    // The line of the edge to the next vertex: dy X + dxn Y + c = 0.
    float dy;  // next.y - y
    float dxn;  // x - next.x
    float c;  // -(y dxn + x dy)
};

class Poligono2D {
public:
    Poligono2D() = default;
    ~Poligono2D() { delete[] vertices; }
    Poligono2D(const Poligono2D&) = delete;
    Poligono2D& operator=(const Poligono2D&) = delete;

    // n vertices (contents not kept); non-zero when empty afterwards.
    int Redimensiona(uint32_t n);
    // Drops repeated consecutive vertices (also a last one equal to the first) and computes the
    // edge lines; fewer than 3 vertices left empties the polygon.
    void CalculaAristas();
    // Crossing test on the edge lines; a vertex on the scan line always counts once.
    bool IsPuntoDentro(Punto2D punto) const;

    uint32_t cuenta = 0;
    VerticePoligono2D* vertices = nullptr;
};

// True when a vertex of one lies inside the other or two edges cross; false when either is empty.
bool IsPoligonosSolapados(const Poligono2D& a, const Poligono2D& b);
