// What the scene's moves need of the mobility classes, which belong to the map-geometry part of
// the game: the step limits of a class and whether a class may stand on a polygon. That part fills
// `g_ServiciosMovilidad` in; while a function is absent, every move that needs it is refused at
// its start.
#pragma once

#include <cstdint>

class PoligonoMapa;

struct ServiciosMovilidad {
    // The first two values of the class's row of mobility parameters (climb, descent); false
    // when the class has no row.
    bool (*limitesClase)(int32_t clase, float& subida, float& bajada) = nullptr;
    // Whether a mover of the class, with the movement filter words, may enter the polygon.
    bool (*aptoMovilidad)(int32_t clase, const PoligonoMapa* poligono, uint32_t filtro, uint32_t filtroExtra) = nullptr;
};
extern ServiciosMovilidad g_ServiciosMovilidad;
