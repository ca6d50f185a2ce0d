// The pose controllers of the animals. The shark ("TIBURON"), the walrus ("MORSA") and the
// crocodile ("COCODRILO") bend their bodies while they swim or walk: their motors compute a bend
// angle per bone every update and hand them over here. The elephant ("ELEFANTE") and the horse
// ("CABALLO") only bind one node and keep two values; their engine controllers pose nothing.
#pragma once

#include "EngineGrafico/Animacion/GEControlAnimalCola.h"
#include "Juego/Animadores/ControlModeloMotor.h"

class ControlModeloTiburon : public ControlModeloMotor<GEControlTiburon> {
public:
    static constexpr uint32_t kFlexion = 0x1, kFlexiones4 = 0x2, kFlexiones4B = 0x4;

    void SetFlexion(float valor) override;
    // Head, dorsal fin, tail base and tail: about Z, and (the B values) about Y.
    void SetFlexiones4(const float* valores) override;
    void SetFlexiones4B(const float* valores) override;

protected:
    void ReiniciaParametros() override;
    void EnlazaNodos(const InterfazRepresentacion* representacion) override;
    void CopiaNodos(GEControlTiburon& motor) const override;
    int32_t GrabaCargaEstado(int32_t direccion, FlujoGrabaCarga* flujo) override;
    void Reaplica(GEControlTiburon& motor) const override;

private:
    float flexion = 0.0f;
    float flexiones[4] = {};
    float flexionesB[4] = {};
    int32_t nodoCuerpo = -1, nodoCabeza = -1, nodoDorsal = -1, nodoAntecola = -1, nodoCola = -1;
};

// The walrus and the crocodile: a centre bone that turns about Y and six bones (chest, neck and
// four tail bones) that turn about Z. They differ in node names and in the name of their six-value
// operation.
template <class Motor>
class ControlModeloAnimalCola : public ControlModeloMotor<Motor> {
public:
    static constexpr uint32_t kFlexion = 0x1, kFlexiones6 = 0x2;

    void SetFlexion(float valor) override;

    // Chest, neck, centre, tail 1 to 4, as saved.
    const int32_t* GetNodos() const { return nodos; }

protected:
    // The names of the chest, neck, centre and four tail nodes.
    virtual const char* const* NombresNodos() const = 0;
    void AplicaFlexiones6(const float* valores);

    void ReiniciaParametros() override;
    void EnlazaNodos(const InterfazRepresentacion* representacion) override;
    void CopiaNodos(Motor& motor) const override;
    int32_t GrabaCargaEstado(int32_t direccion, FlujoGrabaCarga* flujo) override;
    void Reaplica(Motor& motor) const override;

private:
    float flexion = 0.0f;
    float flexiones[6] = {};
    int32_t nodos[7] = {-1, -1, -1, -1, -1, -1, -1};
};

class ControlModeloMorsa : public ControlModeloAnimalCola<GEControlAnimalCola> {
public:
    void SetFlexiones6(const float* valores) override { AplicaFlexiones6(valores); }

protected:
    const char* const* NombresNodos() const override;
};

class ControlModeloCocodrilo : public ControlModeloAnimalCola<GEControlAnimalBip> {
public:
    void SetFlexiones6B(const float* valores) override { AplicaFlexiones6(valores); }

protected:
    const char* const* NombresNodos() const override;
};

// Binds the node "666" and keeps two values; nothing in the model follows them.
template <class Motor>
class ControlModeloNodoFijo : public ControlModeloMotor<Motor> {
public:
    static constexpr uint32_t kValores = 0x1;

    void SetValores(int32_t a, int32_t b);

    int32_t GetNodo() const { return nodo; }
    const int32_t* GetValores() const { return valores; }

protected:
    void ReiniciaParametros() override;
    void EnlazaNodos(const InterfazRepresentacion* representacion) override;
    // The engine controller poses nothing and takes no node.
    void CopiaNodos(Motor&) const override {}
    int32_t GrabaCargaEstado(int32_t direccion, FlujoGrabaCarga* flujo) override;
    void Reaplica(Motor&) const override {}

private:
    int32_t nodo = -1;
    int32_t valores[2] = {0, 0};
};

class ControlModeloElefante : public ControlModeloNodoFijo<GEControlElefante> {};
class ControlModeloCaballo : public ControlModeloNodoFijo<GEControlCaballo> {};
