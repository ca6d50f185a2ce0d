// The query a line test hands to the per-cell test of a scene (`GeometriaEscenario::
// IntersectaCelda`): the segment, what blocks it, the nearest hit found so far and, when picking
// on the screen, the best border crossings seen around the pick.
#pragma once

#include <cstdint>
#include <utility>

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
    // The part of the segment that the cell being tested holds (the grid walk narrows it).
    float tMinimo = 0.0f, tMaximo = 1.0f;

    bool Tiene(uint32_t f) const { return (flags & f) != 0; }
    Vector3D PuntoEn(float u) const { return {inicio.x + u * delta.x, inicio.y + u * delta.y, inicio.z + u * delta.z}; }
    // Readies the box test for the current delta.
    void PreparaCajas()
    {
        inversoX = delta.x != 0.0f ? 1.0f / delta.x : 0.0f;
        inversoY = delta.y != 0.0f ? 1.0f / delta.y : 0.0f;
    }
    // Whether the segment's 2D part between tMinimo and tMaximo meets the box (bounds included,
    // with a small margin that keeps crossings landing exactly on its sides).
    bool CruzaCaja(float x0, float y0, float x1, float y1) const
    {
        float t0 = tMinimo - 1e-4f, t1 = tMaximo + 1e-4f;
        return Recorta(inicio.x, delta.x, inversoX, x0, x1, t0, t1) &&
               Recorta(inicio.y, delta.y, inversoY, y0, y1, t0, t1);
    }

private:
    // Narrows [t0, t1] to where p + t d lies in [lo, hi]; false when nothing is left.
    static bool Recorta(float p, float d, float inverso, float lo, float hi, float& t0, float& t1)
    {
        constexpr float kMargen = 0.01f;
        lo -= kMargen, hi += kMargen;
        if (d == 0.0f) return lo <= p && p <= hi;
        float a = (lo - p) * inverso, b = (hi - p) * inverso;
        if (a > b) std::swap(a, b);
        if (a > t0) t0 = a;
        if (b < t1) t1 = b;
        return t0 <= t1;
    }

    float inversoX = 0.0f, inversoY = 0.0f;
};
