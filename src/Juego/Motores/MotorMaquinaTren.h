// The locomotive's motor. A locomotive does not steer itself: other code places it along its track
// tick after tick (`SituaEnPosicion`). The motor accepts or refuses each placement, keeps the
// velocity the last two placements give, and answers the collision queries by which the locomotive
// pushes aside, or stops at, what stands in its way: only bodies of a lower contact rank count.
#pragma once

#include <cstdint>

#include "Juego/Navegacion/Motor.h"

class FlujoGrabaCarga;

enum SubestadoMaquinaTren : int32_t {
    MAQUINA_TREN_LIBRE = 0,
    MAQUINA_TREN_RECHAZADA = 2,  // the last checked placement was refused
};

// The locomotive motor's own bit of the flag word.
constexpr uint32_t MAQUINA_TREN_EN_MOVIMIENTO = 0x1;

class MotorMaquinaTren : public Motor {
public:
    MotorMaquinaTren();
    ~MotorMaquinaTren() override;

    int32_t Configura(const NodoDatos* nodo, Bicho* dueno) override;
    int32_t Libera() override;
    // Velocity = the new position less the last placement's (x, y). The placement is taken; without
    // the check, or when the floor takes it, the owner is put there and the answer is true;
    // otherwise the locomotive is refused (sub-state 2, state word 3) and stays where it was.
    bool SituaEnPosicion(PoligonoMapa* poligono, const Vector3D* posicion, uint32_t angulo, bool comprueba) override;
    const Punto2D* GetVectorVelocidad() override { return &velocidad; }
    float GetVelocidad() override;
    void Recoloca() override;
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;
    bool ColisionaVolumenes(Desplazamiento* paso, Bicho* otro, const Vector3D* posicionOtro,
                            uint32_t anguloOtro) override;
    bool RespondeAColision(Desplazamiento* paso) override { return ColisionaConBichos(paso); }
    Desplazamiento* GetDesplazamiento() override { return &desplazamiento; }
    bool ColisionaConBicho(Desplazamiento* paso, Bicho* otro) override;
    // The placement's floor exists and is walkable.
    bool IsDestinoValido(Desplazamiento* paso) override;

    int32_t GetSubestado() const { return subestado; }

private:
    friend struct GrabaMotorMaquinaTren;

    void Resetea();

    int32_t subestado = MAQUINA_TREN_LIBRE;
    int32_t reservado = 0;  // saved, never used
    Punto2D velocidad;
    Desplazamiento desplazamiento;
    Desplazamiento desplazamientoAnterior;
};
