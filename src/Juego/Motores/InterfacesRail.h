// What a rail patrol's follower asks of the vehicle's turret controller (its crew's part), kept by
// the vehicle's driver; without one bound, the turret and firing steps are skipped. The drive
// steps go to the vehicle's route support (SoporteRutaVehiculo).
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;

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

// What the turret controller asks of the vehicle's own turret (its crew's part, built with the
// vehicles): whether the turret is still turning, its angle relative to the vehicle, whether the
// vehicle is firing, and the model part that shows the turret's angle. While none is installed a
// turret never turns (a turning order ends at the next tick), its angle is 0 and nothing fires.
class ServiciosTorretaRail {
public:
    virtual ~ServiciosTorretaRail() = default;
    virtual bool IsTorretaGirando(Bicho* /*vehiculo*/) { return false; }
    virtual uint32_t GetAnguloTorreta(Bicho* /*vehiculo*/) { return 0; }
    virtual bool IsDisparando(Bicho* /*vehiculo*/) { return false; }
    virtual void PasaAnguloModelo(Bicho* /*vehiculo*/, uint32_t /*angulo*/) {}
};
void PonServiciosTorretaRail(ServiciosTorretaRail* servicios);
ServiciosTorretaRail& GetServiciosTorretaRail();
