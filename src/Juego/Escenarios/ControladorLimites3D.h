// The data the camera of a 3D scenario uses to stay inside the scene: a pivot rule, a limit box
// and a maximum-zoom box.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Vectores.h"

class NodoDatos;

// Eight corners: the upper face, then the lower face in the same order.
struct CajaLimite3D {
    // The box with opposite corners a and b.
    static CajaLimite3D DesdeEsquinas(const Vector3D& a, const Vector3D& b);
    // A box from a node of two corners or of eight; null for any other count.
    static std::unique_ptr<CajaLimite3D> Lee(const NodoDatos& nodo);

    Vector3D esquinas[8];
};

struct PivoteCamara3D {
    enum : int32_t { NINGUNO = 0, TIENDE_A_POSGIRO = 1, LIMITE_CIRCULAR = 2, POLILINEA = 3 };

    int32_t tipo = NINGUNO;
    float valor = 0.0f;  // the zoom of kind 1, the radius of kind 2
    std::vector<Vector3D> puntos;  // kind 3
};

struct ControladorLimites3D {
    // Reads "CONTROLADOR_LIMITES_3D"; null when the block lacks a pivot without being standard, or
    // lacks a limit box without being standard or having a polyline pivot.
    static std::unique_ptr<ControladorLimites3D> Lee(const NodoDatos& nodo);
    // The controller of a 3D scenario without the block.
    static std::unique_ptr<ControladorLimites3D> Estandar();

    uint8_t estandar = 0;
    std::unique_ptr<CajaLimite3D> cajaLimite;
    std::unique_ptr<CajaLimite3D> cajaZoom;
    PivoteCamara3D pivote;
};
