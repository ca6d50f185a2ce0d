// The object motor's save block: the base block, then the motor's own fields one by one. A state
// that is not one of the motor's fails the load and leaves the motor released.
#include "Juego/Motores/MotorObjeto.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

struct GrabaMotorObjeto {
    static bool EstadoValido(int32_t e)
    {
        return e == OBJETO_PARADO || e == OBJETO_INMOVILIZADO || e == OBJETO_GIRANDO || e == OBJETO_HECHO ||
               e == OBJETO_PAUSADO || e == OBJETO_BLOQUEADO;
    }

    static int32_t Propio(MotorObjeto& m, int32_t g, FlujoGrabaCarga* f)
    {
        if (GrabaCargaValor(g, &m.estadoObjeto, f) || GrabaCargaValor(g, &m.estadoAntesPausa, f) ||
            GrabaCargaDesplazamiento(g, &m.desplazamiento, f) ||
            GrabaCargaDesplazamiento(g, &m.desplazamientoAnterior, f) || GrabaCargaValor(g, &m.anguloDestino, f) ||
            GrabaCargaValor(g, &m.velocidadAngularMax, f) || GrabaCargaValor(g, &m.velocidadAngular, f) ||
            GrabaCargaValor(g, &m.pasoGiro, f) || GrabaCargaValor(g, &m.aceleracionAngular, f))
            return 1;
        if (g) return 0;
        // A paused motor remembers a state it can go back to, never the pause itself.
        return EstadoValido(m.estadoObjeto) && EstadoValido(m.estadoAntesPausa) && m.estadoAntesPausa != OBJETO_PAUSADO
                   ? 0
                   : 1;
    }
};

int32_t MotorObjeto::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) Resetea();
    const int32_t base = SerializaBase(guardando, flujo);
    if (base != 0) {
        if (!guardando) Resetea();
        return base;
    }
    if (!configurado) return 0;
    if (GrabaMotorObjeto::Propio(*this, guardando, flujo) == 0) {
        if (!guardando) filtroPoligono = FiltroPoligonoObjeto;
        return 0;
    }
    if (!guardando) {
        Libera();
        Resetea();
    }
    return 1;
}
