// Fuzz target: the animal and shark motors' save blocks as a saved game gives them. The first
// byte picks the motor (even: the animal, odd: the shark). No world is mounted, so references by
// name load as none. A block that loads must save again and load back into the same bytes and
// take ticks and orders; one that fails must leave the motor unconfigured.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Motores/MotorAnimal.h"
#include "Juego/Motores/MotorTiburon.h"
#include "data/GrabaCarga.h"

namespace {

template <class M>
int32_t Carga(M& m, const uint8_t* datos, uint32_t tamano, bool* todo = nullptr)
{
    return CargaDeBytes([&](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); }, datos, tamano, todo);
}

template <class M>
std::vector<uint8_t> Graba(M& m)
{
    return GrabaOTrampa([&](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); });
}

template <class M>
void IdaYVuelta(const uint8_t* datos, uint32_t tamano)
{
    M motor;
    if (Carga(motor, datos, tamano) != 0) {
        if (motor.IsConfigurado()) __builtin_trap();
        return;
    }
    const std::vector<uint8_t> primera = Graba(motor);
    M copia;
    bool todo = false;
    if (Carga(copia, primera.data(), static_cast<uint32_t>(primera.size()), &todo) != 0 || !todo) __builtin_trap();
    if (Graba(copia) != primera) __builtin_trap();
    // A loaded motor whose owner is unknown takes ticks and orders.
    PosMundo p;
    p.x = 10.0f;
    copia.InicioTick();
    copia.GiraHacia(0x40000000u);
    copia.InicioTick();
    copia.IrAPosicion3D(&p, 3.0f, 0);
    copia.IrAPunto(&p);
    copia.Inmoviliza();
    copia.InicioTick();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 1 || tamano > (1u << 20)) return 0;
    const uint32_t n = static_cast<uint32_t>(tamano - 1);
    if (datos[0] % 2 == 0)
        IdaYVuelta<MotorAnimal>(datos + 1, n);
    else
        IdaYVuelta<MotorTiburon>(datos + 1, n);
    return 0;
}
