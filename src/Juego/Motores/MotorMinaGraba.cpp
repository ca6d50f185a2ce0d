// The mine motor's save block: the base block, then the motor's own fields one by one. A sub-state
// that is not one of the motor's, or a target, velocity or speed that is not a number, fails the
// load and leaves the motor released.
#include <cmath>

#include "Juego/Motores/MotorMina.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

struct GrabaMotorMina {
    static bool Finito(const Vector3D& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

    static int32_t Propio(MotorMina& m, int32_t g, FlujoGrabaCarga* f)
    {
        int32_t reservado = 0;
        if (GrabaCargaValor(g, &m.subestado, f) || GrabaCargaValor(g, &reservado, f) ||
            GrabaCargaVector(g, &m.objetivo, f) || GrabaCargaValor(g, &m.velocidad.x, f) ||
            GrabaCargaValor(g, &m.velocidad.y, f) || GrabaCargaValor(g, &m.velocidadZ, f) ||
            GrabaCargaValor(g, &m.velocidadObjetivo, f) || GrabaCargaDesplazamiento(g, &m.desplazamiento, f) ||
            GrabaCargaDesplazamiento(g, &m.desplazamientoAnterior, f))
            return 1;
        if (g) return 0;
        const bool subestado = m.subestado >= MINA_PARADA && m.subestado <= MINA_BLOQUEADA;
        const bool numeros = Finito(m.objetivo) && std::isfinite(m.velocidad.x) && std::isfinite(m.velocidad.y) &&
                             std::isfinite(m.velocidadZ) && std::isfinite(m.velocidadObjetivo);
        return subestado && numeros ? 0 : 1;
    }
};

int32_t MotorMina::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) Resetea();
    const int32_t base = SerializaBase(guardando, flujo);
    if (base != 0) {
        if (!guardando) Resetea();
        return base;
    }
    if (!configurado) return 0;
    if (GrabaMotorMina::Propio(*this, guardando, flujo) == 0) {
        if (!guardando) filtroPoligono = FiltroPoligonoAgua;
        return 0;
    }
    if (!guardando) {
        Libera();
        Resetea();
    }
    return 1;
}
