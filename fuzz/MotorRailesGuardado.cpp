// Fuzz target: the rail motor's save block as a saved game gives it. No world is mounted, so a
// block that names an edge fails; one that loads must save again and load back into the same
// bytes, and one that fails must leave the motor unconfigured.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Motores/MotorRailes.h"
#include "data/GrabaCarga.h"

namespace {

int32_t Carga(MotorRailes& m, const uint8_t* datos, uint32_t tamano, bool* todo = nullptr)
{
    return CargaDeBytes([&](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); }, datos, tamano, todo);
}

std::vector<uint8_t> Graba(MotorRailes& m)
{
    return GrabaOTrampa([&](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    MotorRailes motor;
    if (Carga(motor, datos, static_cast<uint32_t>(tamano)) != 0) {
        if (motor.IsConfigurado() || motor.GetPosicionRail().arista != nullptr) __builtin_trap();
        return 0;
    }
    const std::vector<uint8_t> primera = Graba(motor);
    MotorRailes copia;
    bool todo = false;
    if (Carga(copia, primera.data(), static_cast<uint32_t>(primera.size()), &todo) != 0 || !todo) __builtin_trap();
    if (Graba(copia) != primera) __builtin_trap();
    // A loaded motor takes ticks and orders without a world.
    copia.InicioTick();
    copia.IrAParametroArista(0.5f, 3);
    copia.Inmoviliza();
    copia.InicioTick();
    return 0;
}
