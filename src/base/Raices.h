// Roots of a quadratic, and where a segment crosses a circle.
#pragma once

#include <cstdint>

// Real roots of a x^2 + b x + c = 0 in a numerically careful form; answers 0, 1 or 2
// (x1 <= x2; with one root both hold it). Outputs are left alone when there is no root.
int RaicesCuadratica(float a, float b, float c, float& x1, float& x2);

// Parameters t of start + t delta on the circle (outputs as `RaicesCuadratica`); answers how
// many of them lie within 0..1.
int IntersectaSegmentoCirculo(float x0, float y0, float dx, float dy, float cx, float cy, float radio2, float& t1,
                              float& t2);
