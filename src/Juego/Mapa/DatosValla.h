// The record a fence's behaviour publishes as its kind data (kind `TIPO_VALLA`): its two end
// points, its scenario, height and clearances, from which sides it may be climbed over, and the
// floor polygon under its start point. The world reads it to compute the ways over the fence.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class PoligonoMapa;

// The kind code of a fence.
constexpr int32_t TIPO_VALLA = 4;

struct DatosValla {
    Vector3D posIni;  // "POSINI"
    Vector3D posFin;  // "POSFIN"
    int32_t escenario = -1;  // "ESC"
    float altura = 0.0f;  // "ALTURA"
    float holguraDerecha = 0.0f;  // "HOLGURADERECHA"
    uint8_t haciaDerecha = 1;  // "HACIADERECHA"
    float holguraIzquierda = 0.0f;  // "HOLGURAIZQUIERDA"
    uint8_t derribada = 0;  // knocked down by an explosion or an event
    uint8_t haciaIzquierda = 1;  // "HACIAIZQUIERDA"
    uint8_t especial = 0;  // "ESPECIAL"
    PoligonoMapa* poligonoValla = nullptr;  // the floor under `posIni`
    void* enteValla = nullptr;
    char nombreAbi[81] = {};  // "ABI": the 3D sequence of the crossing
};
