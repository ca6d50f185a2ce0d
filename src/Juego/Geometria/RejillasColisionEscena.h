// The collision grids a scene geometry holds are the map's (Juego/Mapa/RejillaColision.h); the
// geometry, below the map, makes and frees them through these two, which the map defines.
#pragma once

class RejillaColision;

// A grid over the rectangle, null when it cannot be made.
RejillaColision* CreaRejillaColision(float minimoX, float minimoY, float maximoX, float maximoY);
void LiberaRejillaColision(RejillaColision* rejilla);
