// The list the program keeps nearly all of its collections in, and its iterator.
//
//   CLista<Objeto*> lista;
//   lista.Anade(objeto);
//   CIteradorLista<Objeto*> it;
//   for (it.Inicia(&lista, true); !it.IsFinal(); it.Avanza()) Usa(it.Actual());
//   it.Termina();
//
// While an iterator is attached the list refuses new elements (`Anade` answers false), so that
// nothing is appended under a running iteration; elements are removed during an iteration only
// through the iterator (`BorraActual`). Nodes come from the shared node pool.
#pragma once

#include <cstdint>
#include <type_traits>

#include "base/CListaNucleo.h"
#include "base/CPoolMemoria.h"
#include "base/ValorLista.h"

// The typed face shared by the pooled and the heap lists.
template <ValorDeLista T>
class CListaDe : public CListaNucleo {
public:
    // Appends at the tail. False (nothing stored, the caller keeps the value) while an iterator
    // is attached or when no node can be had.
    bool Anade(T valor) { return AnadeValor(APalabraLista(valor)); }
    // The first node, from the front, holding the value; null when none does.
    NodoAnillo* BuscaValor(T valor) { return BuscaValorCrudo(APalabraLista(valor)); }
    bool Contiene(T valor) { return BuscaValor(valor) != nullptr; }
    static T Valor(const NodoAnillo* nodo) { return DePalabraLista<T>(nodo->valor); }

    // Deletes every value (pointer lists only) and empties the list.
    void VaciaLiberando() requires(std::is_pointer_v<T> && !std::is_void_v<std::remove_pointer_t<T>>)
    {
        for (NodoAnillo* nodo = GetPrimero(); nodo != GetCabeza();) {
            NodoAnillo* siguiente = nodo->siguiente;
            delete Valor(nodo);
            nodo = siguiente;
        }
        Vacia();
    }

protected:
    explicit CListaDe(CPoolMemoria* pool) : CListaNucleo(pool) {}
};

template <ValorDeLista T = void*>
class CLista : public CListaDe<T> {
public:
    CLista() : CListaDe<T>(&g_PoolNodosLista) {}
};

// Walks a list forward or backward. Attached, it holds one count of the list's iterators.
template <ValorDeLista T = void*>
class CIteradorLista {
public:
    CIteradorLista() = default;
    // An iterator left attached would keep its list closed to new elements forever.
    ~CIteradorLista() { Termina(); }
    CIteradorLista(const CIteradorLista&) = delete;
    CIteradorLista& operator=(const CIteradorLista&) = delete;

    // Detaches from any previous list, then attaches to this one at its first (forward) or last
    // node. Returns the list.
    CListaDe<T>* Inicia(CListaDe<T>* recorrida, bool adelante)
    {
        Termina();
        lista = recorrida;
        inverso = !adelante;
        if (!lista) {
            actual = nullptr;
            alFinal = true;
            return nullptr;
        }
        actual = adelante ? lista->GetPrimero() : lista->GetUltimo();
        alFinal = actual == lista->GetCabeza();
        lista->SumaIterador();
        adjunto = true;
        return lista;
    }
    CListaDe<T>* Empieza(CListaDe<T>* lista, bool adelante) { return Inicia(lista, adelante); }

    void Avanza()
    {
        if (alFinal) return;
        actual = inverso ? actual->anterior : actual->siguiente;
        alFinal = actual == lista->GetCabeza();
    }
    // Advances and gives the value then current (the end gives a zero value).
    T AvanzaValor()
    {
        Avanza();
        return Actual();
    }
    // Removes the current element and moves on in the iteration's direction.
    bool BorraActual()
    {
        if (alFinal) return false;
        NodoAnillo* nodo = actual;
        actual = inverso ? nodo->anterior : nodo->siguiente;
        lista->DesenlazaNodo(nodo);
        alFinal = actual == lista->GetCabeza();
        return true;
    }
    CListaDe<T>* Termina()
    {
        if (adjunto) {
            lista->RestaIterador();
            adjunto = false;
        }
        return lista;
    }

    bool IsFinal() const { return alFinal; }
    bool IsAdjunto() const { return adjunto; }
    T Actual() const { return alFinal ? T{} : CListaDe<T>::Valor(actual); }
    NodoAnillo* GetNodo() const { return alFinal ? nullptr : actual; }
    CListaDe<T>* GetLista() const { return lista; }

private:
    bool adjunto = false;
    bool alFinal = true;
    bool inverso = true;
    CListaDe<T>* lista = nullptr;
    NodoAnillo* actual = nullptr;
};
