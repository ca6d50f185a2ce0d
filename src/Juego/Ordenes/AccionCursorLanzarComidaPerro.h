// Throwing dog food onto dry floor in reach.
#pragma once

#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Ordenes/AccionCursorSenuelo.h"

class AccionCursorLanzarComidaPerro : public AccionCursorSenuelo {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 63;

    AccionCursorLanzarComidaPerro() : AccionCursorSenuelo(59, 133, 134, V_LANZARCOMIDAPERRO, Suelo::SECO, false) {}
};
