// The armoured car's pose controller ("SDK"): body on its suspension, turret, a turret hatch and
// two rear hatches, and eight wheels that spin, ride and steer (wheels 0, 1, 4, 5 by the front
// steering, 2, 3, 6, 7 by the rear). Rotations replace the animation's.
#pragma once

#include "EngineGrafico/Animacion/GEControlModelo.h"

class GEControlBlindado : public GEControlModelo {
public:
    static constexpr int32_t kNumRuedas = 8;
    struct Rueda {
        float giroRueda = 0.0f;
        float alturaRueda = 0.0f;
    };

    int32_t EnlazaNodos(const GEEsqueleto& modelo) override;
    bool IsNodoControlado(uint32_t nodo) const override;
    bool CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre, const GENodoEsqueleto* registroPadre,
                     const GENodoEsqueleto& registro) override;
    bool IsMaterialConDesplazamiento(int32_t) const override { return false; }
    bool TieneDesplazamientos() const override { return false; }

    // The steering angle of a wheel.
    float Direccion(int32_t rueda) const { return (rueda & 2) == 0 ? direccionDelante : direccionDetras; }

    float direccionDelante = 0.0f, direccionDetras = 0.0f;
    Rueda ruedas[kNumRuedas];
    float giroTorreta = 0.0f;
    float aperturaEscotillaTorreta = 0.0f, aperturaEscotillasTraseras = 0.0f;
    float cabeceo = 0.0f, alabeo = 0.0f, alturaCarroceria = 0.0f;
    int32_t carroceria = 0, torreta = 1, escotillaTorreta = 2, escotillaTraseraIzq = 3, escotillaTraseraDer = 4;
    int32_t nodoRueda[kNumRuedas] = {5, 6, 7, 8, 9, 10, 11, 12};

private:
};
