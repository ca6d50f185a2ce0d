// Putting a drugged bottle down on floor in reach that is not water.
#pragma once

#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Ordenes/AccionCursorSenuelo.h"

class AccionCursorPonBotellaNarcotizadaEnPosicion : public AccionCursorSenuelo {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 90;

    AccionCursorPonBotellaNarcotizadaEnPosicion()
        : AccionCursorSenuelo(112, 47, 46, V_PON_BOTELLA_NARCOTIZADA_EN_POSICION, Suelo::SIN_AGUA, false)
    {}
};
