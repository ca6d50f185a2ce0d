// A zone of fixed size: a circle of 20 pixels whose outline is four points around the centre.
#pragma once

#include <cstdint>

#include "Juego/Mapa/FormaVolumen.h"

class Poliedro : public FormaVolumen {
public:
    // Ignores the node: angle 0, radius 20.
    int32_t Lee(const NodoDatos* nodo) override;
    int32_t GetTipo() const override { return FORMA_POLIEDRO; }
    void SetAngulo(int32_t nuevo) override { angulo = nuevo; }
    void GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno) override;

    int32_t angulo = 0;  // stored; nothing reads it
};
