// Fuzz target: the pedestrian motor's save block as a saved game gives it. A block that loads
// must save again and load back into the same bytes; one that fails must leave the motor
// unconfigured, with empty point lists.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "data/GrabaCarga.h"

namespace {

int32_t Carga(MotorPeaton& motor, const uint8_t* datos, uint32_t tamano, bool* todo = nullptr)
{
    return CargaDeBytes([&](int32_t d, FlujoGrabaCarga* f) { return motor.Serializa(d, f); }, datos, tamano, todo);
}

std::vector<uint8_t> Graba(MotorPeaton& motor)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return motor.Serializa(direccion, flujo); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    MotorPeaton motor;
    if (Carga(motor, datos, static_cast<uint32_t>(tamano)) != 0) {
        if (motor.IsConfigurado() || motor.GetPuntosRuta().GetCuenta() != 0 || motor.GetPuntos().GetCuenta() != 0)
            __builtin_trap();
        return 0;
    }
    const std::vector<uint8_t> primera = Graba(motor);
    MotorPeaton copia;
    bool todo = false;
    if (Carga(copia, primera.data(), static_cast<uint32_t>(primera.size()), &todo) != 0 || !todo) __builtin_trap();
    if (Graba(copia) != primera) __builtin_trap();
    return 0;
}
