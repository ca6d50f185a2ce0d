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
    CListaDe<T>* Inicia(CListaDe<T>* lista, bool adelante)
    {
        Termina();
        lista_ = lista;
        inverso_ = !adelante;
        if (!lista_) {
            actual_ = nullptr;
            alFinal_ = true;
            return nullptr;
        }
        actual_ = adelante ? lista_->GetPrimero() : lista_->GetUltimo();
        alFinal_ = actual_ == lista_->GetCabeza();
        lista_->SumaIterador();
        adjunto_ = true;
        return lista_;
    }
    CListaDe<T>* Empieza(CListaDe<T>* lista, bool adelante) { return Inicia(lista, adelante); }

    void Avanza()
    {
        if (alFinal_) return;
        actual_ = inverso_ ? actual_->anterior : actual_->siguiente;
        alFinal_ = actual_ == lista_->GetCabeza();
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
        if (alFinal_) return false;
        NodoAnillo* nodo = actual_;
        actual_ = inverso_ ? nodo->anterior : nodo->siguiente;
        lista_->DesenlazaNodo(nodo);
        alFinal_ = actual_ == lista_->GetCabeza();
        return true;
    }
    CListaDe<T>* Termina()
    {
        if (adjunto_) {
            lista_->RestaIterador();
            adjunto_ = false;
        }
        return lista_;
    }

    bool IsFinal() const { return alFinal_; }
    bool IsAdjunto() const { return adjunto_; }
    T Actual() const { return alFinal_ ? T{} : CListaDe<T>::Valor(actual_); }
    NodoAnillo* GetNodo() const { return alFinal_ ? nullptr : actual_; }
    CListaDe<T>* GetLista() const { return lista_; }

private:
    bool adjunto_ = false;
    bool alFinal_ = true;
    bool inverso_ = true;
    CListaDe<T>* lista_ = nullptr;
    NodoAnillo* actual_ = nullptr;
};
