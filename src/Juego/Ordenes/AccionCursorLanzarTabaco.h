// Throwing cigarettes onto floor in reach that is not water; from a window, into the scene beyond it.
#pragma once

#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Ordenes/AccionCursorSenuelo.h"

class AccionCursorLanzarTabaco : public AccionCursorSenuelo {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 66;

    AccionCursorLanzarTabaco() : AccionCursorSenuelo(19, 141, 142, V_LANZARTABACO, Suelo::SIN_AGUA, true) {}
};
