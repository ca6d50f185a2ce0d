// An angular sector: the directions swept counter-clockwise from the start edge A to the end
// edge B around an apex. Fields of view and firing arcs are sectors.
//
// Classification code of a direction v: bit 1 when v is counter-clockwise of A (or on it), bit 2
// when v is clockwise of B (or on it). So 3 is inside (edges included), 1 past B, 2 before A,
// 0 behind both.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class SectorAngular {
public:
    SectorAngular() = default;
    ~SectorAngular() { convexo = 0; }

    void Reinicia();
    // Every definition answers (and keeps) whether the sector is convex: cross(A, B) >= 0.
    // With angles, the binary angles of A and B are stored as well (else they read 0).
    bool Define(Punto2D apice, Punto2D puntoFin, Punto2D puntoInicio, bool conAngulos);
    bool DefineVectores(Punto2D apice, Punto2D vectorFin, Punto2D vectorInicio, bool conAngulos);
    bool DefineAngulos(Punto2D apice, int32_t anguloFin, int32_t anguloInicio, bool conAngulos);

    int ClasificaPunto(Punto2D v) const;  // v relative to the apex
    int ClasificaDireccion(Punto2D punto) const;  // the unit direction from the apex to the point
    int ClasificaAngulo(int32_t angulo) const;  // the unit direction of a binary angle

    // How another sector with the same apex lies against this one: a case 0..6. For cases 3 to
    // 6 the overlap is defined in `salida` when given.
    int Intersecta(const SectorAngular& otro, SectorAngular* salida) const;
    // A direction outside the sector becomes the nearer edge vector.
    void Recorta(Punto2D& v) const;
    // The point relative to the apex, clipped into the sector.
    void ALocal(Punto2D punto, Punto2D& salida) const;

    uint8_t convexo = 0;
    Punto2D apice;
    Punto2D a;  // start edge vector
    Punto2D b;  // end edge vector
    int32_t anguloA = 0;
    int32_t anguloB = 0;
};
