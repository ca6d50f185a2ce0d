#include "Juego/Navegacion/ResultadoRuta.h"

#include <cstddef>
#include <new>

void ResultadoRuta::Resetea()
{
    coste = -1.0f;
    for (int32_t& c : contadores) c = 0;
    directa = 0;
    otro = 0;
    poligonoInicio = poligonoDestino = nullptr;
    bicho = nullptr;
}

void ResultadoRuta::Inicializa()
{
    pasos = nullptr;
    propio = 0;
    Resetea();
}

void ResultadoRuta::Libera()
{
    if (propio) LiberaBuffer();
}

void ResultadoRuta::LiberaBuffer()
{
    delete[] pasos;
    pasos = nullptr;
}

int32_t ResultadoRuta::Vacia()
{
    LiberaBuffer();
    Resetea();
    return 0;
}

int32_t ResultadoRuta::Reinicia()
{
    Libera();
    pasos = nullptr;
    Resetea();
    propio = 1;
    return 0;
}

int32_t ResultadoRuta::Reserva(int32_t n)
{
    Vacia();
    if (n < 0) return 1;
    pasos = new (std::nothrow) LocalizacionMapa[n > 0 ? std::size_t(n) : 1];
    if (!pasos) return 1;
    // The record frees what it took.
    propio = 1;
    contadores[0] = n;
    return 0;
}
