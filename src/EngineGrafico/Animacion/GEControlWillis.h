// The pose controller of four-wheeled vehicles: the jeep ("WILLIS") and the lorry ("L3000").
// The body pitches, rolls and rides on its suspension; the wheels spin and ride, the front two
// (2 and 3) also steer; and with a pivot the whole vehicle swings about a point of the ground.
// The rotations it sets are absolute (model-space).
#pragma once

#include "EngineGrafico/Animacion/GEControlModelo.h"

class GEControlWillis : public GEControlModelo {
public:
    struct Rueda {
        float giroRueda = 0.0f;  // spin about the axle
        float alturaRueda = 0.0f;
    };

    int32_t EnlazaNodos(const GEEsqueleto& modelo) override;
    bool IsNodoControlado(uint32_t nodo) const override;
    bool CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre, const GENodoEsqueleto* registroPadre,
                     const GENodoEsqueleto& registro) override;
    bool IsMaterialConDesplazamiento(int32_t) const override { return false; }
    bool TieneDesplazamientos() const override { return false; }

    float direccion = 0.0f;  // steering angle of the front wheels
    Rueda ruedas[4];
    uint8_t conPivote = 0;
    float pivote[3] = {0.0f, 0.0f, 0.0f};  // z is not used
    float anguloPivote = 0.0f;
    float cabeceo = 0.0f, alabeo = 0.0f, alturaCarroceria = 0.0f;
    int32_t nodoCarroceria = 0;
    int32_t nodoRueda[4] = {1, 2, 3, 4};

    // With the pivot on and an angle t: the node's rest position turned about the pivot point by
    // -t becomes its translation (x, y), and q turns on by qZ(t); q itself otherwise.
    static GECuaternion Pivota(bool conPivote, const float pivote[3], float t, const GENodoEsqueleto& registro,
                               GENodoPose& pose, const GECuaternion& q);

private:
    // The wheel slot of a node; -1 for none.
};

// The lorry: the same fields and behaviour under its own keyword.
class GEControlCamion : public GEControlWillis {
public:
    int32_t EnlazaNodos(const GEEsqueleto& modelo) override;
};
