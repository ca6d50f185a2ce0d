#include "EngineGrafico/Efectos/AleatorioEfectos.h"

namespace {

GeneradorAleatorio& Generador()
{
    static GeneradorAleatorio generador;
    return generador;
}

}  // namespace

int32_t AleatorioEfectos() { return Generador().Siguiente(); }

void ReiniciaAleatorioEfectos() { Generador().Siembra(nullptr); }
