// The Camino builder: turns a route search's result into the legs a follower walks. On each
// crossed edge the path is pulled tight around corners, kept clear of edge ends that border
// unwalkable ground, and given the height of its floor; transitions (ladders, doors, fences,
// transfers) get their entry and exit points from their objects; the posture changes the route
// needs (a head-first jump into deep water, standing up out of it, crouching before a
// crouch-only polygon) are marked on the legs.
#pragma once

#include <cstdint>

#include "Juego/Navegacion/Camino.h"
#include "base/Vectores.h"

class EntornoBuscador;
class PoligonoMapa;
class ResultadoRuta;
class TramoPoligono;

// Bit 0 of the builder's options: heights are at least those of the polygon across each edge.
constexpr uint32_t CAMINO_OPCION_ALTURA = 0x1;

// Posture kinds a leg may carry.
constexpr int32_t POSTURA_VERIFICA = 0;
constexpr int32_t POSTURA_SALTO_CABEZA = 1;
constexpr int32_t POSTURA_AGACHADO = 3;

// What the builder reads of the entity that will walk the route.
struct BichoCamino {
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
    int32_t estadoFisico = 0;  // what its body is doing (5: swimming)
    float radio = 12.0f;  // the collision cylinder's radius, 12 for other volumes
};

// Fills the Camino; 0, or 1 (before anything changes) without an entity, a Camino or a result,
// and 1 with the Camino emptied when its legs cannot be had. `entorno` answers the mobility of
// polygons and the transitions' objects; without it every walkable polygon is open and
// transition points stay blank.
int32_t ConstruyeCamino(const BichoCamino* bicho, Camino* camino, const ResultadoRuta* resultado, float margen,
                        int32_t clase, uint32_t opciones, EntornoBuscador* entorno);

// A point on an edge moved clear of its ends: `margen` from an end whose surroundings are not
// walkable for the class (never past the edge's middle), else 0.01 inwards from an end it lies
// within 0.01 of. `subtramo` selects a sub-segment of a divided polygon's edge (-1: the one the
// point lies on, if any). Exposed for the follower's tests and the benchmark.
Punto2D AjustaPuntoEnTramo(const TramoPoligono* tramo, int32_t subtramo, Punto2D punto, float margen, int32_t clase,
                           EntornoBuscador* entorno);
