// The queue of pending requests of a deferred list: add, remove and clear requests about an
// object, kept oldest first until the list applies them. Nodes come from the operation pool
// (`g_PoolNodosOperacion`); while the queue is being walked (`bloqueo`), new requests are refused.
#pragma once

#include <cstdint>

class CPoolMemoria;

// One queued request.
struct OperacionLista {
    OperacionLista* anterior;
    OperacionLista* siguiente;
    int32_t op;  // OP_ANADE, OP_QUITA or OP_VACIA
    void* objeto;
};

constexpr int32_t OP_ANADE = 1;
constexpr int32_t OP_QUITA = 2;
constexpr int32_t OP_VACIA = 3;

class ColaOperaciones {
public:
    ColaOperaciones();
    ~ColaOperaciones() { Vacia(); }
    ColaOperaciones(const ColaOperaciones&) = delete;
    ColaOperaciones& operator=(const ColaOperaciones&) = delete;

    // Queues a request at the tail. False (nothing queued) while the queue is walked or when the
    // pool has no node to give.
    bool Encola(int32_t op, void* objeto);
    // Unlinks a node of this queue and gives it back to the pool.
    void Quita(OperacionLista* nodo);
    // Gives every node back; the count goes to 0.
    void Vacia();

    // Oldest request, and the end mark to compare with when walking forward.
    OperacionLista* GetPrimera();
    const OperacionLista* GetFin() const { return &cabeza; }

    int32_t GetCuenta() const { return cuenta; }
    bool IsVacia() const { return cuenta == 0; }

    // Requests queued (not walked as elements: `GetPrimera` and the links are the walk).
    int32_t cuenta = 0;
    // Walks of the queue in progress; requests are refused while it is not 0.
    int32_t bloqueo = 0;

private:
    // False (and the queue reset to empty) when the pool was released since the nodes were
    // taken: they no longer exist.
    bool NodosVigentes();
    void Reinicia();

    OperacionLista cabeza;  // anterior = newest, siguiente = oldest
    CPoolMemoria* pool;
    uint32_t generacion = 0;
};
