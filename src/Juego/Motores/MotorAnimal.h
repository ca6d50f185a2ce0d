// The motor of the animals that move like a vehicle rather than like a person (dogs, horses,
// crocodiles): they walk along their own heading, turn at a limited rate while they walk, turn on
// the spot, back up to points behind them, can be ridden by hand and shoved, and, when amphibious,
// walk into water and swim. A change between land and water is followed by a short spell in which
// another change is refused and a ridden animal keeps its direction.
#pragma once

#include <cstdint>

#include "Juego/Motores/MotorVehiculo.h"

enum EstadoAnimal : int32_t {
    ANIMAL_PARADO = 0,
    ANIMAL_INMOVIL = 1,
    ANIMAL_EMPUJADO = 2,
    ANIMAL_INERCIA = 3,  // the pushes ended: it moves on while faster than 0.01
    ANIMAL_HACIA_PUNTO = 4,  // driving to the target, turning towards it
    ANIMAL_RECTO = 5,
    ANIMAL_MANUAL = 6,
    ANIMAL_GIRA_A_RUMBO = 7,  // turning on the spot
    ANIMAL_LLEGADO = 8,
    ANIMAL_PAUSA = 9,
    ANIMAL_BLOQUEADO = 10,
};

// Ticks after a change between land and water during which another change is refused.
constexpr int32_t TICKS_CAMBIO_MEDIO = 17;

// The codes the animator gets when the animal leaves or enters the water, walking forwards or
// backwards.
constexpr int32_t ANIM_SALE_AGUA = 1;
constexpr int32_t ANIM_SALE_AGUA_ATRAS = 7;
constexpr int32_t ANIM_ENTRA_AGUA = 8;
constexpr int32_t ANIM_ENTRA_AGUA_ATRAS = 11;

class MotorAnimal : public MotorVehiculo {
public:
    MotorAnimal();
    ~MotorAnimal() override;

    int32_t Configura(const NodoDatos* nodo, Bicho* dueno) override;
    int32_t InicioTick() override;
    void SetVelocidad(float valor) override;
    int32_t IrAPunto(const PosMundo* destino) override;
    // The speed (clamped to the maximum), then the drive to the point. The pedestrian go-to
    // requests of a route follower are not this motor's: they are refused and change nothing.
    int32_t IrAConVelocidad(const PosMundo* destino, float velocidad) override;
    bool Conduce(uint32_t ritmoGiro, float adelante, float rapida, float cuarta, float atras) override;
    float GetVelocidad() override;
    bool IsMoviendose() override;
    bool PruebaDesplazamiento(Desplazamiento* paso) override;
    void AplicaImpacto(PoligonoMapa*) override {}
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;
    void ControlAdelante() override;
    void ControlAtras() override;
    void ControlGiraIzquierda() override;
    void ControlGiraDerecha() override;
    void ControlAccion2() override { teclaAccion2 = 1; }
    void CalculaPaso(Desplazamiento* paso) override;

    bool IsAnfibio() const { return anfibio != 0; }
    int32_t GetCuentaMedio() const { return cuentaMedio; }
    bool IsSentidoFijado() const { return sentidoFijado != 0; }
    bool IsAcercandose() const { return acercandose != 0; }
    float GetMejorDistancia() const { return mejorDistancia; }
    float GetManiobrabilidad() const { return maniobrabilidad; }
    uint32_t GetVelocidadAngularMaxima() const { return velocidadAngularMax; }
    uint32_t GetAceleracionAngular() const { return aceleracionAngular; }
    float GetVelocidadAtras() const { return velocidadAtras; }

    // Walkable land (earth, snow, shore) without the crouch-only and the vehicle-barring flags;
    // the amphibious filter also takes water.
    static bool FiltroTierra(const PoligonoMapa* poligono, const void* datos);
    static bool FiltroAnfibio(const PoligonoMapa* poligono, const void* datos);

private:
    void Resetea();
    void EntraEstado(int32_t nuevo) override;
    void PasoAceptado() override;
    void PasoRechazado() override;
    float LimiteVolumen() const override { return 10.0f; }
    float InerciaNormal() const override { return 0.3f; }
    float InerciaEmpujado() const override { return 0.95f; }
    // The owner's physical state for the destination's terrain: false when the step must be
    // refused (a change of medium too soon after the last, or a state that is neither walking
    // nor swimming).
    bool CambiaMedio();
    // The step's end: pushes, momentum and the walk over the floor with the two height limits.
    // `alObjetivo`: a blocked walk still ends at its stop point when that reached the target;
    // `empujado`: the momentum blend of a pushed step.
    void Camina(Desplazamiento* paso, float subida, float bajada, bool alObjetivo, bool empujado = false);
    void PasoManual(Desplazamiento* paso);
    void PasoGiro(Desplazamiento* paso);
    // The heading the animal turns its front (or, backing up, its rear) to.
    uint32_t Encaramiento(uint32_t rumbo) const;
    void AnimaCambioMedio(bool aguaAntes, const Vector3D& antes);
    bool IsCargaValida() const;

    uint8_t anfibio = 0;
    int32_t cuentaMedio = 0;
    uint8_t sentidoFijado = 0;  // 1: it was not backing when the medium last changed
    uint8_t teclaAccion2 = 0;
    uint8_t acercandose = 0;
    uint8_t cuartaSeleccionada = 0;
    uint8_t saltaEscenario = 0;  // a refused step is not tried again against the scenery
    float mejorDistancia = 0.0f;
    float maniobrabilidad = 0.5f;
    float velocidadAtras = 0.0f;
    float velocidadCuarta = 0.0f;
};
