// Putting a bottle down on floor in reach that is not water.
#pragma once

#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Ordenes/AccionCursorSenuelo.h"

class AccionCursorPonBotellaEnPosicion : public AccionCursorSenuelo {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 79;

    AccionCursorPonBotellaEnPosicion()
        : AccionCursorSenuelo(17, 45, 44, V_PON_BOTELLA_EN_POSICION, Suelo::SIN_AGUA, false)
    {}
};
