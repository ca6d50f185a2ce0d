// A walk of a straight segment over one scene's floor polygons, kept on the caller's stack: from
// the start polygon to each neighbour across the edge that the segment's line leaves by,
// reporting where it crossed and where it stopped. The scene's own walks (moves, lines of fire,
// rays) and every other walker of segments step with it and test each crossing.
//
//   RecorridoSegmento r;
//   if (r.Empieza(inicio, fin, poligono) == 0)
//       while (r.Siguiente()) { ... test r.poligonoActual and r.tramoCruzado ... }
//   const Vector3D fin = r.GetPuntoFinRecorrido();
//
// t runs from 0 at the start to 1 at the end point and never decreases. A walk ends when the end
// lies in the current polygon, or (ended) at an edge without a neighbour; `Avanza` instead drops
// onto the floor below when the polygon it leaves is an upper one. A walk over a malformed mesh
// whose steps would go round in circles ends (ended) after more steps than the scene has
// polygons.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class GeometriaEscenario;
class PoligonoMapa;
class TramoPoligono;

class RecorridoSegmento {
public:
    RecorridoSegmento() = default;
    ~RecorridoSegmento() { Termina(); }
    RecorridoSegmento(const RecorridoSegmento&) = default;
    RecorridoSegmento& operator=(const RecorridoSegmento&) = default;
    // Leaves the walker inactive.
    void Termina() { activo = 0; }

    // Starts a walk; 0, or 1 without a start polygon. A zero 2D delta ends the walk at once (t 1).
    int32_t Empieza(const Vector3D& inicioSegmento, const Vector3D& fin, PoligonoMapa* poligono);
    // The same in 2D; also 1 (ended) when the polygon does not contain the start point.
    int32_t Empieza2d(Punto2D inicioSegmento, Punto2D fin, PoligonoMapa* poligono);
    // One step: true when the walk moved into another polygon.
    bool Siguiente() { return Paso(false); }
    // The same, but leaving an upper polygon across a border drops onto the floor below the
    // crossing (one unit under the upper surface) when there is one.
    bool Avanza() { return Paso(true); }

    // Points along the segment: at parameter u; at the current crossing (3D and 2D).
    Vector3D PuntoEn(float u) const;
    Vector3D GetPunto() const { return PuntoEn(t); }
    Punto2D GetPuntoCruce2d() const { return {inicio.x + t * delta.x, inicio.y + t * delta.y}; }
    // Where the segment's line leaves the current polygon (the crossing when it leaves nowhere
    // ahead).
    Punto2D GetPuntoSalida() const;
    // 0.2 past the crossing; halfway to the current polygon's exit when that leaves it.
    Vector3D GetPuntoTrasCruce() const;
    // The start point before t 0.001; else 0.2 before the crossing, or halfway to the crossing
    // seen from outside the polygon that was left when that point is not in it.
    Vector3D GetPuntoAntesCruce() const;
    // `objetivo` when the current polygon holds it; else the crossing moved 0.2 towards the
    // current polygon's centre, `salida.z` left as it was.
    void GetPuntoDestinoEnPoligono(Vector3D& salida, const Vector3D& objetivo) const;
    // The same with z from `fin`.
    Vector3D GetPuntoFinal(const Vector3D& fin) const;
    // The start point before t 0.001; else the crossing moved 0.2 towards the previous polygon's
    // centre (the current one when there is none), on its surface.
    Vector3D GetPuntoFinRecorrido() const;
    // 2D length of the delta.
    float GetLongitud2d() const;

    uint8_t activo = 0;
    float t = 0.0f;
    float tAnterior = 0.0f;
    PoligonoMapa* poligonoActual = nullptr;
    PoligonoMapa* poligonoAnterior = nullptr;
    TramoPoligono* tramoCruzado = nullptr;
    Vector3D delta;
    Vector3D inicio;
    Vector3D puntoCaida;
    PoligonoMapa* poligonoCaida = nullptr;
    uint8_t terminado = 0;  // the walk met an edge without a neighbour
    GeometriaEscenario* geometria = nullptr;

private:
    bool Paso(bool cayendo);
    uint32_t pasos = 0;
};
