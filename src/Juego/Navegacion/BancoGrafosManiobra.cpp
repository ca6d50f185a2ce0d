#include "Juego/Navegacion/BancoGrafosManiobra.h"

#include <new>

void BancoGrafosManiobra::Destruye()
{
    // Last first, as they were made in order.
    for (int32_t i = numGrafos - 1; i >= 0; --i) grafos[size_t(i)].Libera();
    grafos.reset();
    numGrafos = 0;
}

int32_t BancoGrafosManiobra::Inicializa()
{
    Destruye();
    activo = 1;
    return 0;
}

void BancoGrafosManiobra::Libera()
{
    if (!activo) return;
    Destruye();
    activo = 0;
}

int32_t BancoGrafosManiobra::Reserva(int32_t n)
{
    Destruye();
    if (n < 0) return 1;
    if (n == 0) return 0;
    grafos.reset(new (std::nothrow) GrafoManiobras[size_t(n)]);
    if (grafos == nullptr) return 1;
    numGrafos = n;
    return 0;
}

void BancoGrafosManiobra::Vacia() { Destruye(); }

GrafoManiobras* BancoGrafosManiobra::GetGrafo(int32_t escenario) const
{
    if (escenario < 0) return nullptr;
    for (int32_t i = 0; i < numGrafos; ++i)
        if (grafos[size_t(i)].GetEscenario() == escenario) return &grafos[size_t(i)];
    return nullptr;
}

int32_t BancoGrafosManiobra::GetIndice(const GrafoManiobras* grafo) const
{
    for (int32_t i = 0; i < numGrafos; ++i)
        if (&grafos[size_t(i)] == grafo) return i;
    return -1;
}

void BancoGrafosManiobra::ActualizaGrafos()
{
    if (!activo) return;
    for (int32_t i = 0; i < numGrafos; ++i) grafos[size_t(i)].Actualiza();
}
