// The generators of the effects, apart from the game's own so that effects never move the
// simulation's numbers. Two streams:
//  - the saved effects' stream: the effect objects whose particles a saved world keeps (the smoke
//    of explosions and of a canister) and bullet impacts draw from it, always on a world tick, so
//    it goes with the world's save and a loaded game draws on where the saved one stood;
//  - the scenery's stream: whatever no save keeps (the river's particle hoses, a shower that moves
//    only while shown, flames, sparks, the image of a sprite particle) draws from it, as often as
//    drawing asks, so that what a peer draws never moves what the world keeps.
#pragma once

#include "base/GeneradorAleatorio.h"

#include <cstdint>

// Where a particle system draws its numbers from: one of the two streams below.
using FuenteAleatoria = int32_t (*)();

// The next number of the saved effects' stream, 0 to 32767.
int32_t AleatorioEfectos();
// The next number of the scenery's stream, 0 to 32767.
int32_t AleatorioDecorado();
// Starts both streams again from their first number (tests, and a mission that starts).
void ReiniciaAleatorioEfectos();
// Where the saved effects' stream stands, kept by a saved world, and taken back by its load.
uint32_t GetEstadoAleatorioEfectos();
void RestauraAleatorioEfectos(uint32_t estado);
