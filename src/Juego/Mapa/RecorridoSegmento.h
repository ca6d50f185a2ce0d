// A walk of a 2D segment over a scene's floor polygons: from the polygon where it starts to each
// neighbour across the edge that the segment crosses, reporting where it crossed and where it
// stopped. A value on the caller's stack:
//
//   RecorridoSegmento r;
//   if (r.Empieza(inicio, fin, poligono) == 0)
//       while (r.Siguiente()) { ... test r.GetPoligonoActual() ... }
//   r.GetPunto(punto);
//
// The walk only moves forward: t (0 at the start, 1 at the end point) never decreases. It stops
// when the segment ends inside the current polygon, or (ended) at an edge without a neighbour;
// `Avanza` instead drops onto the floor below when the polygon it leaves carries flag 8.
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
    void Termina() { activo = 0; }

    // Starts a walk; 0 when started, 1 without a start polygon. A segment whose 2D delta is zero
    // is over at once (t = 1).
    int32_t Empieza(const Vector3D& inicioSegmento, const Vector3D& fin, PoligonoMapa* poligono);
    // The same in 2D; also 1 when the start point does not lie in the polygon.
    int32_t Empieza2d(Punto2D inicioSegmento, Punto2D fin, PoligonoMapa* poligono);
    // One step: true when the walk moved into another polygon.
    bool Siguiente();
    bool Avanza();

    // Points: the crossing s + t d (2D and 3D); where the line leaves the current polygon; 0.2
    // past and 0.2 before the crossing (kept inside their polygons); the target, or the crossing
    // moved towards the current polygon's centre (z left as it was).
    void GetPuntoCruce2d(Punto2D& salida) const;
    void GetPunto(Vector3D& salida) const;
    void GetPuntoSalida(Punto2D& salida) const;
    void GetPuntoTrasCruce(Vector3D& salida) const;
    void GetPuntoAntesCruce(Vector3D& salida) const;
    void GetPuntoDestinoEnPoligono(Vector3D& salida, const Vector3D& objetivo) const;

    bool IsActivo() const { return activo != 0; }
    bool IsTerminado() const { return terminado != 0; }
    float GetT() const { return t; }
    float GetTAnterior() const { return tAnterior; }
    PoligonoMapa* GetPoligonoActual() const { return poligonoActual; }
    PoligonoMapa* GetPoligonoAnterior() const { return poligonoAnterior; }
    TramoPoligono* GetTramoCruzado() const { return tramoCruzado; }
    PoligonoMapa* GetPoligonoCaida() const { return poligonoCaida; }
    const Vector3D& GetPuntoCaida() const { return puntoCaida; }
    const Vector3D& GetInicio() const { return inicio; }
    const Vector3D& GetDelta() const { return delta; }

    // ---- Fields ----------------------------------------------------------------------------------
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
    // s + u d for a parameter u.
    Vector3D PuntoEn(float u) const;
    float LongitudDelta() const;
};

// Where a walk ended: the start point when it never left it; else the crossing moved 0.2 towards
// the centre of the polygon it was in before the last step, on that polygon's surface.
void GetPuntoFinRecorrido(const RecorridoSegmento& recorrido, Vector3D& salida);
