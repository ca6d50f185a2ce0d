#include "EngineGrafico/Efectos/AleatorioEfectos.h"

namespace {

GeneradorAleatorio& Guardado()
{
    static GeneradorAleatorio generador;
    return generador;
}

GeneradorAleatorio& Decorado()
{
    static GeneradorAleatorio generador;
    return generador;
}

}  // namespace

int32_t AleatorioEfectos() { return Guardado().Siguiente(); }

int32_t AleatorioDecorado() { return Decorado().Siguiente(); }

void ReiniciaAleatorioEfectos()
{
    Guardado().Siembra(nullptr);
    Decorado().Siembra(nullptr);
}

uint32_t GetEstadoAleatorioEfectos() { return Guardado().GetEstado(); }

void RestauraAleatorioEfectos(uint32_t estado) { Guardado().Restaura(estado); }
