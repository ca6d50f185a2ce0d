// Firing the bazooka (action 43) through the weapon handler: the hand-weapon action with its row.
#pragma once

#include "Juego/Personajes/AUArmaMano.h"

class AUBazooka : public AUArmaMano {
public:
    AUBazooka() : AUArmaMano(ARMA_MANO_BAZOOKA) {}
};
