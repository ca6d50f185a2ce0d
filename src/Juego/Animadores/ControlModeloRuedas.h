// The pose controllers of the wheeled vehicles: the jeep ("WILLIS") and the lorry ("L3000") with
// four wheels, the six-wheeled lorry ("CAMION_JAPO") and the eight-wheeled armoured car with a
// turret and hatches ("SDK"). The vehicle managers lean and raise the body, steer, roll and raise
// the wheels every update; the jeep and the lorries also swing about a pivot point.
#pragma once

#include "EngineGrafico/Animacion/GEControlBlindado.h"
#include "EngineGrafico/Animacion/GEControlCamionJapones.h"
#include "EngineGrafico/Animacion/GEControlWillis.h"
#include "Juego/Animadores/ControlModeloMotor.h"

// Jeep and lorry: one layout and behaviour, their own node names and engine controller. Wheel
// parameters come in the order front right, front left, rear right, rear left.
template <class Motor>
class ControlModeloCuatroRuedas : public ControlModeloMotor<Motor> {
public:
    static constexpr uint32_t kInclinacion = 0x1, kDireccion = 0x2, kGiroRuedas = 0x4, kGiroRuedas4 = 0x8,
                              kAltura = 0x10, kAlturaRueda0 = 0x20, kPivote = 0x200;

    void SetInclinacion(int32_t cabeceo, int32_t alabeo) override;
    void SetAltura(float valor) override;
    void SetPivote(const Vector3D* punto) override;
    void SetGiroPivote(int32_t angulo) override;
    void QuitaPivote() override;
    void SetGiroDireccion(int32_t angulo) override;
    void SetGiroRuedas(int32_t angulo) override;
    void SetGiroRuedas4(const int32_t* angulos) override;
    void SetAlturaRuedas4(const bool* puestas, const float* alturas) override;

    // Body, front left, front right, rear left, rear right.
    const int32_t* GetNodos() const { return nodos; }
    const float* GetAlturaRuedas() const { return alturaRuedas; }

protected:
    // The node names in the order body, front left, front right, rear left, rear right.
    virtual const char* const* NombresNodos() const = 0;

    void ReiniciaParametros() override;
    void EnlazaNodos(const InterfazRepresentacion* representacion) override;
    void CopiaNodos(Motor& motor) const override;
    int32_t GrabaCargaEstado(int32_t direccion, FlujoGrabaCarga* flujo) override;
    void Reaplica(Motor& motor) const override;

    int32_t nodos[5] = {-1, -1, -1, -1, -1};
    float pivote[3] = {0.0f, 0.0f, 0.0f};
    int32_t giroPivote = 0;
    int32_t inclinacion[2] = {0, 0};
    int32_t giroDireccion = 0;
    int32_t giroRuedas = 0;
    int32_t giroRuedas4[4] = {0, 0, 0, 0};
    float altura = 0.0f;
    float alturaRuedas[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

class ControlModeloWillis : public ControlModeloCuatroRuedas<GEControlWillis> {
protected:
    const char* const* NombresNodos() const override;
};

class ControlModeloL3000 : public ControlModeloCuatroRuedas<GEControlCamion> {
protected:
    const char* const* NombresNodos() const override;
};

class ControlModeloCamionJapo : public ControlModeloMotor<GEControlCamionJapones> {
public:
    static constexpr int32_t kNumRuedas = 6;
    static constexpr uint32_t kInclinacion = 0x1, kDireccion = 0x2, kGiroRuedas = 0x4, kAltura = 0x8, kPivote = 0x20;

    void SetInclinacion(int32_t cabeceo, int32_t alabeo) override;
    void SetAltura(float valor) override;
    void SetPivote(const Vector3D* punto) override;
    void SetGiroPivote(int32_t angulo) override;
    void QuitaPivote() override;
    void SetGiroDireccion(int32_t angulo) override;
    void SetGiroRuedas(int32_t angulo) override;
    // Index 0 to 5; another index is ignored.
    void SetAlturaRueda(int32_t indice, float valor) override;

    int32_t GetNodoCuerpo() const { return nodoCuerpo; }
    const int32_t* GetNodosRueda() const { return nodosRueda; }

protected:
    void ReiniciaParametros() override;
    void EnlazaNodos(const InterfazRepresentacion* representacion) override;
    void CopiaNodos(GEControlCamionJapones& motor) const override;
    int32_t GrabaCargaEstado(int32_t direccion, FlujoGrabaCarga* flujo) override;
    void Reaplica(GEControlCamionJapones& motor) const override;

private:
    int32_t nodoCuerpo = -1;
    int32_t nodosRueda[kNumRuedas] = {-1, -1, -1, -1, -1, -1};
    float pivote[3] = {0.0f, 0.0f, 0.0f};
    int32_t giroPivote = 0;
    int32_t inclinacion[2] = {0, 0};
    int32_t giroDireccion = 0;
    int32_t giroRuedas = 0;
    float alturaRuedas[kNumRuedas] = {};
    uint8_t alturaRuedaPuesta[kNumRuedas] = {};
    float altura = 0.0f;
};

class ControlModeloSdk : public ControlModeloMotor<GEControlBlindado> {
public:
    static constexpr int32_t kRuedasPorLado = 4;
    static constexpr uint32_t kInclinacion = 0x1, kAltura = 0x2, kGiroRuedas = 0x4, kDireccion = 0x8,
                              kDireccionTrasera = 0x10, kTorreta = 0x40, kEscotillaTorreta = 0x100,
                              kEscotillasTraseras = 0x200;

    void SetInclinacion(int32_t cabeceo, int32_t alabeo) override;
    void SetAltura(float valor) override;
    void SetGiroDireccion(int32_t angulo) override;
    void SetGiroDireccionTrasera(int32_t angulo) override;
    void SetGiroRuedas(int32_t angulo) override;
    void SetGiroTorreta(float angulo) override;
    void SetAperturaEscotillaTorreta(float apertura) override;
    void SetAperturaEscotillasTraseras(float apertura) override;
    // Index 0 to 3; another index is ignored.
    void SetAlturaRuedaIzq(int32_t indice, float valor) override;
    void SetAlturaRuedaDer(int32_t indice, float valor) override;

    int32_t GetNodoTorreta() const { return nodoTorreta; }
    const int32_t* GetNodosRuedaIzq() const { return nodosRuedaIzq; }

protected:
    void ReiniciaParametros() override;
    void EnlazaNodos(const InterfazRepresentacion* representacion) override;
    void CopiaNodos(GEControlBlindado& motor) const override;
    int32_t GrabaCargaEstado(int32_t direccion, FlujoGrabaCarga* flujo) override;
    void Reaplica(GEControlBlindado& motor) const override;

private:
    int32_t inclinacion[2] = {0, 0};
    int32_t giroDireccion = 0;
    int32_t giroDireccionTrasera = 0;
    int32_t giroRuedas = 0;
    float altura = 0.0f;
    float giroTorreta = 0.0f;
    float aperturaEscotillaTorreta = 0.0f;
    float aperturaEscotillasTraseras = 0.0f;
    float alturaRuedaIzq[kRuedasPorLado] = {};
    float alturaRuedaDer[kRuedasPorLado] = {};
    uint8_t alturaIzqPuesta[kRuedasPorLado] = {};
    uint8_t alturaDerPuesta[kRuedasPorLado] = {};
    int32_t nodoCuerpo = -1;
    int32_t nodoTorreta = -1;
    int32_t nodosRuedaDer[kRuedasPorLado] = {-1, -1, -1, -1};
    int32_t nodosRuedaIzq[kRuedasPorLado] = {-1, -1, -1, -1};
    int32_t nodoEscotillaTorreta = -1, nodoEscotillaTraseraIzq = -1, nodoEscotillaTraseraDer = -1;
    // The body node a second time, kept for the save record.
    int32_t nodoReferencia = -1;
};
