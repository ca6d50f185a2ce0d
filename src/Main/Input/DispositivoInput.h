// The input device the main loop polls once per frame: one exists, of one of two kinds chosen at
// start-up by the global parameter INTERFAZ_CONSOLAS. `DispositivoInputJoystick` turns joystick
// buttons, hats, axes and sliders into device keys; `DispositivoInputConsola` maps four known
// pads to eleven console keys and an analog pair. Presses and releases go to the input receiver.
#pragma once

#include <cstdint>

class GELienzo;
class Joystick;
class ReceptorEntrada;

// The console pad as the interface and the menus read it.
struct EstadoJoystick {
    static constexpr int32_t NUM_TECLAS = 11;
    uint8_t teclas[NUM_TECLAS] = {};  // 1 while down
    int32_t analogicoX = 0, analogicoY = 0;  // -127..128, 0 at rest

    void Inicializa() { *this = EstadoJoystick{}; }
};

class DispositivoInput {
public:
    DispositivoInput(Joystick* joystick, ReceptorEntrada* receptor) : joystick(joystick), receptor(receptor) {}
    virtual ~DispositivoInput() = default;

    virtual int32_t Inicializa() = 0;
    virtual void PintaTrazas(GELienzo&) {}
    virtual const EstadoJoystick* GetEstado() const { return nullptr; }
    virtual int32_t GetValor() const { return 0; }
    virtual bool IsTeclaPulsada(int32_t) const { return false; }
    virtual void Actualiza() = 0;

    bool IsPreparado() const { return preparado; }

protected:
    void Pulsa(int32_t codigo);
    void Suelta(int32_t codigo);

    Joystick* joystick;
    ReceptorEntrada* receptor;
    bool preparado = false;
};

// The one device, created at start-up after the joystick and the pointer.
extern DispositivoInput* g_DispositivoInput;
