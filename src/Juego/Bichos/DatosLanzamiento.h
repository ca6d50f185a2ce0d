// The record a thrown item receives with event 129 from the throwing action: who threw it, the
// passage it was thrown through (a window, door or ladder; null for a throw at a point) and the
// point it was thrown at, with its floor polygon.
#pragma once

#include "Juego/Comun/PosMundo.h"

class Bicho;

struct DatosLanzamiento {
    Bicho* lanzador = nullptr;
    Bicho* paso = nullptr;  // the passage thrown through; null for a throw at a point
    PosMundo destino;
};
