// Where a bicho may stand: whether a polygon suits it, the point near a given one that it may use,
// and the points at the border between land and water where a swimmer or a boat lands and where
// a bicho on land reaches the water. Results come with their floor polygon; every search reports
// failure with false (or null) and a null out polygon.
// Declared beside the entities that use them; the world defines them (Mundo/ColocacionBicho.cpp).
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class PoligonoMapa;

// The access mode that lets a bicho of type 5 stand on any terrain.
constexpr int32_t ACCESO_CUALQUIER_TERRENO = 4;

// The cheap flag and terrain tests of a polygon for a bicho, in order: null, not walkable or off
// the map; a wire fence (only a type-11 bicho whose motor allows it); crouch-only (type 11, or the
// alternative-search capability); a boat (type 5) on shore or water unless `modo` is 4; type 6 on
// water or under water.
bool IsPoligonoValidoParaBicho(const PoligonoMapa* poligono, const Bicho* bicho, int32_t modo, uint32_t capacidades);
// Walkable, in the map, no wire fence.
bool IsPoligonoTransitableLibre(const PoligonoMapa* poligono);
// Walkable shore in the map.
bool IsPoligonoOrilla(const PoligonoMapa* poligono);

using PredicadoPoligonoBicho = bool (*)(const PoligonoMapa*, const Bicho*, int32_t, uint32_t);
using PredicadoPoligono = bool (*)(const PoligonoMapa*);

// The edge of the polygon nearest to the point whose neighbour passes the predicate (the first
// of equally near ones): its neighbour and end points. `vecino` must be null on entry.
bool BuscaTramoMasCercano(Punto2D punto, const PoligonoMapa* poligono, PredicadoPoligonoBicho predicado,
                          const Bicho* bicho, PoligonoMapa** vecino, Punto2D* inicio, Punto2D* fin, int32_t modo,
                          uint32_t capacidades);
bool BuscaTramoMasCercanoFiltro(Punto2D punto, const PoligonoMapa* poligono, PredicadoPoligono predicado,
                                PoligonoMapa** vecino, Punto2D* inicio, Punto2D* fin);
// The point's projection on the edge; beyond an end, the point 2 inside that end and false.
bool ProyectaPuntoEnTramoConMargen(Punto2D punto, Punto2D inicio, Punto2D fin, Punto2D* salida);
// The midpoint of the first two crossings of the segment with the polygon's edges (the segment's
// midpoint when it crosses fewer than twice).
void GetPuntoMedioCruces(Punto2D a, Punto2D b, const PoligonoMapa* poligono, Punto2D* salida);

// Walks the 2D segment from the point towards the bicho's own position, starting in the polygon:
// when the polygon where the walk ends suits the bicho (access mode 0, no capabilities), the
// point 0.2 past the last crossing, in that polygon. The out polygon, or null.
PoligonoMapa* BuscaPuntoValidoEnLinea(const Vector3D& punto, const Vector3D& posicionBicho, PoligonoMapa* poligono,
                                      const Bicho* bicho, Vector3D* salida, PoligonoMapa** salidaPoligono);
// A point and polygon near the given ones where the bicho may stand: the point itself, else 12
// across the nearest edge to a polygon that suits it, else (for a boat, or with no such edge) on
// the line towards the bicho; a point inside a solid of a polygon with solids is then pushed out
// of the solid's volume.
bool BuscaPosicionValidaBicho(const Vector3D& punto, PoligonoMapa* poligono, const Bicho* bicho,
                              PoligonoMapa** salidaPoligono, Vector3D* salida, int32_t modo, uint32_t capacidades);
// The same with walkable free floor and no bicho.
bool BuscaPuntoTransitable(const Vector3D& punto, PoligonoMapa* poligono, PoligonoMapa** salidaPoligono,
                           Vector3D* salida);
// From a point in water, the landing point on the nearest shore, with the heading to face.
bool BuscaPuntoDesembarco(const Vector3D& punto, PoligonoMapa* poligono, PoligonoMapa** salidaPoligono,
                          Vector3D* salida, uint32_t* angulo);
// From a point on land, the nearest point where a swimmer enters the water (just across the edge
// of the nearest water polygon, searched ring by ring outwards), with the heading into the water;
// a point already in water is its own entry, heading 0.
bool BuscaEntradaAgua(const Vector3D& punto, PoligonoMapa* poligono, PoligonoMapa** salidaPoligono, Vector3D* salida,
                      uint32_t* angulo);
// From a bicho on land, the point where it reaches the given water, with the heading to face:
// where a walk stops at a drop over water, else where its route first steps into the water.
bool BuscaPuntoEmbarque(Bicho* bicho, const Vector3D& destino, PoligonoMapa* poligonoAgua,
                        PoligonoMapa** salidaPoligono, Vector3D* salida, uint32_t* angulo);
