// Firing the slingshot (action 81) through the weapon handler: the hand-weapon action with its row.
#pragma once

#include "Juego/Personajes/AUArmaMano.h"

class AUDispararTirachinas : public AUArmaMano {
public:
    AUDispararTirachinas() : AUArmaMano(ARMA_MANO_TIRACHINAS) {}
};
