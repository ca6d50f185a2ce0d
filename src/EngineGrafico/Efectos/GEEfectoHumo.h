// The smoke of a gun firing: a flash of rays, a ring of puffs around the muzzle and a jet of puffs
// along the shot, slowing down and fading over 40 ticks.
#pragma once

#include "EngineGrafico/Efectos/GEEfecto.h"

class GEEfectoHumo : public GEEfecto {
public:
    static constexpr int32_t NUM_PUFFS = 32;

    ~GEEfectoHumo() override { GEEfectoHumo::Libera(); }
    // rumbo and elevacion are binary angles. 1 when the library has no "Smoke" image.
    int32_t Crea(GEEscenarioEfectos* escena, const float pos[3], int32_t rumbo, int32_t elevacion);
    void Libera() override;
    int32_t Avanza() override;

    float posicion[3] = {0.0f, 0.0f, 0.0f};
    int32_t rumbo = 0, elevacion = 0;
    GEPuffEfecto puffs[NUM_PUFFS];
};
