// The follower of a manoeuvre route for a vehicle: it hands the vehicle's motor the route one
// node at a time (change onto the next edge at each node after the first), then the parameter on
// the last edge where the drive ends, issuing the next order at once whenever the motor reports
// it arrived. Its state: 0 idle, 1 driving, 2 arrived, 3 paused, 4 blocked.
#pragma once

#include <cstdint>

class Bicho;
class FlujoGrabaCarga;
class Motor;
class PeticionRuta;

class SeguidorManiobras {
public:
    enum : int32_t { PARADO = 0, CONDUCIENDO = 1, LLEGADO = 2, PAUSADO = 3, BLOQUEADO = 4 };

    // Bound to the vehicle (whose motor it drives); 0, or 1 without a vehicle or a motor.
    int32_t SetVehiculo(Bicho* vehiculo);
    // Forgets a vehicle that went away: no order reaches its motor any more.
    void QuitaVehiculo() { vehiculo = nullptr; }
    void SetPeticion(PeticionRuta* nueva) { peticion = nueva; }
    void SetVelocidad(float nueva) { velocidad = nueva; }
    // Starts the drive from the route's second node; 0, or 1 without a motor or a route.
    int32_t Inicia();
    // One tick: the next orders while the motor reports arrived; blocked when it reports blocked.
    void Actualiza();
    // The motor stops; idle.
    void Para();
    void Pausa();
    void Reanuda();

    // The follower's save block, one routine both ways: a flag set while it is bound to a vehicle;
    // when set, the vehicle (a reference by name), the state, the step and the speed. The route is
    // not part of it: its owner hands it back after the load. On load the vehicle is taken even
    // before its motor is read; a state out of range fails (1), leaving the follower idle and
    // unbound.
    int32_t GrabaEstado(int32_t direccion, FlujoGrabaCarga* flujo);

    Bicho* GetVehiculo() const { return vehiculo; }
    int32_t GetEstado() const { return estado; }
    int32_t GetPaso() const { return paso; }

private:
    // The order of step `paso`: a change of edge at each inner node, then the final parameter.
    // False when there is none left.
    bool DaOrden();
    Motor* GetMotor() const;

    Bicho* vehiculo = nullptr;
    PeticionRuta* peticion = nullptr;
    float velocidad = 1.0f;
    int32_t estado = PARADO;
    int32_t paso = 0;
};
