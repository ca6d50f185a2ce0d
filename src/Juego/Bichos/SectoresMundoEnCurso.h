// The running world's record of sector flag changes, which the save keeps: flags set or cleared
// on a polygon of the map, and a polygon changed otherwise (its height). Nothing without a world or
// before the record exists. Doors and fences change their sectors through it. Declared here, below
// the world, which defines them (Mundo/AccesosMundoPuertas.cpp).
#pragma once

#include <cstdint>

class PoligonoMapa;

void PonFlagsSectorMundo(PoligonoMapa* poligono, uint32_t flags);
void QuitaFlagsSectorMundo(PoligonoMapa* poligono, uint32_t flags);
void NotificaSectorMundo(PoligonoMapa* poligono);
