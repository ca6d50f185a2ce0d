#include "Juego/Intendencia/GrabaCargaIntendencia.h"

#include <cstring>
#include <new>

#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

int32_t GrabaCargaPresencia(int32_t direccion, bool& presente, FlujoGrabaCarga* flujo)
{
    int32_t palabra = presente ? 1 : 0;
    if (GrabaCargaValor(direccion, &palabra, flujo)) return 1;
    presente = palabra != 0;
    return 0;
}

int32_t GrabaCargaCuenta(int32_t direccion, uint32_t& cuenta, uint32_t minimo, uint32_t maximo, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, &cuenta, flujo)) return 1;
    if (direccion) return 0;
    if (cuenta > maximo) return 1;
    return uint64_t(cuenta) * minimo <= flujo->GetRestantes() ? 0 : 1;
}

int32_t GrabaCargaCabeceraTabla(int32_t direccion, uint8_t& cargado, uint32_t& cuenta, uint32_t minimo, uint32_t maximo,
                                FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, &cargado, flujo)) return 1;
    if (!direccion) cargado = cargado != 0 ? 1 : 0;
    if (GrabaCargaValor(direccion, &cuenta, flujo)) return 1;
    bool presente = cuenta != 0;
    if (GrabaCargaPresencia(direccion, presente, flujo)) return 1;
    if (direccion) return 0;
    if (presente != (cuenta != 0) || cuenta > maximo) return 1;
    return uint64_t(cuenta) * minimo <= flujo->GetRestantes() ? 0 : 1;
}

int32_t GrabaCargaTextoAcotado(int32_t direccion, std::unique_ptr<char[]>& texto, uint32_t maximo,
                               FlujoGrabaCarga* flujo)
{
    bool presente = texto != nullptr;
    if (GrabaCargaPresencia(direccion, presente, flujo)) return 1;
    if (!presente) {
        if (!direccion) texto.reset();
        return 0;
    }
    return GrabaCargaTextoConLargo(direccion, texto, maximo + 1, flujo);
}
