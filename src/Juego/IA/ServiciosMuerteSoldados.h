// The health part's services with the enemy soldiers in: a soldier speaks with the voice its
// uniform gives (German or Japanese), and a killer is seen when a living German has a line of
// sight to it. Everything else is the player characters' answer.
#pragma once

#include "Juego/Personajes/CarasPersonajes.h"

class ServiciosMuerteSoldados : public ServiciosMuertePersonajes {
public:
    bool IsParteLlena(const char* dueno) const override;
    int32_t GetVoz(Bicho* bicho) override;
    bool HayAlemanConVisual(Bicho* bicho) override;
};
