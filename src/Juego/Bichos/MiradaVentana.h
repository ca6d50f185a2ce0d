// Watching a window from afar (the binoculars); the rule lives with the other passage tests
// (Interacciones.cpp).
#pragma once

class Bicho;

// Whether the character may watch the window through the binoculars: the window is free (present,
// with its data, neither open nor with its second flag), stands in the character's scene (each
// taken on its carrier's floor when carried), the character leans out of no window and watches none,
// and the scene beyond the window is shown.
bool PuedeMirarPorVentana(Bicho* ventana, Bicho* personaje);
