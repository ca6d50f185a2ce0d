// The collision test of the motors that carry a solid body along a step of their own (the lift's
// points and the rail vehicle's track): the mover's collision volume at the step's end and heading
// against the other creature's where it stands, only when both stand on the same scene.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
struct Desplazamiento;

// Against the other creature at `posicionOtro` with heading `anguloOtro`; false when any part is
// missing (no step, no volume, no floor polygon).
bool ChocaEnPaso(Bicho* bicho, const Desplazamiento* paso, Bicho* otro, const Vector3D* posicionOtro,
                 uint32_t anguloOtro);
// The same with the other creature where it stands now.
bool ChocaEnPasoConBicho(Bicho* bicho, const Desplazamiento* paso, Bicho* otro);
// The test of the movers that only stand in the way (turning objects, balloons, locomotives): the
// step's end point inside the other creature's volume placed at `posicionOtro` and `anguloOtro`,
// their height ranges meeting, both on the same scene. With `soloRangoMenor`, only a creature of a
// lower contact rank than the mover counts.
bool PasoEnVolumenDe(Bicho* bicho, const Desplazamiento* paso, Bicho* otro, const Vector3D* posicionOtro,
                     uint32_t anguloOtro, bool soloRangoMenor);
