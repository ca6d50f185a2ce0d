#include "Juego/IA/ColaEstimulos.h"

#include <new>

namespace {

// Deletes every node of a ring closed by its head and leaves the ring empty.
template <typename Nodo>
void VaciaAnillo(Nodo& cabeza, uint32_t& numElementos)
{
    Nodo* nodo = cabeza.siguiente;
    while (nodo != &cabeza) {
        Nodo* siguiente = nodo->siguiente;
        delete nodo;
        nodo = siguiente;
    }
    cabeza.anterior = cabeza.siguiente = &cabeza;
    numElementos = 0;
}

}  // namespace

// ---- ColaEstimulos -----------------------------------------------------------------------------

ColaEstimulos::ColaEstimulos() { cabeza.anterior = cabeza.siguiente = &cabeza; }

void ColaEstimulos::Vacia() { VaciaAnillo(cabeza, numElementos); }

bool ColaEstimulos::CopiaFrente(Estimulo& salida) const
{
    if (IsVacia()) return false;
    salida = cabeza.siguiente->estimulo;
    return true;
}

bool ColaEstimulos::ExtraeFrente(Estimulo* salida)
{
    if (IsVacia()) return false;
    if (salida != nullptr) *salida = cabeza.siguiente->estimulo;
    Quita(cabeza.siguiente);
    return true;
}

void ColaEstimulos::Quita(Nodo* nodo)
{
    if (nodo == nullptr || nodo == &cabeza) return;
    nodo->anterior->siguiente = nodo->siguiente;
    nodo->siguiente->anterior = nodo->anterior;
    delete nodo;
    if (numElementos > 0) --numElementos;
}

ColaEstimulos::Nodo* ColaEstimulos::InsertaAntesDe(Nodo* despues, const Estimulo& estimulo)
{
    Nodo* nodo = new (std::nothrow) Nodo;
    if (nodo == nullptr) return nullptr;
    nodo->estimulo = estimulo;
    nodo->siguiente = despues;
    nodo->anterior = despues->anterior;
    despues->anterior->siguiente = nodo;
    despues->anterior = nodo;
    ++numElementos;
    return nodo;
}

bool ColaEstimulos::AnadeAlFinal(const Estimulo& estimulo)
{
    if (numIteradores != 0) return false;
    return InsertaAntesDe(&cabeza, estimulo) != nullptr;
}

// ---- IteradorCola ------------------------------------------------------------------------------

void IteradorCola::Inicia(ColaEstimulos& nueva, bool atras)
{
    Termina();
    cola = &nueva;
    haciaAtras = atras;
    ++cola->numIteradores;
    actual = atras ? cola->cabeza.anterior : cola->cabeza.siguiente;
}

void IteradorCola::Termina()
{
    if (cola != nullptr && cola->numIteradores > 0) --cola->numIteradores;
    cola = nullptr;
    actual = nullptr;
}

void IteradorCola::Siguiente()
{
    if (IsFin()) return;
    actual = haciaAtras ? actual->anterior : actual->siguiente;
}

void IteradorCola::QuitaActual()
{
    if (IsFin()) return;
    ColaEstimulos::Nodo* quitado = actual;
    Siguiente();
    cola->Quita(quitado);
}

bool IteradorCola::InsertaAntes(const Estimulo& estimulo)
{
    if (cola == nullptr) return false;
    // Walking backwards, "before the current node" is after it in the queue's order.
    ColaEstimulos::Nodo* despues = haciaAtras ? actual->siguiente : actual;
    return cola->InsertaAntesDe(despues, estimulo) != nullptr;
}

// ---- ArrayEstimulos ----------------------------------------------------------------------------

bool ArrayEstimulos::Quita()
{
    const int32_t primero = lista.GetPrimero();
    if (primero == ListaEnArray<Estimulo>::FIN) return false;
    lista.Quita(primero);
    return true;
}

const Estimulo* ArrayEstimulos::GetPrimero() const
{
    const int32_t primero = lista.GetPrimero();
    return primero == ListaEnArray<Estimulo>::FIN ? nullptr : &lista.Get(primero);
}

// ---- ListaPendientes ---------------------------------------------------------------------------

ListaPendientes::ListaPendientes() { cabeza.anterior = cabeza.siguiente = &cabeza; }

bool ListaPendientes::Anade(int32_t entrada, int32_t hueco)
{
    if (numIteradores != 0) return false;
    Nodo* nodo = new (std::nothrow) Nodo;
    if (nodo == nullptr) return false;
    nodo->entrada = entrada;
    nodo->hueco = hueco;
    nodo->siguiente = &cabeza;
    nodo->anterior = cabeza.anterior;
    cabeza.anterior->siguiente = nodo;
    cabeza.anterior = nodo;
    ++numElementos;
    return true;
}

bool ListaPendientes::Quita(int32_t entrada, int32_t hueco)
{
    for (Nodo* nodo = cabeza.siguiente; nodo != &cabeza; nodo = nodo->siguiente) {
        if (nodo->entrada != entrada || nodo->hueco != hueco) continue;
        nodo->anterior->siguiente = nodo->siguiente;
        nodo->siguiente->anterior = nodo->anterior;
        delete nodo;
        --numElementos;
        return true;
    }
    return false;
}

void ListaPendientes::Vacia() { VaciaAnillo(cabeza, numElementos); }
