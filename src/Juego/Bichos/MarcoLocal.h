// Points between an object's local frame and the world, and whether a point lies inside a
// vehicle standing on a floor polygon.
//
// A local frame is a position, the floor polygon under it and a heading (binary angle, 2^32 per
// turn). Local x and y turn with the heading; the local height is an offset over the floor
// polygon's surface. Every operation writes its results to its output arguments and does nothing
// when a required argument is null or when exactly one of its two optional angle arguments is
// given.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class PoligonoMapa;
class VolumenColision;

// The behaviour kind of a vehicle.
constexpr int32_t TIPO_COMPOR_VEHICULO = 23;

// A local point {x, y, height offset} (and a local heading) to the world: the point turned by
// the base heading and moved to the base position, its z the base polygon's height there plus
// the offset; the heading the sum of both (wrapping).
void TransformaLocalAMundo(const Vector3D* local, const uint32_t* anguloLocal, const Vector3D* basePosicion,
                           const PoligonoMapa* basePoligono, const uint32_t* baseAngulo, Vector3D* mundo,
                           uint32_t* anguloMundo);
void TransformaLocalAMundoBicho(const Vector3D* local, const uint32_t* anguloLocal, const Bicho* base, Vector3D* mundo,
                                uint32_t* anguloMundo);
// The inverse for x and y; the local z is the world z minus the base z. The base polygon and the
// base heading are required.
void TransformaMundoALocal(const Vector3D* mundo, const uint32_t* anguloMundo, const Vector3D* basePosicion,
                           const PoligonoMapa* basePoligono, const uint32_t* baseAngulo, Vector3D* local,
                           uint32_t* anguloLocal);
// Nothing when the bicho stands on no polygon.
void TransformaMundoALocalBicho(const Vector3D* mundo, const uint32_t* anguloMundo, const Bicho* base, Vector3D* local,
                                uint32_t* anguloLocal);

// Whether the point lies within the volume's radius of the bicho's position (3D distance).
bool IsPuntoEnEsfera(VolumenColision* volumen, const Vector3D& punto, const Bicho& bicho);
// Whether the point lies inside the collision volume of a vehicle registered on the polygon: the
// polygon's occupants in order, vehicles with a volume only; a cylinder by its sphere, a polygon
// footprint in the vehicle's own frame, a point volume by exact x and y.
bool IsPuntoEnVehiculo(const Vector3D* punto, PoligonoMapa* poligono);
