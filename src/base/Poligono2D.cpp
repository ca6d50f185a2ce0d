#include "base/Poligono2D.h"

#include <new>

int Poligono2D::Redimensiona(uint32_t n)
{
    if (n != cuenta) {
        delete[] vertices;
        vertices = n ? new (std::nothrow) VerticePoligono2D[n]{} : nullptr;
        cuenta = vertices ? n : 0;
    }
    return cuenta == 0;
}

void Poligono2D::CalculaAristas()
{
    uint32_t quedan = 0;
    for (uint32_t i = 0; i < cuenta; ++i) {
        const VerticePoligono2D& v = vertices[i];
        if (quedan > 0 && v.x == vertices[quedan - 1].x && v.y == vertices[quedan - 1].y) continue;
        vertices[quedan++] = v;
    }
    while (quedan > 1 && vertices[quedan - 1].x == vertices[0].x && vertices[quedan - 1].y == vertices[0].y) --quedan;
    if (quedan < 3) {
        Redimensiona(0);
        return;
    }
    cuenta = quedan;  // the block keeps its size; only the first `cuenta` vertices are used
    for (uint32_t i = 0; i < cuenta; ++i) {
        VerticePoligono2D& v = vertices[i];
        const VerticePoligono2D& siguiente = vertices[(i + 1) % cuenta];
        v.dy = siguiente.y - v.y;
        v.dxn = v.x - siguiente.x;
        v.c = -(v.y * v.dxn + v.x * v.dy);
    }
}

bool Poligono2D::IsPuntoDentro(Punto2D punto) const
{
    if (cuenta == 0) return false;
    int32_t cruces = 0;
    bool pendiente = false;
    for (uint32_t k = 0; k < cuenta; ++k) {
        const VerticePoligono2D& v = vertices[(k + cuenta - 1) % cuenta];  // edge from v to its next
        const float yFin = vertices[k].y;
        if (v.dy == 0.0f) {
            pendiente = false;
            continue;
        }
        const bool entre = v.y <= yFin ? v.y <= punto.y && punto.y <= yFin : yFin <= punto.y && punto.y <= v.y;
        if (!pendiente && entre) {
            const float x = -(punto.y * v.dxn + v.c) / v.dy;
            if (x > punto.x) ++cruces;
        }
        pendiente = punto.y == yFin;
    }
    const VerticePoligono2D& ultimo = vertices[cuenta - 1];
    if (pendiente && ultimo.y != vertices[0].y && ultimo.y == punto.y)
        return (ultimo.x > punto.x) != ((cruces & 1) != 0);
    return (cruces & 1) != 0;
}

namespace {
bool AristasSeCruzan(Punto2D p0, Punto2D p1, Punto2D q0, Punto2D q1)
{
    const float d = (q1.x - q0.x) * (p1.y - p0.y) - (q1.y - q0.y) * (p1.x - p0.x);
    const float s = (q1.x - q0.x) * (q0.y - p0.y) - (q1.y - q0.y) * (q0.x - p0.x);
    const float t = (p1.x - p0.x) * (q0.y - p0.y) - (p1.y - p0.y) * (q0.x - p0.x);
    if (d > 0.0f) return 0.0f <= s && s < d && 0.0f <= t && t < d;
    if (d < 0.0f) return d < s && s <= 0.0f && d < t && t <= 0.0f;
    return false;  // parallel edges never cross
}

Punto2D Vertice(const Poligono2D& p, uint32_t i) { return {p.vertices[i].x, p.vertices[i].y}; }
}  // namespace

bool IsPoligonosSolapados(const Poligono2D& a, const Poligono2D& b)
{
    if (a.cuenta == 0 || b.cuenta == 0) return false;
    for (uint32_t i = 0; i < a.cuenta; ++i)
        if (b.IsPuntoDentro(Vertice(a, i))) return true;
    for (uint32_t i = 0; i < b.cuenta; ++i)
        if (a.IsPuntoDentro(Vertice(b, i))) return true;
    for (uint32_t i = 0; i < a.cuenta; ++i) {
        const Punto2D p0 = Vertice(a, i), p1 = Vertice(a, (i + 1) % a.cuenta);
        for (uint32_t j = 0; j < b.cuenta; ++j)
            if (AristasSeCruzan(p0, p1, Vertice(b, j), Vertice(b, (j + 1) % b.cuenta))) return true;
    }
    return false;
}
