// The ring shared by every list of the program: a circular doubly linked list through a head
// node, with a count and a counter of the iterators attached to it. `CLista` (nodes from the
// shared node pool) and `CListaSimple` (nodes from the heap) give it a typed face; the ring
// itself stores one value word per node.
#pragma once

#include <cstdint>

#include "base/NodoAnillo.h"

class CPoolMemoria;

class CListaNucleo {
public:
    // The ring lives inside the object: lists are neither copied nor moved.
    CListaNucleo(const CListaNucleo&) = delete;
    CListaNucleo& operator=(const CListaNucleo&) = delete;

    // Empty list. Returns 0.
    int Inicializa();
    // Every node goes back to where it came from (values untouched); count 0. The count of
    // attached iterators is kept. Returns 0.
    int Vacia();
    // Unlinks a node of this list and gives it back; false for a null node.
    bool QuitaNodo(NodoAnillo* nodo);

    int32_t GetCuenta() const { return cuenta; }
    int32_t GetIteradores() const { return iteradores; }
    bool IsVacia() const { return cuenta == 0; }
    // First and last nodes; the head itself when the list is empty.
    NodoAnillo* GetPrimero() { return cabeza.siguiente; }
    NodoAnillo* GetUltimo() { return cabeza.anterior; }
    const NodoAnillo* GetCabeza() const { return &cabeza; }

    // Iterator bookkeeping (used by the iterators).
    void SumaIterador() { ++iteradores; }
    void RestaIterador()
    {
        if (iteradores > 0) --iteradores;
    }
    // Unlinks a node during an iteration (no checks beyond null).
    void DesenlazaNodo(NodoAnillo* nodo);

protected:
    // pool null: nodes come from the heap one by one.
    explicit CListaNucleo(CPoolMemoria* pool);
    ~CListaNucleo();

    bool AnadeValor(uintptr_t valor);
    NodoAnillo* BuscaValorCrudo(uintptr_t valor);

private:
    NodoAnillo* TomaNodo();
    void DevuelveNodo(NodoAnillo* nodo);
    void Reinicia();
    // False (and the list reset to empty) when the node pool was released since the nodes
    // were taken: those nodes no longer exist and must not be touched.
    bool NodosVigentes();

    NodoAnillo cabeza;  // anterior = last node, siguiente = first node
    int32_t cuenta = 0;
    int32_t iteradores = 0;
    CPoolMemoria* pool;
    uint32_t generacion = 0;
};
