#include "data/FlujoFicheroMemoria.h"

#include <algorithm>
#include <cstring>
#include <limits>

int32_t FlujoFicheroMemoria::Lee(void* buffer, int32_t cuenta)
{
    if (buffer == nullptr || cuenta <= 0) return 0;
    const size_t quedan = posicion < datos.size() ? datos.size() - posicion : 0;
    const size_t n = std::min(quedan, static_cast<size_t>(cuenta));
    if (n > 0) std::memcpy(buffer, datos.data() + posicion, n);
    posicion += n;
    if (n < static_cast<size_t>(cuenta)) fin = true;
    return static_cast<int32_t>(n);
}

int32_t FlujoFicheroMemoria::Escribe(const void* buffer, int32_t cuenta)
{
    if (buffer == nullptr || cuenta <= 0) return 0;
    const size_t n = static_cast<size_t>(cuenta);
    if (posicion + n > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return 0;
    if (posicion + n > datos.size()) datos.resize(posicion + n);
    std::memcpy(datos.data() + posicion, buffer, n);
    posicion += n;
    return cuenta;
}

int32_t FlujoFicheroMemoria::Busca(int32_t desplazamiento, int32_t origen)
{
    int64_t base = 0;
    if (origen == BUSCA_ACTUAL)
        base = static_cast<int64_t>(posicion);
    else if (origen == BUSCA_FINAL)
        base = static_cast<int64_t>(datos.size());
    const int64_t destino = base + desplazamiento;
    if (destino < 0) return 1;
    posicion = static_cast<size_t>(destino);
    fin = false;
    return 0;
}
