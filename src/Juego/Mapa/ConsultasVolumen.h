// Queries of a collision volume over the map polygons it stands on: whether a circle or an
// outline covers a polygon, floods from the polygon under the volume across shared edges (does
// the footprint rest on acceptable floor, which polygons does it cover), the nearest boundary
// edge around a cylinder, and where a mover caught inside a polygon volume is pushed out to.
//
// Blocking rule of an edge with step limit L and open edges allowed or not: the edge blocks when
// it has a twin edge and its step height is above L, or when it has no neighbour and open edges
// are not allowed. A test that meets a blocking edge sets its "passable" output to 0 and stops.
// Floods mark polygons with the scene's visit stamp, advanced once per flood, and keep their work
// list on the stack.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "base/CArrayDin.h"
#include "base/Poligono2D.h"
#include "base/Vectores.h"

class FlagsMovimiento;
class PoligonoMapa;
class TramoPoligono;
class VolumenColision;

// A test of one polygon; `datos` is the caller's.
using FiltroPoligonoMapa = bool (*)(const PoligonoMapa* poligono, const void* datos);

// Where a polygon volume stands.
struct ObjetivoVolumen {
    Vector3D posicion;
    int32_t angulo = 0;
};

// The step limit of the fixed-limit floods.
constexpr float LIMITE_ESCALON_VOLUMEN = 0.2f;

// ---- One polygon ------------------------------------------------------------------------------
// The circle touches one of the polygon's edges, or, touching none, (x + r, y) lies in it.
bool IsCirculoSobrePoligono(const PoligonoMapa* poligono, Punto2D centro, float radio);
// Whether the circle touches at least one edge; `paso` becomes 0 at the first blocking edge.
bool TocaCirculoTramos(const PoligonoMapa* poligono, Punto2D centro, float radio, float limite, int32_t& paso,
                       bool abiertoPermitido);
bool IsCirculoSobrePoligonoPaso(const PoligonoMapa* poligono, Punto2D centro, float radio, float limite, int32_t& paso,
                                bool abiertoPermitido);
// A vertex of the outline in the polygon, a vertex of the polygon in the outline, or an edge of
// the outline crossing an edge of the polygon.
bool IsContornoSobrePoligono(const PoligonoMapa* poligono, const Poligono2D& contorno);
// Whether an edge of the outline crosses an edge of the polygon strictly inside both.
bool TocaContornoTramos(const PoligonoMapa* poligono, const Poligono2D& contorno, float limite, int32_t& paso,
                        bool abiertoPermitido);
bool IsContornoSobrePoligonoPaso(const PoligonoMapa* poligono, const Poligono2D& contorno, float limite, int32_t& paso,
                                 bool abiertoPermitido);
// Whether the map edge crosses one of the outline's edges.
bool CruzaTramoContorno(const TramoPoligono* tramo, const Poligono2D& contorno);

// ---- Floods and collections ------------------------------------------------------------------
// Every polygon the footprint reaches passes the filter and no blocking edge is met.
bool CompruebaPoligonosBajoVolumen(VolumenColision& volumen, const Vector3D& posicion, PoligonoMapa* inicio,
                                   int32_t angulo, FiltroPoligonoMapa filtro, const void* datos, float limite,
                                   bool abiertoPermitido);
// The same with a flag test (every required flag, none of the forbidden) and the limit 0.2.
bool CompruebaFlagsPoligonosBajoVolumen(VolumenColision& volumen, const Vector3D& posicion, PoligonoMapa* inicio,
                                        int32_t angulo, uint32_t flagsRequeridos, uint32_t flagsProhibidos);
// Appends every polygon the footprint covers, the start polygon first. For a cylinder,
// `tramoAbierto` (when given) becomes true when the circle touches an edge without a neighbour.
void RecogePoligonosBajoVolumen(VolumenColision& volumen, const Vector3D& posicion, PoligonoMapa* inicio,
                                int32_t angulo, CArrayDin<PoligonoMapa*>& poligonos, bool* tramoAbierto);
void RecogePoligonosBajoContorno(const Poligono2D& contorno, PoligonoMapa* inicio, CArrayDin<PoligonoMapa*>& poligonos,
                                 bool* tramoAbierto);
// Collects with the blocking rule (limit 0.2, open edges not allowed): true when nothing blocked,
// else false with what it appended taken out again. True without collecting anything when there
// is no start polygon or the volume is neither a cylinder nor a polygon.
bool RecogePoligonosLibresBajoVolumen(VolumenColision& volumen, const Vector3D& posicion, PoligonoMapa* inicio,
                                      int32_t angulo, CArrayDin<PoligonoMapa*>& poligonos);
// The nearest boundary edge around a cylinder: an edge between a polygon the filter accepts and
// one it refuses, or a step of at least the height limit down to a lower polygon, that the circle
// touches. Each query sees every edge, however many run in one tick.
bool BuscaTramoLimiteCercano(VolumenColision& volumen, const Vector3D& posicion, PoligonoMapa* inicio,
                             FiltroPoligonoMapa filtro, const void* datos, TramoPoligono** tramo, float limiteAltura);

// ---- Push-out ------------------------------------------------------------------------------------
// The vector that takes the point out of the polygon volume's outline, through its nearest edge,
// radius + margin beyond it; (0, 0) when the point is outside.
void GetVectorSalidaPoligono(Punto2D& salida, Punto2D punto, float radio, VolumenColision& volumen,
                             const ObjetivoVolumen& objetivo, float margen);
// A way out for the mover: the direct exit when the polygon it leads to accepts the mover's class,
// else the first of 181 directions turned by +2, -2, +4, -4 ... degrees that leads out onto an
// accepted, unoccupied polygon. False, with no polygon, when none does.
bool BuscaSalidaVolumen(Punto2D& salida, const PosMundo& movil, float radio, VolumenColision& volumen,
                        const ObjetivoVolumen& objetivo, float margen, int32_t clase, const FlagsMovimiento* filtro,
                        PoligonoMapa** poligonoSalida);
// `BuscaSalidaVolumen` for a polygon volume; false and nothing done for the other kinds.
bool ResuelveColisionPoligonoVolumen(Punto2D& salida, const PosMundo& movil, float radio, VolumenColision& volumen,
                                     const ObjetivoVolumen& objetivo, float margen, int32_t clase,
                                     const FlagsMovimiento* filtro, PoligonoMapa** poligonoSalida);
// A cylinder: the radius along the way from the point to the centre, when the point lies within
// the radius and not at the centre (else (0, 0)); a polygon: `GetVectorSalidaPoligono`; other
// kinds leave `salida` as it was.
void GetVectorHaciaVolumen(Punto2D& salida, Punto2D punto, float radio, VolumenColision& volumen,
                           const ObjetivoVolumen& objetivo, float margen);
void GetVectorHaciaCilindro(Punto2D& salida, Punto2D punto, Punto2D centro, VolumenColision& cilindro);
// Out through the edge farthest from the inside, by the distance to it plus the margin; (0, 0)
// when the point is outside. Answers the outline's vertex count.
int32_t GetVectorSalidaPoligonoMargen(Punto2D& salida, Punto2D punto, VolumenColision& volumen,
                                      const Vector3D& posicion, int32_t angulo, float margen);

// ---- Shared by the segment tests ---------------------------------------------------------------
// Whether the circle touches the edge: the exit root of |w + s e| = r at or past 0 and the entry
// root before 1, or the edge's start within r.
bool IsCirculoTocaTramo(const TramoPoligono* tramo, Punto2D centro, float radio);
// Twice the signed area of a placed outline (negative for clockwise with y up).
float AreaDobleContorno(const Poligono2D& contorno);
