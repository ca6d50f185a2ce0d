// Predicates of plane geometry that the map's grids use to decide which cells a polygon or a
// line reaches. Single-precision arithmetic throughout; polygons are closed (the edge before
// vertex 0 runs from the last vertex to vertex 0) and the scene's polygons run counter-clockwise,
// so a point left of an edge lies on the inside of that edge.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

// Whether the axis-aligned box [bajo, alto] and the polygon of `n` points overlap: a vertex in
// the closed box; or the whole line of an edge (not only the segment) crossing a side of the box
// strictly inside that side; or the box's low corner left of every edge or on its line (the box
// inside a convex counter-clockwise polygon, which may run along the box's lower or left side).
// An empty polygon overlaps every box.
bool IsCajaSolapaPoligono(Punto2D bajo, Punto2D alto, const Punto2D* puntos, uint32_t n);

// One edge's step of the box test: E in the closed box; else the line through S and E crossing a
// side strictly inside it; else the box's low corner strictly left of S-E.
bool IsAristaTocaCaja(Punto2D bajo, Punto2D alto, Punto2D s, Punto2D e);
