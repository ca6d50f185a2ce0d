// The two tests of a point and of a segment against a placed collision volume that the floor
// geometry asks when it walks past solids. Declared here, below the volumes; the collision volumes
// define them (Mapa/PruebasVolumenes.cpp, Mapa/SegmentosVolumen.cpp).
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class VolumenColision;

// Whether the point lies in the footprint (heights are not tested): within the radius of a
// circle, inside the placed outline of a polygon, within 4 units of a point volume.
bool IsPuntoEnVolumen(const Vector3D& punto, VolumenColision& volumen, const Vector3D& posicion, int32_t angulo);
// Where the 3D segment from a to b first meets the placed volume, as a parameter along it: the
// entry, or for a segment that starts inside, the smaller of entry and exit; 1e8 when it does not
// meet it or there is no volume.
float PrimerCorteSegmentoVolumen(const Vector3D& a, const Vector3D& b, VolumenColision* volumen,
                                 const Vector3D& posicion, int32_t angulo);
