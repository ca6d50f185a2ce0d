// Plane geometry on x and y for the navigation code, the motors and the world's area queries:
// crossings of segments, rays and lines; distances and projections; slopes of a flat surface and
// the tilt they give; and where an observer stands to use an opening. Parameters along a segment
// P0-P1 run from 0 at P0 to 1 at P1. A crossing of parallel directions (cross product exactly 0)
// answers false and writes no point.
#pragma once

#include <cmath>
#include <cstdint>

#include "Juego/Navegacion/DireccionesLaterales.h"
#include "base/Vectores.h"

class PoligonoMapa;

// ---- Crossings ----
// The segment P0-P1 against the ray Q + s D (s >= 0, measured along D's larger component).
bool IntersectaRectas(Punto2D p0, Punto2D p1, Punto2D q, Punto2D d, Punto2D* punto);
// The line Q + s D against the segment P0-P1: false when t lies outside 0..1 (t is written
// first; s is not restricted).
bool IntersectaSegmentos(Punto2D p0, Punto2D p1, Punto2D q, Punto2D d, Punto2D* punto, float* t, float* s);
// The two infinite lines P0-P1 and Q0-Q1.
bool IntersectaSegmentoRecta(Punto2D p0, Punto2D p1, Punto2D q0, Punto2D q1, Punto2D* punto, float* t, float* s);
// The ray P + t D1 (t >= 0) against the line Q + s D2; t and s are written before the test.
bool IntersectaRayoRecta(Punto2D p, Punto2D d1, Punto2D q, Punto2D d2, Punto2D* punto, float* t, float* s);
// The segments P0-P1 and Q0-Q1: true only when both parameters lie in 0..1. The point and the
// parameters are written also when a parameter lies outside, except that with no `s` the test
// gives up, writing no point, as soon as t falls outside.
bool IntersectaSegmentosAcotados(Punto2D p0, Punto2D p1, Punto2D q0, Punto2D q1, Punto2D* punto, float* t, float* s);

// ---- Distances and projections ----
// Inline: the route search measures every step and estimate with them.
inline float DistanciaCuadrada2D(Punto2D a, Punto2D b)
{
    const Punto2D d = b - a;
    return d.x * d.x + d.y * d.y;
}
inline float Distancia2D(Punto2D a, Punto2D b) { return std::sqrt(DistanciaCuadrada2D(a, b)); }
// From P to the segment AB: to the foot of the perpendicular when it falls inside, else to the
// nearer end (`extremo` set). The nearest point goes to `cercano`. 0 when A = B.
float DistanciaPuntoSegmento(Punto2D a, Punto2D b, Punto2D p, Punto2D* cercano = nullptr, bool* extremo = nullptr);
float DistanciaPuntoSegmentoDesde(Punto2D p, Punto2D a, Punto2D b, Punto2D* cercano = nullptr, bool* extremo = nullptr);
float DistanciaCuadradaPuntoSegmento(Punto2D a, Punto2D b, Punto2D p, Punto2D* cercano = nullptr,
                                     bool* extremo = nullptr);
float DistanciaCuadradaPuntoSegmentoDesde(Punto2D p, Punto2D a, Punto2D b, Punto2D* cercano = nullptr,
                                          bool* extremo = nullptr);
// From P to the infinite line AB, and the foot of the perpendicular; 0 when A = B.
float NormalSegmento(Punto2D a, Punto2D b, Punto2D p, Punto2D* pie = nullptr);
float DistanciaCuadradaPuntoRecta(Punto2D a, Punto2D b, Punto2D p, Punto2D* pie = nullptr);
// Whether P lies within `limite` of the line AB with its foot inside AB, or, with the foot outside,
// whether an end lies strictly closer than `limite` (the distance found is that end's). True with
// distance 0 when A = B.
bool IsPuntoCercaDeSegmento(Punto2D a, Punto2D b, Punto2D p, float limite, float* distancia = nullptr);
// P projected on AB with the parameter clamped to 0..1 (returned), moved `desplazamiento` along
// the segment's left normal when that is positive; P itself when A = B.
float ProyectaPuntoEnSegmento(Punto2D p, Punto2D a, Punto2D b, float desplazamiento, Punto2D& salida);
float ProyectaPuntoEnSegmentoDesde(const float p[2], Punto2D a, Punto2D b, float desplazamiento, Punto2D& salida);
// The point a + b from the origin in the direction of the binary angle.
Punto2D PuntoEnAngulo(Punto2D origen, float a, uint32_t angulo, float b);

// ---- Slopes and tilt ----
// The flat surface through three points: its slopes dz/dx and dz/dy and its height at x = y = 0;
// false when the points are in line on the plane.
bool GradientePlano(const Vector3D& p0, const Vector3D& p1, const Vector3D& p2, float* pendienteX, float* pendienteY,
                    float* altura);
// The two tilt angles (radians) of the slopes: pi/2 minus the arc cosine of each slope over
// sqrt(slopeX^2 + slopeY^2 + 1).
void InclinacionDesdeNormal(float pendienteX, float pendienteY, float* anguloX, float* anguloY);
// With c = atan(cos(pi/2 - b) / cos(pi/2 - a)): tan(a) (pi/2 - c) 2/pi, c tan(b) 2/pi, and the value.
void ReparteInclinacion(float a, float b, float valor, float* primero, float* segundo, float* tercero);

// ---- What lies ahead of an observer ----
// Whether the segment meets the wedge within the radius: it crosses a side of the wedge or one of
// the radius lines, or an end lies in the wedge within the radius.
bool IsSegmentoEnCuna(const DireccionesLaterales& d, Punto2D a, Punto2D b, float radio);
// Whether two heights differ by at most 10.
bool IsAlturaCercana(float alturaObservador, float alturaBicho);

// Where along the segment a-b an observer would use it: the parameter of its projection kept 12
// from either end, or the middle (0.5) of a segment of 24 or shorter.
float ParametroAcceso(Punto2D a, Punto2D b, Punto2D observador);

// An opening (a window or a door): its two ends with their heights, its floor polygon, and the
// sides it may be used from (bit 0 the left of end 0 to end 1, bit 1 the right).
struct AberturaAcceso {
    Vector3D extremos[2];
    PoligonoMapa* poligono = nullptr;
    uint32_t lados = 3;
};
struct PuntoAcceso {
    Vector3D enAbertura;  // on the opening's line, at the higher end's height plus 3
    Vector3D fuera[2];  // out on the floor on each usable side
    PoligonoMapa* poligonos[2] = {};
    bool usable[2] = {};
    int32_t ladoObservador = 0;  // 0 on the left, 1 on the right
};
// Where an observer would use the opening: its projection on the opening's line kept 12 from
// either end (the middle of an opening of 24 or shorter), and from there, for each usable side,
// the point `distancia` out along that side's normal, pulled back to the last walkable floor
// polygon on the way when it lands on none. False without a floor polygon.
bool PuntoAccesoAbertura(const Vector3D& observador, const AberturaAcceso& abertura, float distancia,
                         PuntoAcceso& resultado);
