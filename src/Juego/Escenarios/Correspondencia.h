// The tie between an interior scenario and the exterior: where a position inside the interior lies
// outside, so that distances between creatures of different scenarios and interface markers can
// be worked out.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class NodoDatos;

struct Correspondencia {
    enum : int32_t { NINGUNA = 0, PUNTUAL = 1, LINEAL = 2, SINCRONA = 3 };

    // The five vectors of a linear map; absent ones are 0,0,0.
    void LeeLineal(const NodoDatos& bloque);
    bool IsDefinida() const { return tipo != NINGUNA; }
    // `posGiro` is the scenario's pivot, the centre of a synchronous correspondence.
    Vector3D GetPosicionExterior(const Vector3D& p) const;
    Vector3D GetPosicionCentral(const Vector3D& posGiro) const;
    // The linear map from the interior box A..B to the exterior. An axis along which A and B
    // coincide has no extent to scale: it maps to no offset along it.
    Vector3D Transforma(const Vector3D& p) const;

    int32_t tipo = NINGUNA;
    Vector3D a, b, direccion, dimension, exterior;
};

// A direction in radians as a binary angle and back, with single-precision pi.
int32_t RadianesABinario(double radianes);
double BinarioARadianes(int32_t angulo);
