// The ways out of a window that a window action's data switch on, read the same way by the action
// that looks through a window and the one that climbs or jumps out of it.
#pragma once

#include <cstdint>

class NodoDatos;

struct SalidasVentana {
    uint8_t fachada = 0;  // "FACHADA"
    uint8_t canalon = 0;  // "CANALON": the gutter
    uint8_t calle = 0;  // "CALLE": down to the ground
    uint8_t cable = 0;  // "CABLE"
    uint8_t escala = 0;  // "ESCALA": a ladder
    uint8_t gancho = 0;  // "GANCHO": a grappling hook
    uint8_t impulso = 0;  // "IMPULSO": the run-up jump

    // Each switch from its key (absent or no node: off).
    void Lee(const NodoDatos* nodo);
};
