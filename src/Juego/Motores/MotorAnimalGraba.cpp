// The animal motor's save block: the base block, then its own fields one by one in their order.
// A state, a medium countdown, a flag byte or a number outside its range fails the load.
#include <cmath>

#include "Juego/Motores/MotorAnimal.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

bool MotorAnimal::IsCargaValida() const
{
    const uint8_t banderas[] = {
        anfibio,      sentidoFijado, conduccionManual,    teclaAvance,  teclaGiro,          teclaRapida,
        teclaAccion2, acercandose,   conducidoUltimoTick, marchaRapida, cuartaSeleccionada, saltaEscenario,
        marchaAtras,  inercia,       movidoEsteTick};
    for (uint8_t b : banderas)
        if (b > 1) return false;
    const float numeros[] = {mejorDistancia,    maniobrabilidad,       velocidadMax,    velocidadAtras,
                             velocidadManual,   velocidadManualRapida, velocidadCuarta, velocidad,
                             aceleracion,       puntoObjetivo.x,       puntoObjetivo.y, puntoObjetivo.z,
                             velocidadVector.x, velocidadVector.y,     sumaEmpujes.x,   sumaEmpujes.y};
    for (float n : numeros)
        if (!std::isfinite(n)) return false;
    return EstadosValidos(ANIMAL_BLOQUEADO) && cuentaMedio >= 0 && cuentaMedio <= TICKS_CAMBIO_MEDIO &&
           velocidadMax >= 0.0f && velocidad >= -velocidadMax && velocidad <= velocidadMax;
}

int32_t MotorAnimal::Serializa(int32_t g, FlujoGrabaCarga* f)
{
    if (!g) Resetea();
    const int32_t base = SerializaBase(g, f);
    if (base != 0 || !IsConfigurado()) return base;
    int32_t reservado = 0;
    uint8_t reservado2 = 0;
    const bool fallo = GrabaCargaValor(g, &estadoVehiculo, f) || GrabaCargaValor(g, &estadoAntesPausa, f) ||
                       GrabaCargaValor(g, &anfibio, f) || GrabaCargaValor(g, &cuentaMedio, f) ||
                       GrabaCargaValor(g, &sentidoFijado, f) || GrabaCargaValor(g, &reservado, f) ||
                       GrabaCargaValor(g, &conduccionManual, f) || GrabaCargaValor(g, &teclaAvance, f) ||
                       GrabaCargaValor(g, &teclaGiro, f) || GrabaCargaValor(g, &teclaRapida, f) ||
                       GrabaCargaValor(g, &teclaAccion2, f) || GrabaCargaValor(g, &acercandose, f) ||
                       GrabaCargaValor(g, &conducidoUltimoTick, f) || GrabaCargaValor(g, &marchaRapida, f) ||
                       GrabaCargaValor(g, &cuartaSeleccionada, f) || GrabaCargaValor(g, &saltaEscenario, f) ||
                       GrabaCargaValor(g, &mejorDistancia, f) || GrabaCargaValor(g, &maniobrabilidad, f) ||
                       GrabaCargaDesplazamiento(g, &desplazamiento, f) ||
                       GrabaCargaDesplazamiento(g, &desplazamientoAnterior, f) || GrabaCinematica(g, f) ||
                       GrabaCargaValor(g, &marchaAtras, f) || GrabaCargaValor(g, &velocidadMax, f) ||
                       GrabaCargaValor(g, &velocidadAtras, f) || GrabaCargaValor(g, &velocidadManual, f) ||
                       GrabaCargaValor(g, &velocidadManualRapida, f) || GrabaCargaValor(g, &velocidadCuarta, f) ||
                       GrabaCargaValor(g, &velocidad, f) || GrabaCargaValor(g, &aceleracion, f) || GrabaEmpujes(g, f) ||
                       GrabaCargaValor(g, &movidoEsteTick, f) || GrabaCargaValor(g, &reservado2, f);
    if (fallo || (!g && !IsCargaValida())) {
        if (!g) {
            Libera();
            Resetea();
        }
        return 1;
    }
    if (!g) filtroPoligono = anfibio ? FiltroAnfibio : FiltroTierra;
    return 0;
}
