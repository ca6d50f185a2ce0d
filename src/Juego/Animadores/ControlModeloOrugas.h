// The pose controllers of the tracked vehicles: the tanks "PANZER3", "TIGER" and "T18", the tank
// whose gun has no base node ("TANKE97") and the amphibious vehicle without turret ("ANFIBIO").
// The tank manager tilts and raises the hull, runs the two tracks, raises each road wheel, turns
// the turret, lifts the gun and recoils the barrel; the hatch animations open the hatches; the
// model instance gives the two track materials after initialising.
//
// The five kinds share one behaviour and differ in which operations they have (with which set
// bit), how many road wheels a side they have and which nodes they bind, in which order: a
// `DescripcionOruga` says so.
#pragma once

#include "EngineGrafico/Animacion/GEControlTanque.h"
#include "EngineGrafico/Animacion/GEControlTanqueVariantes.h"
#include "Juego/Animadores/ControlModeloMotor.h"

// What a node of a tracked vehicle does in the engine controller.
enum class RolNodoOruga : uint8_t {
    Carroceria,
    Torreta,
    CanonBase,
    CanonTubo,
    RuedasDer,  // the right road wheels, one node per wheel
    RuedasIzq,
    TractoraIzq1,
    TractoraDer1,
    TractoraIzq2,
    TractoraDer2,
    TrampillaIzq,
    TrampillaDer,
    Trampilla,  // the single hatch
    Dummy,
};

struct NodoOruga {
    RolNodoOruga rol;
    const char* nombre;  // for the wheel rows, the stem of "%s%02d"
};

struct DescripcionOruga {
    // The set bit of each optional operation; 0 when the kind does not have it.
    uint32_t bitElevacion, bitTorreta, bitRetroceso, bitEscotillas, bitDummy;
    int32_t ruedasPorLado;
    const NodoOruga* nodos;  // in the order stored and saved
    int32_t numNodos;  // rows of `nodos` (a wheel row counts once)
};

template <class Motor>
class ControlModeloOruga : public ControlModeloMotor<Motor> {
public:
    static constexpr int32_t kMaxRuedas = 6;
    static constexpr int32_t kMaxNodos = 23;
    static constexpr uint32_t kInclinacion = 0x1, kAltura = 0x2, kOrugaIzq = 0x4, kOrugaDer = 0x8;

    explicit ControlModeloOruga(const DescripcionOruga& descripcion) : d(descripcion) {}

    void SetInclinacion(int32_t cabeceo, int32_t alabeo) override;
    void SetAltura(float valor) override;
    void SetAvanceOrugaIzq(float valor) override;
    void SetAvanceOrugaDer(float valor) override;
    void SetElevacionCanon(float valor) override;
    void SetGiroTorreta(float valor) override;
    void SetRetrocesoCanon(float valor) override;
    void SetAperturaEscotillas(float valor) override;
    void SetGiroDummy(float a, float b, float c) override;
    // Index from 0 within one side; an index beyond the side's wheels is ignored.
    void SetAlturaRuedaIzq(int32_t indice, float valor) override;
    void SetAlturaRuedaDer(int32_t indice, float valor) override;
    void SetMaterialOrugaIzq(int32_t material) override;
    void SetMaterialOrugaDer(int32_t material) override;

    // The node indices in the kind's order and how many there are.
    const int32_t* GetNodos() const { return nodos; }
    int32_t GetNumNodos() const;
    const float* GetGiroDummy() const { return giroDummy; }

protected:
    void ReiniciaParametros() override;
    void EnlazaNodos(const InterfazRepresentacion* representacion) override;
    void CopiaNodos(Motor& motor) const override;
    int32_t GrabaCargaEstado(int32_t direccion, FlujoGrabaCarga* flujo) override;
    void Reaplica(Motor& motor) const override;

private:
    // Calls f(slot, rol, wheel index, name) for every node in order.
    template <class F>
    void RecorreNodos(F&& f) const;
    // Sets the bit and answers whether the kind has the operation.
    bool Marca(uint32_t bit);

    const DescripcionOruga& d;
    int32_t inclinacion[2] = {0, 0};
    float altura = 0.0f;
    float avanceOrugaIzq = 0.0f, avanceOrugaDer = 0.0f;
    float elevacionCanon = 0.0f, giroTorreta = 0.0f, retrocesoCanon = 0.0f, aperturaEscotillas = 0.0f;
    float alturaRuedaIzq[kMaxRuedas] = {};
    float alturaRuedaDer[kMaxRuedas] = {};
    uint8_t alturaIzqPuesta[kMaxRuedas] = {};
    uint8_t alturaDerPuesta[kMaxRuedas] = {};
    float giroDummy[3] = {0.0f, 0.0f, 0.0f};
    int32_t nodos[kMaxNodos] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // Not saved: the model instance gives them again after every load.
    int32_t materialOrugaIzq = -1, materialOrugaDer = -1;
};

class ControlModeloPanzer3 : public ControlModeloOruga<GEControlTanque> {
public:
    ControlModeloPanzer3();
};

class ControlModeloTiger : public ControlModeloOruga<GEControlTanqueB> {
public:
    ControlModeloTiger();
};

class ControlModeloTanke97 : public ControlModeloOruga<GEControlTanqueTubo> {
public:
    ControlModeloTanke97();
};

class ControlModeloT18 : public ControlModeloOruga<GEControlTanqueC> {
public:
    ControlModeloT18();
};

class ControlModeloAnfibio : public ControlModeloOruga<GEControlOruga> {
public:
    ControlModeloAnfibio();
};
