// Point-in-polygon tests over plain point arrays.
#pragma once

#include <cstdint>

#include "base/ArrayPuntos.h"

// Crossing test with exact handling of vertices on the scan line: a vertex the boundary passes
// through counts once, one where it turns back counts twice or not at all. Points on the
// boundary may answer either way.
bool IsPuntoEnPoligono(const Punto2D* puntos, uint32_t cuenta, Punto2D punto);
inline bool IsPuntoEnPoligono(const ArrayPuntos& poligono, Punto2D punto)
{
    return IsPuntoEnPoligono(poligono.puntos, poligono.cuenta, punto);
}
// The same test over any record that holds a count and its points (the scene polygons).
template <class Registro>
bool IsPuntoEnPoligonoArray(const Registro& poligono, Punto2D punto)
{
    return IsPuntoEnPoligono(poligono.puntos, poligono.cuenta, punto);
}

// Winding by quadrants around the point; points on the boundary count as inside.
bool IsPuntoEnPoligonoBorde(const Punto2D* puntos, uint32_t cuenta, Punto2D punto);
inline bool IsPuntoEnPoligonoBorde(const ArrayPuntos& poligono, Punto2D punto)
{
    return IsPuntoEnPoligonoBorde(poligono.puntos, poligono.cuenta, punto);
}
