// What the scene's moves need of the mobility classes, which belong to the map-geometry part of
// the game: the step limits of a class and whether a class may stand on a polygon. The game's
// installation fills `g_ServiciosMovilidad` in; while a function is absent, every move that needs
// it is refused at its start.
#pragma once

#include <cstdint>

class FlagsMovimiento;
class PoligonoMapa;

struct ServiciosMovilidad {
    // The first two values of the class's row of mobility parameters (climb, descent); false
    // when the class has no row.
    bool (*limitesClase)(int32_t clase, float& subida, float& bajada) = nullptr;
    // Whether a mover of the class may stand on the polygon under the requirement set of polygon
    // flags (null: only the class's own requirements).
    bool (*aptoMovilidad)(int32_t clase, const PoligonoMapa* poligono, const FlagsMovimiento* filtro) = nullptr;
};
extern ServiciosMovilidad g_ServiciosMovilidad;
