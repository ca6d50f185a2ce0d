// Firing the harpoon gun (action 66) through the weapon handler: the hand-weapon action with its row.
#pragma once

#include "Juego/Personajes/AUArmaMano.h"

class AUDispararArpon : public AUArmaMano {
public:
    AUDispararArpon() : AUArmaMano(ARMA_MANO_ARPON) {}
};
