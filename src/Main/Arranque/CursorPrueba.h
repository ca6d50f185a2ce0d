// "-PruebaCursor L" of a developer run: after the ticks it names, what the context cursor action
// offers the selected character at points of the screen. L holds entries "TICK:X:Y" separated by
// commas; after the mission's tick TICK, for each of its points (window pixels, 640 x 480 in the
// headless window) one line
//   "Prueba: cursor TICK X Y SELECCIONADO sobre OBJETIVO en WX WY WZ cursor C NOMBRE orden ORDEN"
// the selected character (or "-"), the bicho under the point (or "-"; when it is drawn there but
// the interface's current action does not take it, so that the pointer does not pick it, followed
// by "(panel)" if the context action would take it and "(no)" if not), the world point picked there
// (whole units; 0 0 0 for none), the cursor the action shows
// there (its number and its first image's name) and the order a left click there would send (its
// type name; "V_NULO" for none), worked out without sending it.
#pragma once

#include <cstdint>
#include <string>

// False, with the reason, when a part of the list is not "TICK:X:Y".
bool LeeListaCursorPrueba(const std::string& lista, std::string& motivo);
// The lines of the entries of that tick.
void InformaCursorPrueba(int32_t tick, const std::string& lista);
