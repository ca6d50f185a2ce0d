// Where a character puts an item down: the ordered position corrected for the character, and the
// spot for the item with the point where the character stands to reach it and the heading it then
// faces. Declared beside the entities that use them; the world defines them
// (Mundo/ColocacionObjetos.cpp).
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"

class Bicho;

// Keeps the position when its polygon suits the character, else moves it to the nearest point
// that does; false when there is none (the position is then untouched).
bool AjustaPosicionDestino(const Bicho* personaje, PosMundo& posicion);

// The item goes at the position; the character stands on the line from the spot towards itself,
// clear of the item by both radii and `hueco`, facing the spot. The polygons of the outputs are
// null when nothing was found.
void BuscaPosicionColocacion(const Bicho* personaje, const Bicho* objeto, const PosMundo& posicion, float hueco,
                             PosMundo* pie, uint32_t* angulo, PosMundo* sitio);
// The same for something not yet made that will take a cylinder of `radio` at the spot.
void BuscaPosicionColocacionCilindro(const Bicho* personaje, float radio, const PosMundo& posicion, float hueco,
                                     PosMundo* pie, uint32_t* angulo, PosMundo* sitio);
