// The tests between collision volumes and points: overlap of two volumes, a point inside or near
// a volume, the squared gap between a cylinder and another volume, and the placing of a polygon
// footprint at a position and heading. Each volume is given with the position of its base and
// its heading (a binary angle); heights are tested only where said. A volume of kind 0 answers
// false to every test and is not touched.
#pragma once

#include <cstdint>

#include "Juego/Geometria/CortesVolumen.h"
#include "base/ArrayPuntos.h"
#include "base/Poligono2D.h"
#include "base/Vectores.h"

class VolumenColision;
struct GETransformacion;

// Whether the two volumes overlap: their height ranges meet (touching counts) and their
// footprints overlap, each pair of kinds tested first against the bounding radii.
bool ChocanVolumenes(VolumenColision& a, const Vector3D& posicionA, int32_t anguloA, VolumenColision& b,
                     const Vector3D& posicionB, int32_t anguloB);
// Whether the point lies within `margen` of the footprint.
bool IsPuntoCercaVolumen(const Vector3D& punto, float margen, VolumenColision& volumen, const Vector3D& posicion,
                         int32_t angulo);

// Squared gap between a cylinder A and a volume B: the horizontal gap (0 when negative) squared,
// plus the squared vertical distance when the height ranges do not meet.
float DistanciaCuadradaCilindros(VolumenColision& cilindro, const Vector3D& posicionA, VolumenColision& b,
                                 const Vector3D& posicionB);
float DistanciaCuadradaCilindroPunto(VolumenColision& cilindro, const Vector3D& posicionA, VolumenColision& punto,
                                     const Vector3D& posicionB);
float DistanciaCuadradaCilindroPoligono(VolumenColision& cilindro, const Vector3D& posicionA, VolumenColision& poligono,
                                        const Vector3D& posicionB, int32_t anguloB);

// The footprint placed at a 2D point and heading: with edge equations, as plain points, or each
// point at the position's height projected through a view onto the screen.
void TransformaContornoVolumen(Poligono2D& salida, const VolumenColision& volumen, Punto2D punto, int32_t angulo);
void TransformaContornoVolumenPuntos(ArrayPuntos& salida, const VolumenColision& volumen, const Vector3D& posicion,
                                     int32_t angulo);
void TransformaContornoVolumenB(ArrayPuntos& salida, const VolumenColision& volumen, const Vector3D& posicion,
                                int32_t angulo, const GETransformacion& vista);

// The squared 2D distance of a and b is not more than the limit.
bool IsCercaPunto2d(Punto2D a, Punto2D b, float limite);
bool IsCercaPunto2d(Punto2D a, const Vector3D& b, float limite);
// The open intervals (a0, a1) and (b0, b1) overlap: a0 < b1 and b0 < a1.
inline bool IsIntervaloSolapado(float a0, float a1, float b0, float b1) { return a0 < b1 && b0 < a1; }
