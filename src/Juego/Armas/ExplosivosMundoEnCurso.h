// What the mines, bombs, barrels and traps ask of the running world (`g_Mundo`) beyond a blast:
// to stand as a static solid or stop doing so, and a run-time cable made, or removed by its key.
// Without a world nothing changes and no cable is made. Declared beside the explosives that use
// them; the world defines them (Mundo/AccesosMundoExplosivos.cpp).
#pragma once

#include <cstdint>

class Bicho;
class CableDinamico;

void AnadeSolidoEstaticoMundo(Bicho* bicho);
// A loaded armed explosive stands as a static solid again: the world's list only, whose members
// the step after the load enters into the contact grids.
void ApuntaSolidoEstaticoMundo(Bicho* bicho);
void QuitaSolidoEstaticoMundo(Bicho* bicho);
// A new cable in the world's list with a fresh key; null without a world or when it cannot be made.
CableDinamico* CreaCableDinamicoMundo();
// Deletes every cable of the world with that key.
void QuitaCableDinamicoMundo(int32_t clave);
