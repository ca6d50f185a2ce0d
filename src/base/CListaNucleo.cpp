#include "base/CListaNucleo.h"

#include <new>

#include "base/CPoolMemoria.h"

CListaNucleo::CListaNucleo(CPoolMemoria* pool) : pool_(pool) { Reinicia(); }

CListaNucleo::~CListaNucleo()
{
    if (cuenta_ > 0) Vacia();
}

void CListaNucleo::Reinicia()
{
    cabeza_.anterior = cabeza_.siguiente = &cabeza_;
    cabeza_.valor = 0;
    cuenta_ = 0;
    iteradores_ = 0;
}

int CListaNucleo::Inicializa()
{
    Reinicia();
    return 0;
}

bool CListaNucleo::NodosVigentes()
{
    if (!pool_ || cuenta_ == 0) return true;
    if (pool_->IsInicializado() && pool_->GetGeneracion() == generacion_) return true;
    Reinicia();
    return false;
}

NodoAnillo* CListaNucleo::TomaNodo()
{
    if (!pool_) return new (std::nothrow) NodoAnillo{nullptr, nullptr, 0};
    if (pool_ == &g_PoolNodosLista && !AseguraPoolNodos()) return nullptr;
    if (cuenta_ == 0) generacion_ = pool_->GetGeneracion();
    return static_cast<NodoAnillo*>(pool_->Pide());
}

void CListaNucleo::DevuelveNodo(NodoAnillo* nodo)
{
    if (pool_)
        pool_->Libera(nodo);
    else
        delete nodo;
}

bool CListaNucleo::AnadeValor(uintptr_t valor)
{
    if (iteradores_ != 0) return false;
    NodosVigentes();
    NodoAnillo* nodo = TomaNodo();
    if (!nodo) return false;
    nodo->valor = valor;
    nodo->anterior = cabeza_.anterior;
    nodo->siguiente = &cabeza_;
    cabeza_.anterior->siguiente = nodo;
    cabeza_.anterior = nodo;
    ++cuenta_;
    return true;
}

int CListaNucleo::Vacia()
{
    if (NodosVigentes()) {
        NodoAnillo* nodo = cabeza_.siguiente;
        while (nodo != &cabeza_) {
            NodoAnillo* siguiente = nodo->siguiente;
            DevuelveNodo(nodo);
            nodo = siguiente;
        }
    }
    Reinicia();
    return 0;
}

void CListaNucleo::DesenlazaNodo(NodoAnillo* nodo)
{
    nodo->anterior->siguiente = nodo->siguiente;
    nodo->siguiente->anterior = nodo->anterior;
    DevuelveNodo(nodo);
    --cuenta_;
}

bool CListaNucleo::QuitaNodo(NodoAnillo* nodo)
{
    if (!nodo || nodo == &cabeza_ || cuenta_ == 0) return false;
    DesenlazaNodo(nodo);
    return true;
}

NodoAnillo* CListaNucleo::BuscaValorCrudo(uintptr_t valor)
{
    if (!NodosVigentes()) return nullptr;
    for (NodoAnillo* nodo = cabeza_.siguiente; nodo != &cabeza_; nodo = nodo->siguiente)
        if (nodo->valor == valor) return nodo;
    return nullptr;
}
