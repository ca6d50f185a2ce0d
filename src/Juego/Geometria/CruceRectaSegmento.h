// Where an infinite line crosses a segment, as a point of the segment: the line runs through `p`
// along `d` (both in the plane), the segment from `s` along `v`. The segment's parameter is
// clamped to [0, 1], so a crossing beyond an end gives that end. A line parallel to the segment
// (or one whose crossing lies too far out to compute in single precision) gives the segment's
// start. Perception clips the outlines it sees through with these.
#pragma once

#include "base/Vectores.h"

// The 3D form: the segment and the result carry a height, interpolated with the plane position.
Vector3D& CruceRectaSegmento3D(Punto2D p, Punto2D d, const Vector3D& s, const Vector3D& v, Vector3D& salida);
Punto2D& CruceRectaSegmento(Punto2D p, Punto2D d, Punto2D s, Punto2D v, Punto2D& salida);
