// The follower of a facade route: it hands the climber's motor the route one order at a time (a
// change onto the next facade at each step's crossing point, then a move to the route's end point),
// issuing the next order at once whenever the motor reports it arrived. Its state follows the
// motor's: 0 idle, 1 moving, 2 arrived, 3 blocked.
#pragma once

#include <cstdint>

class Bicho;
class FlujoGrabaCarga;
class Motor;
struct RutaFachada;

class SeguidorFachada {
public:
    enum : int32_t { PARADO = 0, MOVIENDO = 1, LLEGADO = 2, BLOQUEADO = 3 };

    // Bound to the climber (whose motor it drives); 0, or 1 without one.
    int32_t SetBicho(Bicho* nuevo);
    void SetRuta(RutaFachada* nueva) { ruta = nueva; }
    void SetVelocidad(float nueva) { velocidad = nueva; }
    // From the route's first step: 0; 1 without a motor or a route, or while the motor is busy
    // with something it must not be taken from (its flag 0x2).
    int32_t Inicia();
    // One tick: the next orders while the motor reports arrived; following ends on arrival at
    // the end point or when the motor is blocked.
    void Actualiza();
    // When following: the motor stops; idle.
    void Detiene();

    // The save block, one routine both ways: configured flag; when set, the state, the following
    // flag, whether a route is set, the climber (a reference by name), the speed, the next step
    // and whether the end point was given. On load the route set is `ruta` (the owner's, read
    // before); a state out of range, a next step beyond the route or a route missing fails (1),
    // the follower left idle.
    int32_t Graba(int32_t direccion, FlujoGrabaCarga* flujo, RutaFachada* rutaCargada);

    int32_t GetEstado() const { return estado; }
    void SetEstado(int32_t nuevo) { estado = nuevo; }
    bool IsSiguiendo() const { return siguiendo != 0; }
    Bicho* GetBicho() const { return bicho; }
    int32_t GetSiguientePaso() const { return siguientePaso; }
    float GetVelocidad() const { return velocidad; }

private:
    // The next order: a change of facade for the next step, else the end point. False when the
    // end point was already given.
    bool DaOrden(Motor& motor);
    Motor* GetMotor() const;

    uint8_t configurado = 0;
    int32_t estado = PARADO;
    uint8_t siguiendo = 0;
    Bicho* bicho = nullptr;
    RutaFachada* ruta = nullptr;
    int32_t siguientePaso = 0;
    float velocidad = 1.0f;
    uint8_t finDado = 0;
};
