#include "Juego/Comun/MundoGrabaComun.h"

#include <cstring>

#include "data/GrabaCarga.h"

namespace mundo_graba {

int32_t Marca(int32_t direccion, const char* marca, FlujoGrabaCarga* flujo)
{
    char bytes[4] = {};
    if (direccion) std::memcpy(bytes, marca, 4);
    if (GrabaCargaBytes(flujo, direccion, bytes, 4) != 0) return 1;
    return direccion || std::memcmp(bytes, marca, 4) == 0 ? 0 : 1;
}

int32_t Presencia(int32_t direccion, bool& presente, FlujoGrabaCarga* flujo)
{
    int32_t palabra = presente ? 1 : 0;
    if (GrabaCargaValor(direccion, &palabra, flujo) != 0) return 1;
    presente = palabra != 0;
    return 0;
}

int32_t Cuenta(int32_t direccion, int32_t& cuenta, uint32_t minimo, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0) return 1;
    if (direccion) return 0;
    if (cuenta < 0) return 1;
    return uint64_t(cuenta) * minimo <= flujo->GetRestantes() ? 0 : 1;
}

int32_t PresenciaAusente(int32_t direccion, FlujoGrabaCarga* flujo)
{
    bool presente = false;
    return Presencia(direccion, presente, flujo) != 0 || presente ? 1 : 0;
}

int32_t CuentaVacia(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t cuenta = 0;
    return GrabaCargaValor(direccion, &cuenta, flujo) != 0 || cuenta != 0 ? 1 : 0;
}

int32_t FlagAusente(int32_t direccion, FlujoGrabaCarga* flujo)
{
    uint8_t flag = 0;
    return GrabaCargaValor(direccion, &flag, flujo) != 0 || flag != 0 ? 1 : 0;
}

}  // namespace mundo_graba
