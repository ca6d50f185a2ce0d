// Fuzz target: the save blocks of the mine, bounce, locomotive and balloon motors, as a saved game
// gives them. The first byte picks the motor: 0 the mine, 1 the bounce, 2 the locomotive, 3 the
// balloon. No world is mounted, so a block that names a polygon fails. A block that loads must save
// again and load back into the same bytes, and take ticks and orders without a world; one that
// fails must leave the motor unconfigured.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Motores/MotorGlobo.h"
#include "Juego/Motores/MotorMaquinaTren.h"
#include "Juego/Motores/MotorMina.h"
#include "Juego/Motores/MotorRebote.h"
#include "data/GrabaCarga.h"

namespace {

template <class T>
int32_t Carga(T& m, const uint8_t* datos, uint32_t tamano, bool* todo = nullptr)
{
    return CargaDeBytes([&](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); }, datos, tamano, todo);
}

template <class T>
std::vector<uint8_t> Graba(T& m)
{
    return GrabaOTrampa([&](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); });
}

template <class T, class Ordenes>
void IdaYVuelta(const uint8_t* datos, uint32_t tamano, Ordenes ordenes)
{
    T motor;
    if (Carga(motor, datos, tamano) != 0) {
        if (motor.IsConfigurado() || motor.GetAvisoAtropello() != nullptr) __builtin_trap();
        return;
    }
    const std::vector<uint8_t> primera = Graba(motor);
    T copia;
    bool todo = false;
    if (Carga(copia, primera.data(), static_cast<uint32_t>(primera.size()), &todo) != 0 || !todo) __builtin_trap();
    if (Graba(copia) != primera) __builtin_trap();
    copia.InicioTick();
    ordenes(copia);
    copia.InicioTick();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 1 || tamano > (1u << 20)) return 0;
    const uint8_t* resto = datos + 1;
    const uint32_t n = static_cast<uint32_t>(tamano - 1);
    switch (datos[0] % 4) {
    case 0:
        IdaYVuelta<MotorMina>(resto, n, [](MotorMina& m) {
            PosMundo p;
            p.x = 30.0f;
            m.MueveA(&p, 2);
            m.Inmoviliza();
        });
        break;
    case 1: IdaYVuelta<MotorRebote>(resto, n, [](MotorRebote& m) { m.SetVelocidadInicial(Vector3D{1, 2, 3}); }); break;
    case 2:
        IdaYVuelta<MotorMaquinaTren>(resto, n, [](MotorMaquinaTren& m) {
            const Vector3D p{5.0f, 6.0f, 7.0f};
            m.SituaEnPosicion(nullptr, &p, 0, true);
            m.Recoloca();
        });
        break;
    default:
        IdaYVuelta<MotorGlobo>(resto, n, [](MotorGlobo& m) {
            m.GiraHacia(0x40000000u);
            m.Pausa();
            m.Reanuda();
        });
        break;
    }
    return 0;
}
