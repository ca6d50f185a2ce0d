#include "Juego/Mapa/Pruebas2D.h"

#include <initializer_list>

namespace {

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
        for (float x : {bajo.x, alto.x}) {
            const float y = u.y + (x - u.x) * dy / dx;
            if (bajo.y < y && y < alto.y) return true;
        }
    }
    if (dy != 0.0f) {
        for (float y : {bajo.y, alto.y}) {
            const float x = u.x + dx * (y - u.y) / dy;
            if (bajo.x < x && x < alto.x) return true;
        }
    }
    return false;
}

// Which side of the directed line u-v the box's low corner lies on: positive on the left.
float LadoEsquina(Punto2D bajo, Punto2D u, Punto2D v)
{
    return (v.x - u.x) * (bajo.y - u.y) - (v.y - u.y) * (bajo.x - u.x);
}

}  // namespace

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

bool IsAristaTocaCaja(Punto2D bajo, Punto2D alto, Punto2D s, Punto2D e)
{
    return EnCajaCerrada(bajo, alto, e) || LineaCruzaLado(bajo, alto, s, e) || LadoEsquina(bajo, s, e) > 0.0f;
}
