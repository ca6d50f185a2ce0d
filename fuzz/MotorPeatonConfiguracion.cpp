// Fuzz target: a pedestrian motor's definition, as a bicho's "MOTOR" node gives it. The bytes are a
// tagged data text whose root is the node. A motor that takes it is placed in the world, asked its
// queries, walked through every state and released; one that refuses it must be left
// unconfigured.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "data/FicheroDatos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 16)) return 0;
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    FicheroDatosTexto fichero;
    if (fichero.LeeTexto(texto.c_str(), nullptr) != 0 || fichero.GetRaiz() == nullptr) return 0;
    Bicho bicho;
    bicho.SetNombre("Fuzz");
    bicho.SetCargado(1);
    MotorPeaton motor;
    if (motor.Configura(fichero.GetRaiz(), &bicho) != 0) {
        if (motor.IsConfigurado()) __builtin_trap();
        return 0;
    }
    motor.Recoloca();
    if (motor.GetTipoTorsion() < TORSION_NINGUNA || motor.GetTipoTorsion() > TORSION_COCODRILO) __builtin_trap();
    if (motor.GetTemporizadorBurbujas() > 75) __builtin_trap();
    for (int32_t e = 0; e < NUM_ESTADOS_PEATON; ++e) {
        motor.SetEstado(e);
        motor.InicioTick();
        motor.FinalizaMovimientoSiPuede();
        if (motor.GetEstadoPeaton() < 0 || motor.GetEstadoPeaton() >= NUM_ESTADOS_PEATON) __builtin_trap();
    }
    motor.Libera();
    return 0;
}
