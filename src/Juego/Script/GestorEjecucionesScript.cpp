#include "Juego/Script/GestorEjecucionesScript.h"

#include "data/GrabaCarga.h"

int32_t GestorEjecucionesScript::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t version = 0;
    if (GrabaCargaValor(direccion, &version, flujo) != 0) return 1;
    return version == 0 ? 0 : 1;
}
