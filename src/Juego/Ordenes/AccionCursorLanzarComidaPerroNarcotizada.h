// Throwing drugged dog food onto dry floor in reach.
#pragma once

#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Ordenes/AccionCursorSenuelo.h"

class AccionCursorLanzarComidaPerroNarcotizada : public AccionCursorSenuelo {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 91;

    AccionCursorLanzarComidaPerroNarcotizada()
        : AccionCursorSenuelo(113, 135, 136, V_LANZARCOMIDAPERRO_NARCOTIZADA, Suelo::SECO, false)
    {}
};
