// The query a line test hands to the per-cell test of a scene (`GeometriaEscenario::
// IntersectaCelda`): the segment, what blocks it, the nearest hit found so far and, when picking
// on the screen, the best border crossings seen around the pick.
#pragma once

#include <cstdint>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "base/Vectores.h"

class PoligonoMapa;
class TramoPoligono;

// Test every polygon of a cell and keep the nearest hit (else stop at the first polygon hit).
constexpr uint32_t LINEA_TODOS = 0x1;
// Occluder polygons block.
constexpr uint32_t LINEA_OCLUSORES = 0x2;
// Polygons that occlude explosions and fire block.
constexpr uint32_t LINEA_OCLUSORES_EXPLOSION = 0x4;
// Each polygon once per pass (visit stamps).
constexpr uint32_t LINEA_UNA_VEZ = 0x8;
// Screen pick: unselectable polygons are skipped, outside-the-map ones do not block, border
// crossings are recorded instead of blocking.
constexpr uint32_t LINEA_PANTALLA = 0x10;
// Only the upper polygons are tested.
constexpr uint32_t LINEA_SOLO_SUPERIORES = 0x20;
// Leaving through a border blocks unless a floor lies within 1 unit above the exit.
constexpr uint32_t LINEA_BORDE_SIN_SUELO = 0x40;

constexpr float CONSULTA_SIN_CRUCE = -10000.0f;

struct ConsultaLinea {
    uint32_t flags = 0;
    Vector3D inicio;
    Vector3D delta;
    // The nearest hit (written only for a hit below 1): an edge for a crossing, a polygon for a
    // surface.
    float t = 1.0f;
    TramoPoligono* tramo = nullptr;
    PoligonoMapa* poligono = nullptr;
    PoligonoMapa** celda = nullptr;
    int32_t cuenta = 0;
    // Screen pick: the border exit nearest above the pick and the border entry nearest below.
    float tSalidaBorde = CONSULTA_SIN_CRUCE;
    TramoPoligono* salidaBorde = nullptr;
    float ySalidaBorde = 1e8f;
    float tEntradaBorde = CONSULTA_SIN_CRUCE;
    TramoPoligono* entradaBorde = nullptr;
    float yEntradaBorde = CONSULTA_SIN_CRUCE;
    float xPantalla = 0.0f, yPantalla = 0.0f;
    GETransformacion vista;

    bool Tiene(uint32_t f) const { return (flags & f) != 0; }
    Vector3D PuntoEn(float u) const { return {inicio.x + u * delta.x, inicio.y + u * delta.y, inicio.z + u * delta.z}; }
};
