// The slingshot: shots at a bicho, a dummy or a point; it aims only on its own ground, never from a window.
#pragma once

#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Ordenes/AccionCursorArmaDistancia.h"

class AccionCursorDisparaTirachinas : public AccionCursorArmaDistancia {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 9;

    AccionCursorDisparaTirachinas()
        : AccionCursorArmaDistancia(Arma::TIRACHINAS, 8, V_DISPARA_TIRACHINAS_A_BICHO, V_DISPARA_TIRACHINAS_A_DUMMY,
                                    V_DISPARA_TIRACHINAS_A_POSICION)
    {}
};
