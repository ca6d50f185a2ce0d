#include "Juego/Mundo/ColaOperaciones.h"

#include "base/CPoolMemoria.h"

ColaOperaciones::ColaOperaciones() : pool(&g_PoolNodosOperacion) { Reinicia(); }

void ColaOperaciones::Reinicia()
{
    cabeza.anterior = cabeza.siguiente = &cabeza;
    cabeza.op = 0;
    cabeza.objeto = nullptr;
    cuenta = 0;
}

bool ColaOperaciones::NodosVigentes()
{
    if (cuenta == 0) return true;
    if (pool->IsInicializado() && pool->GetGeneracion() == generacion) return true;
    Reinicia();
    return false;
}

OperacionLista* ColaOperaciones::GetPrimera()
{
    NodosVigentes();
    return cabeza.siguiente;
}

bool ColaOperaciones::Encola(int32_t op, void* objeto)
{
    if (bloqueo != 0) return false;
    NodosVigentes();
    static_assert(sizeof(OperacionLista) <= 32, "a request must fit an element of the operation pool");
    if (pool->GetTamElemento() < static_cast<int32_t>(sizeof(OperacionLista))) return false;
    auto* nodo = static_cast<OperacionLista*>(pool->Pide());
    if (!nodo) return false;
    if (cuenta == 0) generacion = pool->GetGeneracion();
    nodo->op = op;
    nodo->objeto = objeto;
    nodo->anterior = cabeza.anterior;
    nodo->siguiente = &cabeza;
    cabeza.anterior->siguiente = nodo;
    cabeza.anterior = nodo;
    ++cuenta;
    return true;
}

void ColaOperaciones::Quita(OperacionLista* nodo)
{
    if (!nodo || nodo == &cabeza || cuenta == 0) return;
    nodo->anterior->siguiente = nodo->siguiente;
    nodo->siguiente->anterior = nodo->anterior;
    pool->Libera(nodo);
    --cuenta;
}

void ColaOperaciones::Vacia()
{
    if (NodosVigentes()) {
        OperacionLista* nodo = cabeza.siguiente;
        while (nodo != &cabeza) {
            OperacionLista* siguiente = nodo->siguiente;
            pool->Libera(nodo);
            nodo = siguiente;
        }
    }
    Reinicia();
}
