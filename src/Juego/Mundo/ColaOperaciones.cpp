#include "Juego/Mundo/ColaOperaciones.h"

#include "base/CPoolMemoria.h"

ColaOperaciones::ColaOperaciones() : pool_(&g_PoolNodosOperacion) { Reinicia(); }

void ColaOperaciones::Reinicia()
{
    cabeza_.anterior = cabeza_.siguiente = &cabeza_;
    cabeza_.op = 0;
    cabeza_.objeto = nullptr;
    cuenta = 0;
}

bool ColaOperaciones::NodosVigentes()
{
    if (cuenta == 0) return true;
    if (pool_->IsInicializado() && pool_->GetGeneracion() == generacion_) return true;
    Reinicia();
    return false;
}

OperacionLista* ColaOperaciones::GetPrimera()
{
    NodosVigentes();
    return cabeza_.siguiente;
}

bool ColaOperaciones::Encola(int32_t op, void* objeto)
{
    if (bloqueo != 0) return false;
    NodosVigentes();
    static_assert(sizeof(OperacionLista) <= 32, "a request must fit an element of the operation pool");
    if (pool_->GetTamElemento() < static_cast<int32_t>(sizeof(OperacionLista))) return false;
    auto* nodo = static_cast<OperacionLista*>(pool_->Pide());
    if (!nodo) return false;
    if (cuenta == 0) generacion_ = pool_->GetGeneracion();
    nodo->op = op;
    nodo->objeto = objeto;
    nodo->anterior = cabeza_.anterior;
    nodo->siguiente = &cabeza_;
    cabeza_.anterior->siguiente = nodo;
    cabeza_.anterior = nodo;
    ++cuenta;
    return true;
}

void ColaOperaciones::Quita(OperacionLista* nodo)
{
    if (!nodo || nodo == &cabeza_ || cuenta == 0) return;
    nodo->anterior->siguiente = nodo->siguiente;
    nodo->siguiente->anterior = nodo->anterior;
    pool_->Libera(nodo);
    --cuenta;
}

void ColaOperaciones::Vacia()
{
    if (NodosVigentes()) {
        OperacionLista* nodo = cabeza_.siguiente;
        while (nodo != &cabeza_) {
            OperacionLista* siguiente = nodo->siguiente;
            pool_->Libera(nodo);
            nodo = siguiente;
        }
    }
    Reinicia();
}
