// The console interface: four known pads mapped to eleven console keys (device key codes 0 to
// 10) and an analog pair. Any other joystick leaves the pad at rest. While the input receiver
// plays a recording back, the pad is the recording's (its "PADS" lines) and the hardware is not
// read.
#pragma once

#include <cstdint>

#include "Main/Input/DispositivoInput.h"

struct EstadoJoystickCrudo;

class DispositivoInputConsola : public DispositivoInput {
public:
    using DispositivoInput::DispositivoInput;

    int32_t Inicializa() override;
    const EstadoJoystick* GetEstado() const override { return &actual; }
    void Actualiza() override;

    // The pad state of a raw reading for a joystick kind (rows of `Joystick::TablaJoysticks`).
    // `ultimoX` and `ultimoY` receive the analog pair too.
    static void MapeaPad(int32_t tipo, const EstadoJoystickCrudo& crudo, EstadoJoystick& estado, int32_t& ultimoX,
                         int32_t& ultimoY);
    // -127..128 around the centre, the two halves scaled apart.
    static int32_t CalibraEje(int32_t minimo, int32_t centro, int32_t maximo, int32_t valor);

    // The pad of a recording line: key bits (bit n = key n, bits above key 10 ignored) and the two
    // axes, brought into -127..128.
    static EstadoJoystick EstadoDeBits(uint32_t bits, int32_t x, int32_t y);
    static uint32_t BitsTeclas(const EstadoJoystick& estado);
    // A playback's pad replaces the current one; the keys that went down and up against it, as key
    // bits, for the player to deliver as device-key events.
    void Reproduce(const EstadoJoystick& grabado, uint32_t& pulsadas, uint32_t& soltadas);

    int32_t GetUltimoX() const { return ultimoX; }
    int32_t GetUltimoY() const { return ultimoY; }

private:
    EstadoJoystick actual;
    int32_t ultimoX = 0, ultimoY = 0;
    bool anteriorValido = false;
};
