// The sub-machine gun: shots at a bicho, a dummy or a point; Ctrl and a right click watch a zone.
#pragma once

#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Ordenes/AccionCursorArmaDistancia.h"

class AccionCursorDisparaMetralleta : public AccionCursorArmaDistancia {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 7;

    AccionCursorDisparaMetralleta()
        : AccionCursorArmaDistancia(Arma::METRALLETA, 4, V_DISPARA_METRALLETA_A_BICHO, V_DISPARA_METRALLETA_A_DUMMY,
                                    V_DISPARA_METRALLETA_A_POSICION)
    {}
};
