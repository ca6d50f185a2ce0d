// Firing the machine gun (action 70) through the weapon handler: the hand-weapon action with its row.
#pragma once

#include "Juego/Personajes/AUArmaMano.h"

class AUDispararMetralleta : public AUArmaMano {
public:
    AUDispararMetralleta() : AUArmaMano(ARMA_MANO_METRALLETA) {}
};
