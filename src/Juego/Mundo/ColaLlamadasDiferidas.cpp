#include "Juego/Mundo/ColaLlamadasDiferidas.h"

#include <new>

#include "Juego/Bichos/Bicho.h"

bool ColaLlamadasDiferidas::Encola(Bicho* receptor, int32_t codigo, void* parametro)
{
    if (receptor == nullptr || recorriendo[recogida]) return false;
    std::unique_ptr<Llamada> llamada(new (std::nothrow) Llamada);
    if (llamada == nullptr) return false;
    llamada->receptor.Enlaza(receptor);
    llamada->codigo = codigo;
    llamada->parametro = parametro;
    listas[recogida].push_back(std::move(llamada));
    return true;
}

void ColaLlamadasDiferidas::Entrega()
{
    const int32_t entrega = recogida;
    recogida = 1 - recogida;
    // The records delivered at the previous tick.
    listas[recogida].clear();
    recorriendo[entrega] = true;
    // By index: the list is not touched by the events it delivers (they go to the other one).
    for (size_t i = 0; i < listas[entrega].size(); ++i) {
        Llamada& l = *listas[entrega][i];
        if (Bicho* b = l.receptor.Get()) b->RecibeEvento(l.codigo, l.parametro);
    }
    recorriendo[entrega] = false;
}

void ColaLlamadasDiferidas::Vacia()
{
    for (Lista& l : listas) l.clear();
}
