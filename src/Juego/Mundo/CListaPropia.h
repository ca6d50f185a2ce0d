// A list that owns the objects it holds, of a class this file may not see (effects, lights,
// explosions of later parts of the game, only declared). As with `Propio`, the code that
// appends an object sees its class and hands over how to release it; the list then releases
// every object from anywhere. Objects of one list are all released the same way: the release
// function given with the last append is the list's.
//
//   CListaPropia<Explosion> explosiones;            // Explosion only declared
//   explosiones.AnadePropio(new Explosion(...));    // where Explosion is complete
//   explosiones.VaciaBorrando();                    // anywhere
#pragma once

#include "base/CLista.h"

template <class T, class Lista = CLista<T*>>
class CListaPropia : public Lista {
public:
    using Liberador = void (*)(T*);

    // Appends an object the list will own, to be deleted through `delete` (the class must be
    // complete here). False, as `Anade`, while the list is walked or when no node can be had:
    // the caller then keeps the object.
    bool AnadePropio(T* objeto) { return AnadePropio(objeto, &Suprime); }
    // The same, released through `libera`.
    bool AnadePropio(T* objeto, Liberador liberador)
    {
        if (!liberador) return false;
        libera = liberador;
        return this->Anade(objeto);
    }
    // Releases one object and unlinks its node (the node must be this list's).
    void BorraNodo(NodoAnillo* nodo)
    {
        if (!nodo || nodo == this->GetCabeza()) return;
        T* objeto = Lista::Valor(nodo);
        this->QuitaNodo(nodo);
        if (libera && objeto) libera(objeto);
    }
    // Releases every object, first to last, and empties the list.
    void VaciaBorrando()
    {
        while (!this->IsVacia()) BorraNodo(this->GetPrimero());
    }
    Liberador GetLiberador() const { return libera; }

private:
    static void Suprime(T* objeto)
    {
        static_assert(sizeof(T) > 0, "deleting needs the complete class");
        delete objeto;
    }
    Liberador libera = nullptr;
};
