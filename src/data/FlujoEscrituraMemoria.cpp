#include "data/FlujoEscrituraMemoria.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "data/Fichero.h"
#include "data/FlujoLecturaMemoria.h"

FlujoEscrituraMemoria::FlujoEscrituraMemoria(uint32_t capacidadInicial, uint32_t paso) : paso(paso)
{
    Reserva(capacidadInicial);
}

uint32_t FlujoEscrituraMemoria::Escribe(const void* origen, uint32_t n)
{
    if (origen == nullptr || n == 0) return 0;
    const uint64_t necesario = uint64_t{posicion} + n;
    if (necesario > std::numeric_limits<uint32_t>::max()) return 0;
    if (necesario > capacidad) {
        uint64_t crece = n;
        if (paso > 0) crece = n <= paso ? paso : (uint64_t{n} / paso + 1) * paso;
        crece = std::min<uint64_t>(crece, std::numeric_limits<uint32_t>::max() - capacidad);
        Amplia(static_cast<uint32_t>(crece));
    }
    std::memcpy(bloque.get() + posicion, origen, n);
    posicion += n;
    return n;
}

const uint8_t* FlujoEscrituraMemoria::GetDatos(uint32_t& longitud) const
{
    longitud = bloque ? posicion : 0;
    return bloque.get();
}

int32_t FlujoEscrituraMemoria::GrabaBloque(Fichero* fichero) const
{
    if (fichero == nullptr) return 0;
    uint8_t cabecera[8];
    for (int i = 0; i < 4; ++i) {
        cabecera[i] = static_cast<uint8_t>(kEtiquetaBloqueGrabacion >> (8 * i));
        cabecera[4 + i] = static_cast<uint8_t>(posicion >> (8 * i));
    }
    if (fichero->Escribe(cabecera, 8) != 8) return 1;
    // A file stream takes signed 32-bit counts: the payload goes in pieces.
    constexpr uint32_t kPieza = 1u << 30;
    for (uint32_t hecho = 0; hecho < posicion;) {
        const uint32_t n = std::min(kPieza, posicion - hecho);
        if (fichero->Escribe(bloque.get() + hecho, static_cast<int32_t>(n)) != static_cast<int32_t>(n)) return 1;
        hecho += n;
    }
    return 0;
}

void FlujoEscrituraMemoria::Amplia(uint32_t n)
{
    const uint64_t nueva = uint64_t{capacidad} + n;
    if (n == 0 || nueva > std::numeric_limits<uint32_t>::max()) return;
    auto mayor = std::make_unique<uint8_t[]>(nueva);
    if (posicion > 0) std::memcpy(mayor.get(), bloque.get(), posicion);
    bloque = std::move(mayor);
    capacidad = static_cast<uint32_t>(nueva);
}

void FlujoEscrituraMemoria::Reserva(uint32_t longitud)
{
    Vacia();
    if (longitud > 0) {
        bloque = std::make_unique<uint8_t[]>(longitud);
        capacidad = longitud;
    }
}

void FlujoEscrituraMemoria::Vacia()
{
    bloque.reset();
    posicion = 0;
    capacidad = 0;
}
