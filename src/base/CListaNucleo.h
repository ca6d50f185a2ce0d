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
    // Every node goes back to where it came from (values untouched); count and iterators 0.
    // Must not be called while an iterator is attached. Returns 0.
    int Vacia();
    // Unlinks a node of this list and gives it back; false for a null node.
    bool QuitaNodo(NodoAnillo* nodo);

    int32_t GetCuenta() const { return cuenta_; }
    int32_t GetIteradores() const { return iteradores_; }
    bool IsVacia() const { return cuenta_ == 0; }
    // First and last nodes; the head itself when the list is empty.
    NodoAnillo* GetPrimero() { return cabeza_.siguiente; }
    NodoAnillo* GetUltimo() { return cabeza_.anterior; }
    const NodoAnillo* GetCabeza() const { return &cabeza_; }

    // Iterator bookkeeping (used by the iterators).
    void SumaIterador() { ++iteradores_; }
    void RestaIterador()
    {
        if (iteradores_ > 0) --iteradores_;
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

    NodoAnillo cabeza_;  // anterior = last node, siguiente = first node
    int32_t cuenta_ = 0;
    int32_t iteradores_ = 0;
    CPoolMemoria* pool_;
    uint32_t generacion_ = 0;
};
