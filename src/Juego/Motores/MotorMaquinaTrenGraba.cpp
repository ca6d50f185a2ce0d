// The locomotive motor's save block: the base block, then its own fields one by one. A sub-state
// that is not one of the motor's, or a velocity that is not a number, fails the load and leaves
// the motor released.
#include <cmath>

#include "Juego/Motores/MotorMaquinaTren.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

struct GrabaMotorMaquinaTren {
    static int32_t Propio(MotorMaquinaTren& m, int32_t g, FlujoGrabaCarga* f)
    {
        if (GrabaCargaValor(g, &m.subestado, f) || GrabaCargaValor(g, &m.reservado, f) ||
            GrabaCargaValor(g, &m.velocidad.x, f) || GrabaCargaValor(g, &m.velocidad.y, f) ||
            GrabaCargaDesplazamiento(g, &m.desplazamiento, f) ||
            GrabaCargaDesplazamiento(g, &m.desplazamientoAnterior, f))
            return 1;
        if (g) return 0;
        const bool subestado = m.subestado == MAQUINA_TREN_LIBRE || m.subestado == MAQUINA_TREN_RECHAZADA;
        return subestado && std::isfinite(m.velocidad.x) && std::isfinite(m.velocidad.y) ? 0 : 1;
    }
};

int32_t MotorMaquinaTren::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) Resetea();
    const int32_t base = SerializaBase(guardando, flujo);
    if (base != 0) {
        if (!guardando) Resetea();
        return base;
    }
    if (!configurado) return 0;
    if (GrabaMotorMaquinaTren::Propio(*this, guardando, flujo) == 0) return 0;
    if (!guardando) {
        Libera();
        Resetea();
    }
    return 1;
}
