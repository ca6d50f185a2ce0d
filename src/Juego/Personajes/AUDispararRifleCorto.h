// Firing the short rifle (action 73) through the weapon handler: the hand-weapon action with its row.
#pragma once

#include "Juego/Personajes/AUArmaMano.h"

class AUDispararRifleCorto : public AUArmaMano {
public:
    AUDispararRifleCorto() : AUArmaMano(ARMA_MANO_RIFLE_CORTO) {}
};
