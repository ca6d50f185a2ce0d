// Passability by mobility class: which floor polygons a mover of a class (0 to 12) may stand on,
// which links between polygons it may cross, the polygon-flag filter a class implies, the rules
// for passing between water kinds and the height step allowed across an edge.
#pragma once

#include <cstdint>

#include "Juego/Comun/FlagsMovimiento.h"

class PoligonoMapa;
class TramoPoligono;

// One side of a link of the map graph: kinds 0 and 1 are polygon sides.
struct LadoEnlace {
    int32_t tipo = 0;
    PoligonoMapa* poligono = nullptr;
};

// A link from one polygon to the next; the origin side gives the index of the crossed edge among
// its polygon's edges.
struct EnlaceMovilidad {
    LadoEnlace origen;
    LadoEnlace destino;
    int32_t tramo = -1;
};

// Adds the class's restrictions to a filter: a bit already named keeps its state.
void AjustaFlagsMovilidad(int32_t clase, FlagsMovimiento& filtro);
// Whether the polygon passes the filter: walkable (unless allowed otherwise), not barred (unless
// allowed), and every named bit in its state. A null filter passes; a null polygon fails.
bool CumplePoligonoFiltro(const PoligonoMapa* poligono, const FlagsMovimiento* filtro, bool permiteNoTransitable,
                          bool permiteVetado);
// Whether a mover of the class may stand on the polygon.
bool IsPoligonoAptoMovilidad(int32_t clase, const PoligonoMapa* poligono, const FlagsMovimiento* filtro,
                             bool permiteNoTransitable, bool permiteVetado);
// Whether the height step across the edge from `origen` to `destino` is within the class's rise
// or drop. Two level polygons count as a drop of the smallest float.
bool IsEscalonAptoMovilidad(int32_t clase, const PoligonoMapa* origen, const PoligonoMapa* destino,
                            const TramoPoligono* tramo);
// Whether a mover of the class may cross the link; with `usaBitTramo` the crossed edge's passable
// bit decides the step instead of the heights.
bool IsEnlaceAptoMovilidad(int32_t clase, const EnlaceMovilidad& enlace, const FlagsMovimiento* filtro,
                           bool permiteNoTransitable, bool permiteVetado, bool usaBitTramo);
// Between shallow water (3) and deep water (2 or 4), either way.
bool IsTransicionAguaSomera(const EnlaceMovilidad& enlace);
// Terrain kind 2, 3 or 4.
bool IsPoligonoAgua(const PoligonoMapa* poligono);
// For classes 0 to 4, 7 to 11 and 12: the allowances hold bit 1 (value 1) and the polygon is not
// walkable. Nothing calls it.
bool IsPoligonoPermitidoClase(int32_t clase, const PoligonoMapa* poligono, uint32_t permisos);
