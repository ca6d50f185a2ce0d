// The frame changes and point tests that the approach planner's points share.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class PoligonoMapa;

// A world point in the frame of a thing at `origen` turned by `angulo`, and back.
Vector3D AMarcoLocal(const Vector3D& p, const Vector3D& origen, uint32_t angulo);
Vector3D AMarcoMundo(const Vector3D& local, const Vector3D& origen, uint32_t angulo);
// Whether a mover of the class may stand at the point: the polygon admits the class and no solid
// registered on it holds the point.
bool IsPuntoAptoAproximacion(int32_t clase, PoligonoMapa* poligono, const Vector3D& punto);
// The polygon reached going from the bicho's position to the point; null when none.
PoligonoMapa* PoligonoDesde(const Bicho* ref, const Vector3D& hasta);
// The access point round the reference's volume for a character standing at `desde`: the reference
// itself when the character stands on its position or the reference stands outside its own volume
// (when it may be stood on); else the volume's extreme point in the character's direction, then one
// degree more to each side (the positive side first) up to a half turn, the first one that a straight
// move from the reference reaches (`compruebaMovimiento`), or whose polygon lies on the way, and that
// the class may stand on. False when none does. The angle is the facing at the point.
bool BuscaPuntoAcceso(const Bicho* ref, const Vector3D& desde, int32_t clase, bool compruebaMovimiento, Vector3D* punto,
                      PoligonoMapa** poligono, uint32_t* angulo);
