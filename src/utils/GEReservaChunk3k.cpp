#include "utils/GEReservaChunk3k.h"

#include <new>

#include "data/Configuracion.h"

bool GEReservaChunk3k::Crea(int32_t n)
{
    Libera();
    if (n <= 0) return false;
    const size_t cuenta = static_cast<size_t>(n);
    area.reset(new (std::nothrow) uint8_t[cuenta * TAM_BLOQUE]);
    if (!area) return false;
    try {
        pila.resize(cuenta);
        estaLibre.assign(cuenta, true);
    } catch (const std::bad_alloc&) {
        Libera();
        return false;
    }
    // Stacked so that the first block of the area is taken first.
    for (size_t i = 0; i < cuenta; ++i) pila[i] = area.get() + (cuenta - 1 - i) * TAM_BLOQUE;
    capacidad = static_cast<uint32_t>(n);
    libres = capacidad;
    return true;
}

void GEReservaChunk3k::Libera()
{
    area.reset();
    pila.clear();
    pila.shrink_to_fit();
    estaLibre.clear();
    capacidad = 0;
    libres = 0;
}

void* GEReservaChunk3k::Toma()
{
    if (!IsCreada() || libres == 0) return nullptr;
    void* bloque = pila[--libres];
    estaLibre[static_cast<size_t>(Indice(bloque))] = false;
    return bloque;
}

void GEReservaChunk3k::Devuelve(void* bloque)
{
    if (!IsCreada() || libres >= capacidad) return;
    const int64_t indice = Indice(bloque);
    if (indice < 0 || estaLibre[static_cast<size_t>(indice)]) return;
    estaLibre[static_cast<size_t>(indice)] = true;
    pila[libres++] = bloque;
}

int64_t GEReservaChunk3k::Indice(const void* bloque) const
{
    if (!area || !bloque) return -1;
    // Compared as addresses: a block of an earlier pool is a pointer into another allocation.
    const uintptr_t p = reinterpret_cast<uintptr_t>(bloque);
    const uintptr_t inicio = reinterpret_cast<uintptr_t>(area.get());
    if (p < inicio || p >= inicio + static_cast<uintptr_t>(capacidad) * TAM_BLOQUE) return -1;
    const size_t desplazamiento = static_cast<size_t>(p - inicio);
    if (desplazamiento % TAM_BLOQUE != 0) return -1;
    return static_cast<int64_t>(desplazamiento / TAM_BLOQUE);
}

namespace {
// Destroyed at exit, which releases the blocks if the application did not.
GEReservaChunk3k& ReservaPrograma()
{
    static GEReservaChunk3k reserva;
    return reserva;
}
}  // namespace

GEReservaChunk3k& GetReservaChunk3k()
{
    GEReservaChunk3k& reserva = ReservaPrograma();
    if (!reserva.IsCreada()) reserva.Crea(g_Configuracion ? g_Configuracion->megaCache : 0);
    return reserva;
}

void LiberaReservaChunk3k() { ReservaPrograma().Libera(); }
