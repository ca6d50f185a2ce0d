// The inflatable boat motor's save block: the base block, then its own fields one by one in their
// order. A state outside the motor's states fails the load.
#include "Juego/Motores/MotorZodiac.h"

#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

int32_t MotorZodiac::Serializa(int32_t g, FlujoGrabaCarga* f)
{
    if (!g) Resetea();
    const int32_t base = SerializaBase(g, f);
    if (base != 0 || !IsConfigurado()) return base;
    uint8_t reservado = 0;
    uint8_t reservado2 = 0;
    const bool fallo = GrabaCargaValor(g, &estadoVehiculo, f) || GrabaCargaValor(g, &estadoAntesPausa, f) ||
                       GrabaCargaValor(g, &conduccionManual, f) || GrabaCargaValor(g, &teclaAvance, f) ||
                       GrabaCargaValor(g, &teclaGiro, f) || GrabaCargaValor(g, &conducidoUltimoTick, f) ||
                       GrabaCargaValor(g, &marchaRapida, f) || GrabaCargaValor(g, &avanzoUltimoTick, f) ||
                       GrabaCargaValor(g, &reservado, f) || GrabaCargaValor(g, &teclaRapida, f) ||
                       GrabaCargaValor(g, &marchaAtras, f) || GrabaCargaDesplazamiento(g, &desplazamiento, f) ||
                       GrabaCargaDesplazamiento(g, &desplazamientoAnterior, f) || GrabaCinematica(g, f) ||
                       GrabaCargaValor(g, &velocidadMax, f) || GrabaCargaValor(g, &velocidadManual, f) ||
                       GrabaCargaValor(g, &velocidadManualRapida, f) || GrabaCargaValor(g, &velocidad, f) ||
                       GrabaCargaValor(g, &aceleracion, f) || GrabaEmpujes(g, f) ||
                       GrabaCargaVector(g, &aproximacion, f) || GrabaCargaValor(g, &hayAproximacion, f) ||
                       GrabaCargaValor(g, &movidoEsteTick, f) || GrabaCargaValor(g, &reservado2, f) ||
                       GrabaTransfer(g, f);
    if (fallo || (!g && !EstadosValidos(ZODIAC_BLOQUEADO))) {
        if (!g) {
            Libera();
            Resetea();
        }
        return 1;
    }
    if (!g) filtroPoligono = FiltroBarca;
    return 0;
}
