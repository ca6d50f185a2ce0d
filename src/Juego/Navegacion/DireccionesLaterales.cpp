#include "Juego/Navegacion/DireccionesLaterales.h"

#include <cmath>

namespace {

// A binary angle in radians (the turn's 2^32 steps over 2 pi).
double Radianes(uint32_t angulo) { return double(angulo) * (2.0 * 3.14159265358979323846 / 4294967296.0); }

Punto2D Normal(uint32_t angulo)
{
    const double r = Radianes(angulo);
    return {float(-std::sin(r)), float(std::cos(r))};
}

Punto2D Punto(Punto2D origen, uint32_t angulo, float distancia)
{
    const double r = Radianes(angulo);
    return {origen.x + float(std::cos(r)) * distancia, origen.y + float(std::sin(r)) * distancia};
}

// The component of (punto - origen) along the normal.
float Lado(Punto2D origen, Punto2D normal, Punto2D punto)
{
    return (punto.x - origen.x) * normal.x + (punto.y - origen.y) * normal.y;
}

}  // namespace

DireccionesLaterales CalculaDireccionesLaterales(Punto2D posicion, uint32_t angulo)
{
    DireccionesLaterales d;
    d.posicion = posicion;
    d.lateralMas = Normal(angulo + ANGULO_LATERAL);
    d.lateralMenos = Normal(angulo - ANGULO_LATERAL);
    const uint32_t media = ANGULO_CUNA / 2;
    d.cunaMas = Normal(angulo + media);
    d.cunaMenos = Normal(angulo - media);
    d.ladoMas = Punto(posicion, angulo + media, DISTANCIA_LADO_CUNA);
    d.ladoMenos = Punto(posicion, angulo - media, DISTANCIA_LADO_CUNA);
    return d;
}

bool IsEntreLaterales(const DireccionesLaterales& d, Punto2D punto)
{
    // Right of the line turned left, left of the line turned right.
    return Lado(d.posicion, d.lateralMas, punto) <= 0.0f && Lado(d.posicion, d.lateralMenos, punto) >= 0.0f;
}

bool IsEnCuna(const DireccionesLaterales& d, Punto2D punto)
{
    return Lado(d.ladoMas, d.cunaMas, punto) <= 0.0f && Lado(d.ladoMenos, d.cunaMenos, punto) >= 0.0f &&
           IsEntreLaterales(d, punto);
}
