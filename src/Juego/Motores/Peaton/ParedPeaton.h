// The projection parameter shared by the moves that follow a line (the wall walk, the railing
// jumps).
#pragma once

#include "base/Vectores.h"

// The parameter t of the projection of `punto` on the line `origen` + t `d`: the dot product of
// (punto - origen) and `d` over |d|^2; 0 when the dot product is 0 or when the division would
// overflow (a zero or vanishing direction).
float ParametroEnRecta(Punto2D punto, Punto2D origen, Punto2D d);
