// The short rifle: as the sub-machine gun, but bichos and dummies must be in reach even in free mode.
#pragma once

#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Ordenes/AccionCursorArmaDistancia.h"

class AccionCursorDisparaRifleCorto : public AccionCursorArmaDistancia {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 8;

    AccionCursorDisparaRifleCorto()
        : AccionCursorArmaDistancia(Arma::RIFLE_CORTO, 3, V_DISPARA_RIFLECORTO_A_BICHO, V_DISPARA_RIFLECORTO_A_DUMMY,
                                    V_DISPARA_RIFLECORTO_A_POSICION)
    {}
};
