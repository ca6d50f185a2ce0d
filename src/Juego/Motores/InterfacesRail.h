// What a rail patrol's follower asks of the two parts that carry out its steps, both kept by the
// vehicle's driver: the vehicle route support, which drives the vehicle to a parameter of a
// manoeuvre-graph edge, and the turret controller of the vehicle (its crew's part). Without one
// bound, the steps that need it are skipped.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

struct AristaManiobras;

// The vehicle route support's states the follower reads.
constexpr int32_t SOPORTE_RAIL_LLEGADO = 2;
constexpr int32_t SOPORTE_RAIL_BLOQUEADO = 4;

class SoporteRutaRail {
public:
    virtual ~SoporteRutaRail() = default;
    // Starts the drive to parameter `lambda` of the edge at that speed; bit 0 of `flags` allows
    // reversing. 0 when the drive starts, 1 when it cannot (the step is then over).
    virtual int32_t PideRutaAArista(AristaManiobras* arista, float lambda, float velocidad, uint32_t flags) = 0;
    virtual int32_t GetEstadoSoporte() const = 0;
    // Stops the drive under way.
    virtual void ParaSoporte() = 0;
};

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
