// A demo soldier taken out of what his behaviour does: no round, no post, no reaction to what his
// senses bring. His parts still run, and his own movement manager stands idle, so what a test
// orders his motor or a manager of its own is all that moves him.
#pragma once

#include "Juego/Bichos/Bicho.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Mundo/Mundo.h"

// False when the bicho has no soldier's behaviour.
inline bool ApartaSoldado(Bicho* bicho)
{
    auto* soldado = bicho != nullptr ? dynamic_cast<ComporAlemanScript*>(bicho->GetCompor()) : nullptr;
    if (soldado == nullptr) return false;
    soldado->bloque.estado = SOLDADO_DESVANECIDO;
    if (GestorMovimiento* g = soldado->GetGestorMovimiento()) g->Cancela();
    return true;
}

// Every soldier of the world taken out of his behaviour; how many there were.
inline int32_t ApartaSoldados(Mundo& mundo)
{
    int32_t n = 0;
    CLista<Bicho*>& bichos = mundo.Listas().GetBichos().GetElementos();
    for (NodoAnillo* nodo = bichos.GetPrimero(); nodo != bichos.GetCabeza(); nodo = nodo->siguiente)
        if (ApartaSoldado(CLista<Bicho*>::Valor(nodo))) ++n;
    return n;
}
