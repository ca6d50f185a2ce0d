// One step of a route over the floor polygons: where the route stands (a polygon, and the passage
// by which it gets there or leaves), its depth in the route and the change of posture the
// follower makes there. The route search writes these steps; the route builder copies them into
// the legs it follows.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class PoligonoMapa;

// Step kinds.
enum TipoLocalizacion : int32_t {
    LOCALIZACION_SUELO = 0,  // walking across the floor (the waypoint lies on the crossed edge)
    LOCALIZACION_TRANSFER = 1,  // arrived on the polygon through an automatic transfer
    LOCALIZACION_ESCALA_TRAMO = 2,  // a ladder standing on an edge of the polygon (passage index)
    LOCALIZACION_ESCALA_MARCA = 3,  // a ladder reached from an end marker in the polygon's zone list
    LOCALIZACION_PUERTA_ESCENARIO = 4,  // through the polygon's door or window into another scenario
    LOCALIZACION_PUERTA_CERRADA = 5,  // an interior door polygon whose door is shut
    LOCALIZACION_NADA = 6,
    LOCALIZACION_VALLA = 7,  // a fence of the polygon's fence list (passage index)
    LOCALIZACION_ENCARAMA = 8,  // climbing up the ledge of an edge (passage index)
    LOCALIZACION_ACANTILADO = 9,  // jumping down the cliff of an edge (passage index)
};

// The follower's posture at a step: re-check, head-first jump into water, normal, crouched.
constexpr int32_t POSTURA_NORMAL = 2;

struct LocalizacionMapa {
    // Empties the step before the route search fills it: a floor step that stands nowhere yet,
    // with no passage chosen and the follower keeping its normal posture.
    void Inicializa();

    int32_t tipo = LOCALIZACION_SUELO;
    PoligonoMapa* poligono = nullptr;
    int32_t indiceEntrada = -1;
    // The edge, zone-list entry or fence-list entry of the polygon used by the step's kind.
    int32_t indicePaso = -1;
    // The edge by which the route leaves this step, and its sub-segment on a polygon divided into
    // convex pieces.
    int32_t indiceTramoSalida = -1;
    int32_t indiceSubtramoSalida = -1;
    int32_t numeroPaso = 0;  // 0 for the first step
    uint8_t cambiaPostura = 0;
    int32_t tipoPostura = POSTURA_NORMAL;
    Vector3D puntoPostura;
};
