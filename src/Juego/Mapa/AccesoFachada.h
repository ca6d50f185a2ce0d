// Where an observer would reach a climbable facade from the floor, and the fence on its top edges
// nearest to that observer.
#pragma once

#include "base/Vectores.h"

class Bicho;
class DescripcionFachada;
class PoligonoMapa;
struct DatosValla;

struct AccesoFachada {
    Vector3D punto;  // at the foot of the climbable surface, on the floor
    PoligonoMapa* poligono = nullptr;  // the floor under `punto`
    Bicho* valla = nullptr;  // the nearest fence on the top edges, null when the facade has none
    const DatosValla* datosValla = nullptr;  // what that fence publishes
};

// The observer's projection on the facade's base line kept 12 from either end (the middle of a
// base of 24 or shorter), pushed out of the doors and low parts onto the climbable surface, and
// put on the floor polygon found from 1 above it and a tenth in front of it; then, of the fences standing on the facade's top
// edges, the one whose line passes nearest to the observer. False, with an empty result, when the
// facade has no base or no map, or no floor lies under the point.
bool PuntoAccesoFachada(const Vector3D& observador, const DescripcionFachada& fachada, AccesoFachada& resultado);
