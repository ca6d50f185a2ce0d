// The harpoon gun: a point in reach is a target even behind a bicho or a dummy.
#pragma once

#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Ordenes/AccionCursorArmaDistancia.h"

class AccionCursorDisparaArpon : public AccionCursorArmaDistancia {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 65;

    AccionCursorDisparaArpon()
        : AccionCursorArmaDistancia(Arma::ARPON, 5, V_DISPARA_ARPON_A_BICHO, V_DISPARA_ARPON_A_DUMMY,
                                    V_DISPARA_ARPON_A_POSICION)
    {}
};
