// A world list whose changes are deferred. The lists of the world are walked all through a tick
// while creatures are created, destroyed and changed, so nothing changes a list while it may be
// walked: add, remove and clear requests are queued and the world applies every queue in one pass
// at the end of the tick.
//
//   lista.EncolaAnade(bicho);          // member from the next application on
//   if (lista.EstaraEnLista(bicho))    // sees the queued requests already
//   lista.Aplica();                    // end of tick
//
// The members are walked with a protected walk (`CIteradorListaProtegida`), which counts itself
// in `bloqueos` (the list's walk counter) and holds an iterator on `lista` (the members).
#pragma once

#include <cstdint>
#include <type_traits>

#include "Juego/Mundo/ColaOperaciones.h"
#include "base/CListaProtegida.h"

template <class T>
requires std::is_pointer_v<T>
class ListaDiferida : public CListaProtegida<T> {
public:
    // Queued requests, oldest first.
    ColaOperaciones pendientes;

    int32_t GetRecorridos() const { return this->bloqueos; }
    CLista<T>& GetElementos() { return this->lista; }
    bool IsRecorrida() const { return this->bloqueos != 0 || this->lista.GetIteradores() != 0; }

    // Queue one request; false when the queue refuses it (it is being applied, or no node).
    bool EncolaAnade(T objeto) { return pendientes.Encola(OP_ANADE, Opaco(objeto)); }
    bool EncolaQuita(T objeto) { return pendientes.Encola(OP_QUITA, Opaco(objeto)); }
    bool EncolaVacia() { return pendientes.Encola(OP_VACIA, nullptr); }

    // Whether the object will be a member once the queue is applied: its membership now, then
    // every queued add (true) and remove (false) about it, oldest first. A queued clear is not
    // taken into account.
    bool EstaraEnLista(T objeto)
    {
        bool sera = this->lista.Contiene(objeto);
        void* o = Opaco(objeto);
        for (OperacionLista* p = pendientes.GetPrimera(); p != pendientes.GetFin(); p = p->siguiente) {
            if (p->objeto != o) continue;
            if (p->op == OP_ANADE)
                sera = true;
            else if (p->op == OP_QUITA)
                sera = false;
        }
        return sera;
    }

    // Queues an add unless the object will already be a member. 0 when queued; 1 when it will
    // already be a member or the queue refused the request.
    int32_t AnadeSiFalta(T objeto)
    {
        if (EstaraEnLista(objeto)) return 1;
        return EncolaAnade(objeto) ? 0 : 1;
    }
    // Queues a remove: 0, or 1 when the queue refuses it.
    int32_t QuitaDiferido(T objeto) { return EncolaQuita(objeto) ? 0 : 1; }

    // Carries out the queued requests, oldest first: an add appends (no duplicate test), a
    // remove unlinks the first node holding the object, a clear empties the list. While the
    // members are being walked nothing is applied, and an add that finds no node stops the
    // pass: those requests stay queued, in order, for the next application, so that the list
    // always ends up as the requests say. True when the queue was emptied.
    bool Aplica()
    {
        if (IsRecorrida()) return pendientes.IsVacia();
        ++pendientes.bloqueo;
        OperacionLista* p = pendientes.GetPrimera();
        while (p != pendientes.GetFin()) {
            const T objeto = static_cast<T>(p->objeto);
            if (p->op == OP_ANADE) {
                if (!this->lista.Anade(objeto)) break;
            } else if (p->op == OP_QUITA) {
                this->lista.QuitaNodo(this->lista.BuscaValor(objeto));
            } else if (p->op == OP_VACIA) {
                this->lista.Vacia();
            }
            OperacionLista* siguiente = p->siguiente;
            pendientes.Quita(p);
            p = siguiente;
        }
        --pendientes.bloqueo;
        return pendientes.IsVacia();
    }

    // Teardown: drops every request and every member (the objects are not touched).
    void Vacia()
    {
        pendientes.Vacia();
        this->lista.Vacia();
        this->bloqueos = 0;
    }

private:
    static void* Opaco(T objeto) { return const_cast<void*>(static_cast<const volatile void*>(objeto)); }
};
