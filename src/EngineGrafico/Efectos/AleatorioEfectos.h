// The generator of what only changes how effects look (where a particle starts, how a puff of
// smoke drifts): one shared stream, apart from the game's own, so that drawing effects never
// moves the simulation's numbers.
#pragma once

#include "base/GeneradorAleatorio.h"

#include <cstdint>

// The next number of the effects' stream, 0 to 32767.
int32_t AleatorioEfectos();
// Starts the stream again from its first number (tests, and a mission that starts).
void ReiniciaAleatorioEfectos();
