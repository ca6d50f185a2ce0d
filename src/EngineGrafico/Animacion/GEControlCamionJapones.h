// The Japanese lorry's pose controller ("CAMION_JAPO"): as the jeep, with six wheels that share
// one spin and steering on wheels 0 and 3. Rotations are absolute (model-space).
#pragma once

#include "EngineGrafico/Animacion/GEControlModelo.h"

class GEControlCamionJapones : public GEControlModelo {
public:
    static constexpr int32_t kNumRuedas = 6;

    int32_t EnlazaNodos(const GEEsqueleto& modelo) override;
    bool IsNodoControlado(uint32_t nodo) const override;
    bool CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre, const GENodoEsqueleto* registroPadre,
                     const GENodoEsqueleto& registro) override;
    bool IsMaterialConDesplazamiento(int32_t) const override { return false; }
    bool TieneDesplazamientos() const override { return false; }

    float giro = 0.0f;  // spin of every wheel
    float direccion = 0.0f;
    float alturaRueda[kNumRuedas] = {};
    uint8_t conPivote = 0;
    float pivote[3] = {0.0f, 0.0f, 0.0f};
    float anguloPivote = 0.0f;
    float cabeceo = 0.0f, alabeo = 0.0f, alturaCarroceria = 0.0f;
    int32_t nodoCarroceria = 0;
    int32_t nodoRueda[kNumRuedas] = {1, 2, 3, 4, 5, 6};

    static bool IsRuedaDirectriz(int32_t i) { return i == 0 || i == 3; }

private:
};
