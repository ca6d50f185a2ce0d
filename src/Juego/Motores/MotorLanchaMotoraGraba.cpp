// The motorboat's save block: the base block, then the motor's own fields one by one (no padding).
// A sub-state out of range, a nudge side other than -1, 0 or +1, a negative push count or a speed
// factor that is not a positive number fails the load and leaves the motor released.
#include <cmath>

#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Motores/MotorLanchaMotora.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

struct GrabaMotorLancha {
    static int32_t Punto(int32_t g, Punto2D* p, FlujoGrabaCarga* f)
    {
        return GrabaCargaValor(g, &p->x, f) || GrabaCargaValor(g, &p->y, f) ? 1 : 0;
    }

    static int32_t Bytes(MotorLanchaMotora& m, int32_t g, FlujoGrabaCarga* f)
    {
        return GrabaCargaValor(g, &m.subestado, f) || GrabaCargaValor(g, &m.subestadoAntesPausa, f) ||
                       GrabaCargaValor(g, &m.conduccionManual, f) || GrabaCargaValor(g, &m.teclaMarcha, f) ||
                       GrabaCargaValor(g, &m.teclaGiro, f) || GrabaCargaValor(g, &m.conducidoUltimoTick, f) ||
                       GrabaCargaValor(g, &m.rapido, f) || GrabaCargaValor(g, &m.sinPruebaEscenario, f) ||
                       GrabaCargaValor(g, &m.peticionEmpujoncito, f) || GrabaCargaValor(g, &m.ladoEmpujoncito, f) ||
                       GrabaCargaValor(g, &m.teclaRapida, f) || GrabaCargaValor(g, &m.marchaAtras, f)
                   ? 1
                   : 0;
    }

    static int32_t Marcha(MotorLanchaMotora& m, int32_t g, FlujoGrabaCarga* f)
    {
        if (GrabaCargaValor(g, &m.anguloDestino, f) || GrabaCargaValor(g, &m.velocidadAngularMax, f) ||
            GrabaCargaValor(g, &m.velocidadAngular, f) || GrabaCargaValor(g, &m.velocidadAngularActual, f) ||
            GrabaCargaValor(g, &m.aceleracionAngular, f) || GrabaCargaVector(g, &m.objetivo, f) ||
            Punto(g, &m.velocidad, f) || GrabaCargaVector(g, &m.inicioViaje, f) ||
            GrabaCargaValor(g, &m.velocidadMax, f) || GrabaCargaValor(g, &m.velocidadManual, f) ||
            GrabaCargaValor(g, &m.velocidadManualRapida, f) || GrabaCargaValor(g, &m.velocidadOrdenada, f) ||
            GrabaCargaValor(g, &m.aceleracion, f) || GrabaCargaValor(g, &m.inercia, f) ||
            Punto(g, &m.vectorEmpuje, f) || GrabaCargaValor(g, &m.numEmpujes, f))
            return 1;
        // Three reserved words, always zero.
        for (int32_t i = 0; i < 3; ++i) {
            int32_t reservada = 0;
            if (GrabaCargaValor(g, &reservada, f)) return 1;
        }
        return GrabaCargaValor(g, &m.factorVelocidad, f) || GrabaCargaValor(g, &m.factorInicio, f) ||
                       GrabaCargaValor(g, &m.movidoEsteTick, f) || GrabaCargaValor(g, &m.reservado, f)
                   ? 1
                   : 0;
    }

    static int32_t Propio(MotorLanchaMotora& m, int32_t g, FlujoGrabaCarga* f)
    {
        if (Bytes(m, g, f) || GrabaCargaDesplazamiento(g, &m.desplazamiento, f) ||
            GrabaCargaDesplazamiento(g, &m.desplazamientoAnterior, f) || Marcha(m, g, f) ||
            GrabaCargaPunteroPoligono(g, &m.pasajePendiente, f) || GrabaCargaValor(g, &m.pasajeArmado, f) ||
            GrabaCargaValor(g, &m.factorVelocidad, f) || GrabaCargaValor(g, &m.factorInicio, f))
            return 1;
        if (g) return 0;
        const auto enRango = [](int32_t s) { return s >= 0 && s < NUM_SUBESTADOS_LANCHA; };
        const auto factorValido = [](float v) { return std::isfinite(v) && v > 0.0f; };
        return enRango(m.subestado) && enRango(m.subestadoAntesPausa) && m.subestadoAntesPausa != LANCHA_PAUSADA &&
                       m.ladoEmpujoncito >= -1 && m.ladoEmpujoncito <= 1 && m.numEmpujes >= 0 &&
                       factorValido(m.factorVelocidad) && factorValido(m.factorInicio)
                   ? 0
                   : 1;
    }
};

int32_t MotorLanchaMotora::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) Resetea();
    const int32_t base = SerializaBase(guardando, flujo);
    if (base != 0) {
        if (!guardando) Resetea();
        return base;
    }
    if (!configurado) return 0;
    if (GrabaMotorLancha::Propio(*this, guardando, flujo) == 0) {
        if (!guardando) filtroPoligono = FiltroPoligonoLancha;
        return 0;
    }
    if (!guardando) {
        Libera();
        Resetea();
    }
    return 1;
}
