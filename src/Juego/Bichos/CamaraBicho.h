// What the entities ask of the main view's camera. Declared beside the entities that use it; the
// views define it (Vistas/CamaraSeguimiento.cpp), where the camera's other moves are.
#pragma once

class Bicho;

// When the main view follows the character, it moves to keep `objetivo` (a world point) in sight
// at its current rotation; otherwise nothing changes.
void CamaraVaABicho(Bicho* bicho, const float objetivo[3]);
