#include "Juego/Geometria/Pruebas2D.h"

#include <cmath>

namespace {

constexpr float MAXIMO_FLOAT = 3.4028235e38f;

bool EnCajaCerrada(Punto2D bajo, Punto2D alto, Punto2D p)
{
    return bajo.x <= p.x && p.x <= alto.x && bajo.y <= p.y && p.y <= alto.y;
}

// Whether the whole line through u and v crosses a side of the box strictly inside that side.
bool LineaCruzaLado(Punto2D bajo, Punto2D alto, Punto2D u, Punto2D v)
{
    const float dx = v.x - u.x;
    const float dy = v.y - u.y;
    if (dx != 0.0f) {
        const float enX0 = u.y + (bajo.x - u.x) * dy / dx;
        if (bajo.y < enX0 && enX0 < alto.y) return true;
        const float enX1 = u.y + (alto.x - u.x) * dy / dx;
        if (bajo.y < enX1 && enX1 < alto.y) return true;
    }
    if (dy != 0.0f) {
        const float enY0 = u.x + dx * (bajo.y - u.y) / dy;
        if (bajo.x < enY0 && enY0 < alto.x) return true;
        const float enY1 = u.x + dx * (alto.y - u.y) / dy;
        if (bajo.x < enY1 && enY1 < alto.x) return true;
    }
    return false;
}

// Which side of the directed line u-v the box's low corner lies on: positive on the left.
float LadoEsquina(Punto2D bajo, Punto2D u, Punto2D v)
{
    return (v.x - u.x) * (bajo.y - u.y) - (v.y - u.y) * (bajo.x - u.x);
}

// Whether the edge from u (the vertex before) to v meets the circle.
bool AristaTocaCirculo(Punto2D u, Punto2D v, Punto2D centro, float radio)
{
    const float dx = u.x - v.x, dy = u.y - v.y;
    const float l = dx * dx + dy * dy;
    const float wx = v.x - centro.x, wy = v.y - centro.y;
    const float k = wx * dx + wy * dy;
    const float b = wx * wx + wy * wy;
    if (radio < l * MAXIMO_FLOAT) {
        const float discriminante = radio * radio - b + k * k / l;
        if (!(discriminante > 0.0f)) return false;
        const float m = -k / l;
        const float s = std::sqrt(discriminante / l);
        return m + s >= 0.0f && m - s < 1.0f;
    }
    return radio * radio > b;  // an edge without length
}

}  // namespace

bool IsCirculoSolapaPoligono(Punto2D centro, float radio, const Poligono2D& poligono)
{
    const uint32_t n = poligono.cuenta;
    for (uint32_t i = 0; i < n; ++i) {
        const VerticePoligono2D& vv = poligono.vertices[i];
        const VerticePoligono2D& uu = poligono.vertices[i == 0 ? n - 1 : i - 1];
        const Punto2D v{vv.x, vv.y}, u{uu.x, uu.y};
        if (AristaTocaCirculo(u, v, centro, radio)) return true;
        const float ex = centro.x - v.x, ey = centro.y - v.y;
        if (ex * ex + ey * ey <= radio * radio) return true;
    }
    return poligono.IsPuntoDentro({centro.x + radio, centro.y});
}

bool IsCajaSolapaPoligono(Punto2D bajo, Punto2D alto, const Punto2D* puntos, uint32_t n)
{
    bool todasALaIzquierda = true;
    for (uint32_t i = 0; i < n; ++i) {
        const Punto2D v = puntos[i];
        const Punto2D u = puntos[i == 0 ? n - 1 : i - 1];
        if (EnCajaCerrada(bajo, alto, v) || LineaCruzaLado(bajo, alto, u, v)) return true;
        // A corner on an edge's line counts as inside that edge: a cell whose low corner lies on
        // the lower side of a polygon that covers it has no vertex and no crossing to tell.
        if (!(LadoEsquina(bajo, u, v) >= 0.0f)) todasALaIzquierda = false;
    }
    return todasALaIzquierda;
}

bool IsRectanguloSolapaPoligono(int32_t x, int32_t y, int32_t ancho, int32_t alto, const ArrayPuntosPequeno& puntos)
{
    const Punto2D bajo{static_cast<float>(x), static_cast<float>(y)};
    const Punto2D arriba{static_cast<float>(x + ancho), static_cast<float>(y + alto)};
    const uint32_t n = puntos.cuenta;
    bool todasContadas = true;
    for (uint32_t i = 0; i < n; ++i) {
        const Punto2D v = puntos.puntos[i];
        const Punto2D u = puntos.puntos[i == 0 ? n - 1 : i - 1];
        if (EnCajaCerrada(bajo, arriba, v) || LineaCruzaLado(bajo, arriba, u, v)) return true;
        const float dx = v.x - u.x, dy = v.y - u.y;
        if (!(dx * (bajo.x - u.x) + dy * (bajo.y - u.y) > 0.0f)) todasContadas = false;
    }
    return todasContadas;
}

int32_t GetLadoSalidaCelda(Punto2D p, Punto2D q, Punto2D a, Punto2D d)
{
    const float longitud = std::sqrt(d.x * d.x + d.y * d.y);
    const float nx = -d.y / longitud, ny = d.x / longitud;
    auto lado = [&](float kx, float ky) {
        const float ex = kx - a.x, ey = ky - a.y;
        return (nx * ex + ny * ey) / std::sqrt(ex * ex + ey * ey) > 0.0f;
    };
    bool c = lado(p.x, p.y);
    if (const bool s = lado(p.x, q.y); s != c) {
        if (d.x < 0.0f) return LADO_X_MINIMA;
        c = s;
    }
    if (const bool s = lado(q.x, q.y); s != c) {
        if (d.y > 0.0f) return LADO_Y_MAXIMA;
        c = s;
    }
    if (const bool s = lado(q.x, p.y); s != c) {
        if (d.x > 0.0f) return LADO_X_MAXIMA;
        c = s;
    }
    if (lado(p.x, p.y) != c && d.y < 0.0f) return LADO_Y_MINIMA;
    return LADO_NINGUNO;
}

bool IsAristaTocaCaja(Punto2D bajo, Punto2D alto, Punto2D s, Punto2D e)
{
    return EnCajaCerrada(bajo, alto, e) || LineaCruzaLado(bajo, alto, s, e) || LadoEsquina(bajo, s, e) > 0.0f;
}
