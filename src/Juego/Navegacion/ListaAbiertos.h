// The open list of a best-first route search over a pool of nodes fixed at start-up: the nodes in
// a ring kept in order of their total cost (g + h), a new one before the first whose total is at
// least its own, so the newest comes first among equals. `Nodo` has `g`, `h` and the ring links
// `siguiente` and `anterior`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

template <class Nodo>
struct ListaAbiertos {
    std::unique_ptr<Nodo[]> pool;
    int32_t capacidad = 0;
    int32_t usados = 0;
    Nodo centinela;  // the ring's head: its next is the cheapest open node

    // Every node given back to the pool, the ring empty.
    void Vacia()
    {
        usados = 0;
        centinela.siguiente = centinela.anterior = &centinela;
    }

    // A copy of `datos` taken from the pool and placed in order; null when the pool is full (the
    // node is dropped).
    Nodo* Inserta(const Nodo& datos)
    {
        if (usados >= capacidad) return nullptr;
        Nodo* nuevo = &pool[size_t(usados++)];
        *nuevo = datos;
        const float total = nuevo->g + nuevo->h;
        Nodo* n = centinela.siguiente;
        while (n != &centinela && n->g + n->h < total) n = n->siguiente;
        nuevo->siguiente = n;
        nuevo->anterior = n->anterior;
        n->anterior->siguiente = nuevo;
        n->anterior = nuevo;
        return nuevo;
    }
};
