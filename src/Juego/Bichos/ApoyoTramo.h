// Where a ladder or a rope standing against an edge of the floor finds its feet: the ground under
// a point, the edge's inward normal and the first walkable polygon along a line.
#pragma once

#include <cmath>
#include <cstdint>

#include "Juego/Geometria/PoligonoMapa.h"

namespace apoyo_tramo {

// The point (x, y) on the ground of polygon `p`; at height 0 without a polygon.
inline Vector3D En(const PoligonoMapa* p, float x, float y)
{
    return {x, y, p != nullptr ? p->GetAlturaEn(x, y) : 0.0f};
}

// The unit inward normal of the edge (toward its own polygon's centre).
inline Punto2D NormalInterior(const TramoPoligono& t)
{
    const float l = std::sqrt(t.dx * t.dx + t.dy * t.dy);
    if (l == 0.0f) return {0.0f, 0.0f};
    Punto2D n{-t.dy / l, t.dx / l};
    if (t.poligono != nullptr && t.poligono->numTramos > 0) {
        float cx = 0.0f, cy = 0.0f;
        for (uint16_t i = 0; i < t.poligono->numTramos; ++i) {
            cx += t.poligono->tramos[i].origen->x;
            cy += t.poligono->tramos[i].origen->y;
        }
        cx /= t.poligono->numTramos;
        cy /= t.poligono->numTramos;
        if ((cx - t.origen->x) * n.x + (cy - t.origen->y) * n.y < 0.0f) n = {-n.x, -n.y};
    }
    return n;
}

// Where the line from `p` along `d` (scaled by `alcance`) leaves `poligono` into the polygon
// beyond; walks on across at most 64 polygons until one is walkable. False when the line leaves
// the map first.
inline bool BuscaTransitable(PoligonoMapa* poligono, Punto2D p, Punto2D d, float alcance, Vector3D& punto,
                             PoligonoMapa*& destino)
{
    PoligonoMapa* actual = poligono;
    for (int32_t paso = 0; paso < 64 && actual != nullptr; ++paso) {
        TramoPoligono* salida = nullptr;
        const float t = actual->CruceRecta(p, {d.x * alcance, d.y * alcance}, &salida);
        if (salida == nullptr || t < 0.0f || salida->vecino == nullptr) return false;
        const Punto2D q{p.x + d.x * alcance * t, p.y + d.y * alcance * t};
        actual = salida->vecino;
        if (actual->IsTransitable()) {
            float x = q.x + d.x * 0.2f, y = q.y + d.y * 0.2f;
            actual->AcercaAlCentro(x, y);
            punto = En(actual, x, y);
            destino = actual;
            return true;
        }
        p = q;
    }
    return false;
}

}  // namespace apoyo_tramo
