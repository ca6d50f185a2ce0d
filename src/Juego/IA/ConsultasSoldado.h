// What the enemy soldiers share with the objects and the other parts of the game beside their
// behaviour: the warning a soldier gives the objects of his target's mission zone, the nearest
// sniper, and the codes of route events.
#pragma once

#include <cstdint>

class Bicho;
struct PosicionObjetivo;

// What a warning soldier tells the objects of the mission zone his target stands in (event 224):
// the target, and the answer an object may give (another bicho to go on telling, or none).
struct ObjetivoEnZona {
    Bicho* objetivo = nullptr;
    Bicho* respuesta = nullptr;
};

// The living sniper (owner flag 0x10000, not dead nor out of action) nearest to the point in
// three dimensions; the first of equal ones; null when there is none.
Bicho* BuscaFrancotiradorCercano(const PosicionObjetivo& punto);

// The four-character identifier of a route event text: the first four characters, the first one
// the most significant; an empty text gives 0.
uint32_t CodigoEventoRuta(const char* texto);
