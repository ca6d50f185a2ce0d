#include "data/FlujoLecturaMemoria.h"

#include <algorithm>
#include <cstring>

#include "data/Fichero.h"

uint32_t FlujoLecturaMemoria::Lee(void* destino, uint32_t n)
{
    const size_t k = std::min<size_t>(n, bloque.size() - posicion);
    if (k > 0 && destino != nullptr) {
        std::memcpy(destino, bloque.data() + posicion, k);
        posicion += k;
        return static_cast<uint32_t>(k);
    }
    return 0;
}

int32_t FlujoLecturaMemoria::CargaBloque(Fichero* fichero)
{
    Vacia();
    if (fichero == nullptr) return BLOQUE_SIN_FICHERO;
    const auto le32 = [](const uint8_t* p) {
        return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
    };
    uint8_t etiqueta[4];
    if (fichero->Lee(etiqueta, 4) != 4 || le32(etiqueta) != kEtiquetaBloqueGrabacion) return BLOQUE_SIN_ETIQUETA;
    uint8_t longitudBytes[4];
    if (fichero->Lee(longitudBytes, 4) != 4) return BLOQUE_DANADO;
    const uint32_t longitud = le32(longitudBytes);
    if (longitud == 0) return BLOQUE_LEIDO;
    // The length is checked against what the file still holds before anything is allocated.
    const int64_t quedan = static_cast<int64_t>(fichero->Tamano()) - fichero->Posicion();
    if (longitud > quedan) return BLOQUE_DANADO;
    bloque.assign(longitud, 0);
    if (fichero->Lee(bloque.data(), static_cast<int32_t>(longitud)) != static_cast<int32_t>(longitud)) {
        Vacia();
        return BLOQUE_DANADO;
    }
    return BLOQUE_LEIDO;
}

void FlujoLecturaMemoria::SetDatos(const void* origen, uint32_t longitud)
{
    Vacia();
    if (origen == nullptr || longitud == 0) return;
    const auto* p = static_cast<const uint8_t*>(origen);
    bloque.assign(p, p + longitud);
}

uint8_t* FlujoLecturaMemoria::Reserva(uint32_t longitud)
{
    Vacia();
    bloque.assign(longitud, 0);
    return bloque.data();
}

void FlujoLecturaMemoria::Vacia()
{
    bloque = {};
    posicion = 0;
}
