#include "base/CListaNucleo.h"

#include <new>

#include "base/CPoolMemoria.h"

CListaNucleo::CListaNucleo(CPoolMemoria* pool) : pool(pool) { Reinicia(); }

CListaNucleo::~CListaNucleo()
{
    if (cuenta > 0) Vacia();
}

void CListaNucleo::Reinicia()
{
    cabeza.anterior = cabeza.siguiente = &cabeza;
    cabeza.valor = 0;
    cuenta = 0;
    iteradores = 0;
}

int CListaNucleo::Inicializa()
{
    Reinicia();
    return 0;
}

bool CListaNucleo::NodosVigentes()
{
    if (!pool || cuenta == 0) return true;
    if (pool->IsInicializado() && pool->GetGeneracion() == generacion) return true;
    Reinicia();
    return false;
}

NodoAnillo* CListaNucleo::TomaNodo()
{
    if (!pool) return new (std::nothrow) NodoAnillo{nullptr, nullptr, 0};
    if (pool == &g_PoolNodosLista && !AseguraPoolNodos()) return nullptr;
    if (cuenta == 0) generacion = pool->GetGeneracion();
    return static_cast<NodoAnillo*>(pool->Pide());
}

void CListaNucleo::DevuelveNodo(NodoAnillo* nodo)
{
    if (pool)
        pool->Libera(nodo);
    else
        delete nodo;
}

bool CListaNucleo::AnadeValor(uintptr_t valor)
{
    if (iteradores != 0) return false;
    NodosVigentes();
    NodoAnillo* nodo = TomaNodo();
    if (!nodo) return false;
    nodo->valor = valor;
    nodo->anterior = cabeza.anterior;
    nodo->siguiente = &cabeza;
    cabeza.anterior->siguiente = nodo;
    cabeza.anterior = nodo;
    ++cuenta;
    return true;
}

// The iterator count survives: an iterator still attached detaches later and gives its count
// back, so clearing it here would let a second iterator's list take new elements while that one
// walks it. An attached iterator must start again (`Inicia`) before it walks the emptied list.
int CListaNucleo::Vacia()
{
    const int32_t adjuntos = iteradores;
    if (NodosVigentes()) {
        NodoAnillo* nodo = cabeza.siguiente;
        while (nodo != &cabeza) {
            NodoAnillo* siguiente = nodo->siguiente;
            DevuelveNodo(nodo);
            nodo = siguiente;
        }
    }
    Reinicia();
    iteradores = adjuntos;
    return 0;
}

void CListaNucleo::DesenlazaNodo(NodoAnillo* nodo)
{
    nodo->anterior->siguiente = nodo->siguiente;
    nodo->siguiente->anterior = nodo->anterior;
    DevuelveNodo(nodo);
    --cuenta;
}

bool CListaNucleo::QuitaNodo(NodoAnillo* nodo)
{
    if (!nodo || nodo == &cabeza || cuenta == 0) return false;
    DesenlazaNodo(nodo);
    return true;
}

NodoAnillo* CListaNucleo::BuscaValorCrudo(uintptr_t valor)
{
    if (!NodosVigentes()) return nullptr;
    for (NodoAnillo* nodo = cabeza.siguiente; nodo != &cabeza; nodo = nodo->siguiente)
        if (nodo->valor == valor) return nodo;
    return nullptr;
}
