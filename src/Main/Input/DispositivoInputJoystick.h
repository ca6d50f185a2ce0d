// The joystick as device keys: each button, each hat direction and both ends of four axes and two
// sliders is a key that is pressed and released (codes 0x10000 to 0x1003B).
#pragma once

#include <cstdint>

#include "Main/Input/DispositivoInput.h"

struct EstadoJoystickCrudo;

// The joystick's state in the device's terms.
struct EstadoDispositivo {
    int32_t puntosVista[4] = {};  // direction mask: 1 up, 2 right, 4 down, 8 left
    uint8_t botones[32] = {};
    int32_t ejes[8] = {};  // X, Y, Z, rotations X, Y, Z, sliders 0 and 1, in 0..65535
    int32_t direccionesEjes[6] = {};  // 1 low end, 4 high end
    int32_t direccionesDeslizadores[2] = {};
};

class DispositivoInputJoystick : public DispositivoInput {
public:
    static constexpr int32_t CODIGO_BOTON_0 = 0x10000, CODIGO_POV_0 = 0x10020, CODIGO_EJE_0 = 0x10030,
                             CODIGO_SLIDER_0 = 0x10038, CODIGO_ULTIMO = 0x1003B;
    // The ranges taken when the key-mapping file gives none (or an empty one): the platform's.
    static constexpr int32_t MINIMO_DEFECTO = -32768, CENTRO_DEFECTO = 0, MAXIMO_DEFECTO = 32767;

    using DispositivoInput::DispositivoInput;

    int32_t Inicializa() override;
    bool IsTeclaPulsada(int32_t codigo) const override;
    void Actualiza() override;

    // Reads the ranges from the section RANGOS_JOYSTICK of the default key-mapping file.
    void LeeRangos();
    void SetRangos(int32_t minimo, int32_t centro, int32_t maximo);
    // 0 on success; 1 without a joystick or when it does not answer.
    int32_t LeeEstado(EstadoDispositivo& estado);
    // The device state of a raw reading, with the ranges given.
    static void ConvierteEstado(const EstadoJoystickCrudo& crudo, int32_t minimo, int32_t maximo,
                                EstadoDispositivo& estado);
    // Whether a device key is down in a state; false for codes outside the device's.
    static bool IsCodigoPulsado(const EstadoDispositivo& estado, int32_t codigo);

    const EstadoDispositivo& GetEstadoDispositivo() const { return actual; }
    int32_t GetMinimo() const { return minimo; }
    int32_t GetCentro() const { return centro; }
    int32_t GetMaximo() const { return maximo; }

private:
    EstadoDispositivo actual;
    bool anteriorValido = false;
    int32_t minimo = MINIMO_DEFECTO, centro = CENTRO_DEFECTO, maximo = MAXIMO_DEFECTO;
};
