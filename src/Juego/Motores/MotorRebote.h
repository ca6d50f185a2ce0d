// The motor of a thrown or falling object: it flies under gravity, bounces off the floor and off
// walls, loses speed at every bounce and comes to rest. Code that drops something (a street lamp's
// falling lantern) binds it to a new bicho with `Inicia` and gives it its first velocity; it can
// also be made by name, and is then configured as a plain motor. Its state word is its whole state:
// flying, at rest, or stopped at the border of the map.
#pragma once

#include <cstdint>

#include "Juego/Navegacion/Motor.h"

class FlujoGrabaCarga;

// Units per tick per tick taken off the vertical speed.
constexpr float REBOTE_GRAVEDAD = 3.0f;
// What a bounce keeps: off the floor, of the horizontal speed and (reversed) of the vertical one;
// off a wall, of the horizontal speed.
constexpr float REBOTE_SUELO_HORIZONTAL = 0.8f;
constexpr float REBOTE_SUELO_VERTICAL = -0.65f;
constexpr float REBOTE_PARED = 0.7f;
// How far the end of a step below the floor is lifted back, as a part of its depth.
constexpr float REBOTE_ALZA_SUELO = 1.3f;
// A floor bounce that leaves no more horizontal speed than this puts the object at rest.
constexpr float REBOTE_VELOCIDAD_REPOSO = 1.2f;

class MotorRebote : public Motor {
public:
    MotorRebote();
    ~MotorRebote() override;

    // Binds the motor to the bicho and sets it flying; 1 (released) when it cannot be bound.
    int32_t Inicia(Bicho* dueno);
    void SetVelocidadInicial(const Vector3D& valor) { velocidad = valor; }
    const Vector3D& GetVelocidad3D() const { return velocidad; }

    int32_t Libera() override;
    // The flight step, only while flying.
    int32_t InicioTick() override;
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;

private:
    Vector3D velocidad;  // units per tick, z up
};
