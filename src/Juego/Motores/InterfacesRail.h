// What a rail patrol's follower asks of the vehicle's turret controller (its crew's part), kept by
// the vehicle's driver; without one bound, the turret and firing steps are skipped. The drive
// steps go to the vehicle's route support (SoporteRutaVehiculo).
#pragma once

#include <cstdint>

#include "base/Vectores.h"

// The turret's result word: 3 turning, 1 done (2 also ends a wait).
constexpr int32_t TORRETA_GIRANDO = 3;
constexpr int32_t TORRETA_HECHO = 1;

class TorretaRail {
public:
    virtual ~TorretaRail() = default;
    // Turning orders: to an angle relative to the vehicle, to a world heading, towards a point;
    // `sincroniza` passes the turret's angle to the vehicle's model while it turns.
    virtual void ApuntaAnguloLocal(uint32_t angulo, bool sincroniza) = 0;
    virtual void ApuntaAnguloMundo(uint32_t angulo, bool sincroniza) = 0;
    virtual void AnguloHaciaPunto(const Vector3D& punto, bool sincroniza) = 0;
    // Stops a turn under way.
    virtual void Cancela() = 0;
    virtual int32_t GetResultado() const = 0;
    // Whether the vehicle is still firing (its firing byte).
    virtual bool IsDisparando() const = 0;
};
