// The containers of a soldier's stimuli:
//
// - `ColaEstimulos`, the soldier's stimulus queue: a circular doubly linked list through a head
//   node, its nodes allocated one by one, ordered by descending priority (the senses insert each
//   stimulus in its place through an iterator); the front is the stimulus the behaviour acts on.
//   While an iterator is attached the queue refuses appends at the back, so that a walk never
//   meets a node added behind it.
// - `ArrayEstimulos`, the stimuli posted to the senses, kept in arrival order in a node array.
// - `ListaPendientes`, the incident participations waiting to be made: {entry, slot} pairs.
#pragma once

#include <cstdint>

#include "Juego/IA/Estimulo.h"
#include "base/ListaEnArray.h"

class ColaEstimulos {
public:
    struct Nodo {
        Nodo* anterior = nullptr;  // the node before it, towards the front
        Nodo* siguiente = nullptr;  // the node after it, towards the back
        Estimulo estimulo;
    };

    // Empty, no iterator attached.
    ColaEstimulos();
    ~ColaEstimulos() { Vacia(); }
    ColaEstimulos(const ColaEstimulos&) = delete;
    ColaEstimulos& operator=(const ColaEstimulos&) = delete;

    // Frees every node (their references released); the counts are kept as they are otherwise.
    void Inicializa() { Vacia(); }
    void Vacia();
    // Copies the front out; false when the queue is empty.
    bool CopiaFrente(Estimulo& salida) const;
    // Removes the front, copying it out when asked; false when the queue is empty.
    bool ExtraeFrente(Estimulo* salida);
    // Unlinks and frees a node of this queue.
    void Quita(Nodo* nodo);
    // Appends a copy at the back; false while an iterator is attached or when no node can be had
    // (the queue is then unchanged).
    bool AnadeAlFinal(const Estimulo& estimulo);

    bool IsVacia() const { return numElementos == 0; }
    uint32_t GetNumElementos() const { return numElementos; }
    uint32_t GetNumIteradores() const { return numIteradores; }
    // The front record; null when empty.
    const Estimulo* GetFrente() const { return IsVacia() ? nullptr : &cabeza.siguiente->estimulo; }
    Estimulo* GetFrente() { return IsVacia() ? nullptr : &cabeza.siguiente->estimulo; }

private:
    friend class IteradorCola;
    // Links a new copy of the stimulus right before `despues` (towards the front); null when no
    // node can be had.
    Nodo* InsertaAntesDe(Nodo* despues, const Estimulo& estimulo);

    Nodo cabeza;  // its record holds no stimulus
    uint32_t numElementos = 0;
    uint32_t numIteradores = 0;
};

// A walk over a queue from the front (or from the back); the queue counts it while attached.
class IteradorCola {
public:
    IteradorCola() = default;
    ~IteradorCola() { Termina(); }
    IteradorCola(const IteradorCola&) = delete;
    IteradorCola& operator=(const IteradorCola&) = delete;

    // Attaches at the front (`haciaAtras` false) or at the back.
    void Inicia(ColaEstimulos& cola, bool haciaAtras);
    // Detaches; nothing when not attached.
    void Termina();
    bool IsFin() const { return cola == nullptr || actual == &cola->cabeza; }
    // The current record; null at the end.
    Estimulo* Actual() { return IsFin() ? nullptr : &actual->estimulo; }
    ColaEstimulos::Nodo* GetNodo() { return IsFin() ? nullptr : actual; }
    void Siguiente();
    // Removes the current node and goes on with the one that followed it.
    void QuitaActual();
    // Inserts a copy before the current node in the walk's order (at the end of the walk when it
    // has ended); the current node stays current. False when not attached or no node can be had.
    bool InsertaAntes(const Estimulo& estimulo);

private:
    ColaEstimulos* cola = nullptr;
    ColaEstimulos::Nodo* actual = nullptr;
    bool haciaAtras = false;
};

// The stimuli posted to the senses, oldest first.
class ArrayEstimulos {
public:
    // Room for `capacidad` stimuli, growing by `crecimiento`; false when it cannot be had.
    bool Crea(int32_t capacidad, int32_t crecimiento) { return lista.Crea(capacidad, crecimiento); }
    // Copies the stimulus in at the back; false when the array is full and cannot grow.
    bool Anade(const Estimulo& estimulo) { return lista.Anade(estimulo) != ListaEnArray<Estimulo>::FIN; }
    // Removes the oldest; false when empty.
    bool Quita();
    bool Crece() { return lista.Crece(); }
    // The oldest; null when empty.
    const Estimulo* GetPrimero() const;
    ListaEnArray<Estimulo>& GetLista() { return lista; }

private:
    ListaEnArray<Estimulo> lista;
};

// The incident participations waiting to be made.
class ListaPendientes {
public:
    struct Nodo {
        Nodo* anterior = nullptr;
        Nodo* siguiente = nullptr;
        int32_t entrada = 0;
        int32_t hueco = 0;
    };

    ListaPendientes();
    ~ListaPendientes() { Vacia(); }
    ListaPendientes(const ListaPendientes&) = delete;
    ListaPendientes& operator=(const ListaPendientes&) = delete;

    // Appends at the back; false while an iterator is attached or when no node can be had.
    bool Anade(int32_t entrada, int32_t hueco);
    // Removes the first pair equal to the given one; false when there is none.
    bool Quita(int32_t entrada, int32_t hueco);
    void Vacia();
    uint32_t GetNumElementos() const { return numElementos; }
    // The first node and the one after a node; null past the end.
    const Nodo* GetPrimero() const { return cabeza.siguiente == &cabeza ? nullptr : cabeza.siguiente; }
    const Nodo* GetSiguiente(const Nodo* nodo) const { return nodo->siguiente == &cabeza ? nullptr : nodo->siguiente; }
    // Walks attach and detach here; appends are refused while one is attached.
    void AnadeIterador() { ++numIteradores; }
    void QuitaIterador()
    {
        if (numIteradores > 0) --numIteradores;
    }

private:
    Nodo cabeza;
    uint32_t numElementos = 0;
    uint32_t numIteradores = 0;
};
