// When a scenario seen through another one ("ADICIONALES") shows a point: an angle range of the
// viewer's camera, a separating line, a height range, or selection polygons per camera view.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Vectores.h"

class FlujoGrabaCarga;
class NodoDatos;

// The screen projection of the view that asks.
class ProyeccionVista {
public:
    virtual ~ProyeccionVista() = default;
    virtual Punto2D Proyecta(const Vector3D& p) const = 0;
};

// Point lists read from or written to a saved game: a count, then two floats per point. A count
// above this is refused before anything is allocated.
constexpr uint32_t MAX_PUNTOS_GUARDADOS = 1u << 16;
int32_t GrabaCargaPuntos(int32_t direccion, std::vector<Punto2D>& puntos, FlujoGrabaCarga* flujo);

class VisibilidadAdicional {
public:
    static constexpr int32_t NUM_VISTAS = 4;

    void Lee(const NodoDatos& entrada);
    bool IsVisible(const Vector3D& p, const ProyeccionVista& proyeccion, int32_t vista) const;
    // Whether the camera turn (binary angle) lies in the angle range, both ends included; a range
    // whose start is above its end wraps through 0. Always true without a range.
    bool IsAnguloVisible(uint32_t giro) const;
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    uint8_t tieneAngulos = 0;
    uint32_t anguloDesde = 0, anguloHasta = 0;
    uint8_t tieneRecta = 0;
    Punto2D rectaInicio, rectaFin;
    uint8_t tieneZetas = 0;
    uint8_t seleccionDetermina = 0;
    float zDesde = 0.0f, zHasta = 0.0f;
    std::unique_ptr<std::vector<Punto2D>> seleccion[NUM_VISTAS];
};
