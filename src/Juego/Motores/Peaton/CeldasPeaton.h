// What the ways round creatures share: the scene's contact grid cells round a leg, the visit of
// the creatures and solids they hold, and whether a creature carries a pedestrian motor in service.
#pragma once

#include <algorithm>
#include <cstdint>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "base/Vectores.h"

namespace celdas_peaton {

// A pedestrian motor in service on the creature; null otherwise.
inline MotorPeaton* PeatonEnServicio(Bicho* otro)
{
    if (otro == nullptr) return nullptr;
    auto* motor = dynamic_cast<MotorPeaton*>(otro->GetMotor());
    return motor != nullptr && motor->IsConfigurado() ? motor : nullptr;
}

inline Punto2D Plano(const Vector3D& v) { return Punto2D{v.x, v.y}; }

// The grid cells of the rectangle round two points, widened by one cell where the grid allows.
struct RangoCeldas {
    int32_t columna0 = 0, fila0 = 0, columna1 = -1, fila1 = -1;
};

inline RangoCeldas CeldasDeTramo(const RejillaColision& rejilla, Punto2D a, Punto2D b)
{
    RangoCeldas r;
    if (!rejilla.HayCeldas()) return r;
    const CoordCelda ca = rejilla.GetCeldaAcotada(a.x, a.y);
    const CoordCelda cb = rejilla.GetCeldaAcotada(b.x, b.y);
    r.columna0 = std::max(std::min(ca.columna, cb.columna) - 1, 0);
    r.fila0 = std::max(std::min(ca.fila, cb.fila) - 1, 0);
    r.columna1 = std::min(std::max(ca.columna, cb.columna) + 1, rejilla.GetNumColumnas() - 1);
    r.fila1 = std::min(std::max(ca.fila, cb.fila) + 1, rejilla.GetNumFilas() - 1);
    return r;
}

// Every creature of the cells, column by column and row by row: first a cell's list, then its
// array of solids. The visit answers true to stop.
template <class Visita>
void RecorreCeldas(RejillaColision& rejilla, const RangoCeldas& r, Visita visita)
{
    for (int32_t c = r.columna0; c <= r.columna1; ++c) {
        for (int32_t f = r.fila0; f <= r.fila1; ++f) {
            CeldaColision* celda = rejilla.GetCeldaEn(c, f);
            if (celda == nullptr) continue;
            for (NodoCeldaColision<CuerpoBicho>* n = celda->bichos.siguiente; n != &celda->bichos; n = n->siguiente)
                if (n->elemento != nullptr && visita(static_cast<Bicho*>(n->elemento), false)) return;
            if (celda->solidos) {
                for (int32_t i = 0; i < celda->solidos->GetCuenta(); ++i)
                    if ((*celda->solidos)[i] != nullptr && visita(static_cast<Bicho*>((*celda->solidos)[i]), true))
                        return;
            }
        }
    }
}

inline RejillaColision* RejillaDe(const PoligonoMapa* poligono)
{
    return poligono != nullptr && poligono->geometria != nullptr ? poligono->geometria->rejillaColision.get() : nullptr;
}

}  // namespace celdas_peaton
