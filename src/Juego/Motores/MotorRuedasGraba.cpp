// The wheeled vehicle motor's save block: the base block, then its own fields one by one in their
// order. A state, a skid or a turn counter outside its range fails the load.
#include "Juego/Motores/MotorRuedas.h"

#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

int32_t MotorRuedas::Serializa(int32_t g, FlujoGrabaCarga* f)
{
    if (!g) Resetea();
    const int32_t base = SerializaBase(g, f);
    if (base != 0 || !IsConfigurado()) return base;
    uint8_t reservado = 0;
    uint8_t reservado2 = 0;
    const bool fallo = GrabaCargaValor(g, &estadoVehiculo, f) || GrabaCargaValor(g, &estadoAntesPausa, f) ||
                       GrabaCargaValor(g, &conduccionManual, f) || GrabaCargaValor(g, &teclaAvance, f) ||
                       GrabaCargaValor(g, &teclaRapida, f) || GrabaCargaValor(g, &teclaTercera, f) ||
                       GrabaCargaValor(g, &acercandose, f) || GrabaCargaValor(g, &conducidoUltimoTick, f) ||
                       GrabaCargaValor(g, &marchaRapida, f) || GrabaCargaValor(g, &marchaTercera, f) ||
                       GrabaCargaValor(g, &reservado, f) || GrabaCargaValor(g, &ultimaDistancia, f) ||
                       GrabaCargaValor(g, &maniobrabilidad, f) || GrabaCargaDesplazamiento(g, &desplazamiento, f) ||
                       GrabaCargaDesplazamiento(g, &desplazamientoAnterior, f) || GrabaCinematica(g, f) ||
                       GrabaCargaValor(g, &velocidadMax, f) || GrabaCargaValor(g, &velocidadManual, f) ||
                       GrabaCargaValor(g, &velocidadManualRapida, f) || GrabaCargaValor(g, &velocidadManual3, f) ||
                       GrabaCargaValor(g, &velocidad, f) || GrabaCargaValor(g, &aceleracion, f) || GrabaEmpujes(g, f) ||
                       GrabaCargaValor(g, &movidoEsteTick, f) || GrabaCargaValor(g, &reservado2, f) ||
                       GrabaTransfer(g, f) || GrabaCargaValor(g, &derrape, f) ||
                       GrabaCargaValor(g, &umbralDerrape, f) || GrabaCargaValor(g, &tiempoDerrape, f) ||
                       GrabaCargaValor(g, &contadorGiro, f);
    if (fallo || (!g && (!EstadosValidos(RUEDAS_BLOQUEADO) || derrape < SIN_DERRAPE || derrape > DERRAPE_DECRECIENTE ||
                         contadorGiro < -CONTADOR_GIRO_MAXIMO || contadorGiro > CONTADOR_GIRO_MAXIMO))) {
        if (!g) {
            Libera();
            Resetea();
        }
        return 1;
    }
    if (!g) filtroPoligono = FiltroRuedas;
    return 0;
}
