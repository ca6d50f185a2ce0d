// Segment, line and direction tests on one collision volume or one map polygon: where a 2D
// segment enters and leaves a volume, whether a 3D sight line passes through one, where a line
// meets a polygon's surface, the approach point next to a volume where a mover with a clearance
// stands (and the heading that faces the volume), and the detour points a walking character aims
// at to get past a polygon volume. Parameters along a segment run from 0 at its start to 1 at its
// end; segments are a start point and a delta. The tests answer 0, false or -1e4 for no crossing;
// the approach operations write nothing when one of their output pointers is null.
#pragma once

#include <cstdint>

#include "Juego/Geometria/CortesVolumen.h"
#include "base/Poligono2D.h"
#include "base/Vectores.h"

class PoligonoMapa;
class TramoPoligono;
class VolumenColision;

constexpr float SIN_CRUCE = -1e4f;

// A crossing of an outline edge: the index of the edge's start vertex and the parameter along it.
struct CruceArista {
    int32_t indice = 0;
    float t = 0.0f;
};

// ---- Segments against volumes ------------------------------------------------------------------
// Up to two segment parameters and, for a polygon, the crossed edges. A circle answers 2 (enters
// and leaves within the segment, parameters sorted), 1 (starts inside and leaves, or enters and
// leaves past the end), 3 (inside all along, or a zero-length segment inside) or 0; a polygon
// answers the number of crossings (0 to 2), in outline order; other kinds 0.
int32_t IntersectaSegmentoVolumen(Punto2D inicio, Punto2D delta, VolumenColision& volumen, const Vector3D& posicion,
                                  int32_t angulo, float parametros[2], CruceArista* aristas);
int32_t ClasificaSegmentoCirculo(Punto2D inicio, float radio, Punto2D centro, Punto2D delta, float parametros[2]);
// Crossings with segment and edge parameters in [0, 1), closing edge first, at most two.
int32_t CrucesSegmentoContorno(const Poligono2D& contorno, Punto2D inicio, Punto2D delta, float parametros[2],
                               CruceArista* aristas);
// Whether the sight line passes through the volume within its height range: where the segment
// crosses the volume's outline (a cylinder's circle, a polygon's edges) between its two ends, the
// segment's height there lies in the volume's.
bool CruzaSegmento3dVolumen(const Vector3D& inicio, const Vector3D& fin, VolumenColision& volumen,
                            const Vector3D& posicion, int32_t angulo);
// Whether the 2D segment passes right through a cylinder or crosses a polygon outline.
bool CruzaSegmentoVolumen2d(Punto2D inicio, Punto2D fin, VolumenColision& volumen, const Vector3D& posicion,
                            int32_t angulo);

// ---- Lines against a polygon's surface -----------------------------------------------------------
// The parameter where the line meets the polygon's surface inside the polygon, or -1e4; the point
// form also gives the 3D point (its z on the surface).
float IntersectaRectaPlano(const Vector3D& punto, const Vector3D& direccion, const PoligonoMapa* poligono,
                           Punto2D* salida);
float IntersectaRectaPlanoPunto(const Vector3D& punto, const Vector3D& direccion, const PoligonoMapa* poligono,
                                Vector3D* salida);
// The parameter where the 2D line leaves the polygon, when the surface there is not above the line.
float CruceRectaBajoAltura(const Vector3D& inicio, const Vector3D& delta, const PoligonoMapa* poligono);

// ---- Approach points (relative to the volume's position, z 0) ------------------------------------
void GetPuntoExtremoVolumenDir(VolumenColision& volumen, Punto2D relativo, Vector3D* salida, int32_t* anguloSalida,
                               float holgura);
void GetPuntoExtremoVolumen(VolumenColision& volumen, int32_t angulo, Vector3D* salida, int32_t* anguloSalida,
                            float holgura);
void GetPuntoExtremoDireccion(VolumenColision& volumen, Punto2D direccion, Vector3D* salida, int32_t* anguloSalida,
                              float holgura);
void GetPuntoContornoCercano(Punto2D relativo, Vector3D* salida, VolumenColision& poligono, int32_t* anguloSalida,
                             float holgura);

// ---- Detour points ---------------------------------------------------------------------------------
// The two points `distancia` either side of the point, across the segment's line; false when the
// point's foot on the line lies outside the segment.
bool GetPuntosLaterales(const Vector3D& punto, float distancia, Punto2D inicioSegmento, Punto2D deltaSegmento,
                        Vector3D salida[2]);
// Chooses between the step towards the segment's line and the step away from it, each cut short
// of the polygon's border; the winner replaces `referencia`.
bool EligePuntoRodeo(const PoligonoMapa* poligono, const Vector3D& punto, float distancia, Punto2D inicioSegmento,
                     Punto2D deltaSegmento, Vector3D& referencia);
// The vertex of the polygon volume's outline to walk round, pushed out from the outline and kept
// inside the map polygon and out of its solids. `lado` becomes 1 when the way forward (after i0
// up to i1) is taken, 0 for the way back.
bool GetPuntoRodeoContorno(VolumenColision& volumen, const Vector3D& posicion, int32_t angulo,
                           const PoligonoMapa* poligono, const Vector3D& puntoAproximacion,
                           Punto2D direccionAproximacion, int32_t i0, int32_t i1, int32_t* lado, Vector3D& salida);
bool GetPuntoRodeoVertice(VolumenColision& volumen, const Vector3D& posicion, int32_t angulo,
                          const PoligonoMapa* poligono, int32_t vertice, bool siguiente, Vector3D& salida);
// The start moved along the delta to just short (0.08 of the delta) of where it leaves the polygon.
void AvanzaHastaBordePoligono(const PoligonoMapa* poligono, const Vector3D& inicio, const Vector3D& delta,
                              Vector3D& salida);
float CruceRectaDesdePunto(const PoligonoMapa* poligono, const Vector3D& inicio, Punto2D delta, TramoPoligono** tramo);

// ---- Ring indices ----------------------------------------------------------------------------------
inline int32_t SiguienteIndice(int32_t i, int32_t n) { return i + 1 >= n ? 0 : i + 1; }
inline int32_t AnteriorIndice(int32_t i, int32_t n) { return i <= 0 ? n - 1 : i - 1; }
inline void SiguientesIndices(int32_t& i, int32_t& j, int32_t n)
{
    i = SiguienteIndice(i, n);
    j = SiguienteIndice(j, n);
}
inline void AnterioresIndices(int32_t& i, int32_t& j, int32_t n)
{
    i = AnteriorIndice(i, n);
    j = AnteriorIndice(j, n);
}
