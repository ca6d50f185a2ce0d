// What the entities ask of the main view's camera. Declared beside the entities that use it; the
// views define it (Vistas/CamaraSeguimiento.cpp), where the camera's other moves are.
#pragma once

#include <cstdint>

class Bicho;

// When the main view follows the character, it moves to keep `objetivo` (a world point) in sight
// at its current rotation; otherwise nothing changes.
void CamaraVaABicho(Bicho* bicho, const float objetivo[3]);
// The same after a transfer: when the main view follows the character, it turns by the transfer's
// change of heading (`angulo` was the heading before) and moves to keep `objetivo` in sight.
void CamaraSigueBicho(Bicho* bicho, const float objetivo[3], uint32_t angulo);
