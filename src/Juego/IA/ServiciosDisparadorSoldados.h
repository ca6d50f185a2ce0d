// The shooter's services with the enemy soldiers in: the aiming controller takes the record of
// its owner's animation set from the soldiers' animation-set tables. Sight, line of fire and the
// targets' motors are perception's and the motors' answers.
#pragma once

#include "Juego/Percepcion/CarasVista.h"

class ServiciosDisparadorSoldados : public ServiciosDisparadorVista {
public:
    bool IsParteLlena(const char* dueno) const override;
    void LeeRegistroArma(const char* animacion, uint8_t (&registro)[24]) override;
};
