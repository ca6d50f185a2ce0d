// Predicates of plane geometry with exact edge conventions: whether a circle, an axis-aligned box
// or a screen rectangle overlaps a polygon, through which side a line leaves a grid cell, and one
// edge's step of the box test. The collision volumes ask the circle test, the selection zones the
// rectangle test, and the scene's grids the box, edge and cell-side tests.
//
// Single-precision arithmetic throughout. Polygons are closed (the edge before vertex 0 runs from
// the last vertex to vertex 0). The scene's polygons run counter-clockwise (y up), so a point left
// of an edge lies on the inside of that edge. None of the tests allocates.
#pragma once

#include <cstdint>

#include "base/ArrayPuntos.h"
#include "base/Poligono2D.h"
#include "base/Vectores.h"

// Sides of a cell, as `GetLadoSalidaCelda` names them.
enum LadoCelda : int32_t {
    LADO_Y_MINIMA = 0,  // the side y = low corner's y
    LADO_Y_MAXIMA = 1,  // y = high corner's y
    LADO_X_MAXIMA = 2,  // x = high corner's x
    LADO_X_MINIMA = 3,  // x = low corner's x
    LADO_NINGUNO = 4,  // the line does not leave through a side
};

// The circle and the polygon overlap: an edge meets the circle, or else a vertex lies within it
// (a vertex exactly at the radius counts), or else the circle's rightmost point (x + r, y) lies in
// the polygon. An empty polygon goes straight to that last test.
bool IsCirculoSolapaPoligono(Punto2D centro, float radio, const Poligono2D& poligono);

// Whether the axis-aligned box [bajo, alto] and the polygon of `n` points overlap: a vertex in the
// closed box; or the whole line of an edge (not only the segment) crossing a side of the box
// strictly inside that side; or the box's low corner left of every edge or on its line (the box
// inside a convex counter-clockwise polygon, which may run along the box's lower or left side).
// An empty polygon overlaps every box.
bool IsCajaSolapaPoligono(Punto2D bajo, Punto2D alto, const Punto2D* puntos, uint32_t n);

// The same question for an integer screen rectangle (x, y, width, height), whose box runs from
// (x, y) to (x + width, y + height). The last step differs: an edge counts when the low corner
// lies ahead of the edge's start along the edge's direction; the result is whether every edge
// counted. An empty outline overlaps every rectangle.
bool IsRectanguloSolapaPoligono(int32_t x, int32_t y, int32_t ancho, int32_t alto, const ArrayPuntosPequeno& puntos);

// The side of the cell [p, q] through which the line through `a` with direction `d` leaves it
// (`LadoCelda`).
int32_t GetLadoSalidaCelda(Punto2D p, Punto2D q, Punto2D a, Punto2D d);

// One edge's step of the box test: E in the closed box; else the line through S and E crossing a
// side strictly inside it; else the box's low corner strictly left of S-E.
bool IsAristaTocaCaja(Punto2D bajo, Punto2D alto, Punto2D s, Punto2D e);
