#include "Juego/Percepcion/DestrozoGrafico.h"

#include <cstring>
#include <new>

#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

namespace {
// A saved name takes at least its length word and its zero.
constexpr uint32_t TAM_MINIMO_NOMBRE = 5;
}  // namespace

void DestrozoGrafico::Vacia(CLista<char*>& lista)
{
    for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza(); n = n->siguiente) delete[] CLista<char*>::Valor(n);
    lista.Vacia();
}

void DestrozoGrafico::VaciaListas()
{
    Vacia(bloquesActivables);
    Vacia(bloquesDesactivables);
}

bool DestrozoGrafico::Anade(CLista<char*>& lista, const char* nombre)
{
    auto* copia = new (std::nothrow) char[TAM_NOMBRE_BLOQUE]();
    if (!copia) return false;
    if (nombre) std::strncpy(copia, nombre, TAM_NOMBRE_BLOQUE - 1);
    if (!lista.Anade(copia)) {
        delete[] copia;
        return false;
    }
    return true;
}

int32_t DestrozoGrafico::GrabaCargaLista(int32_t direccion, CLista<char*>& lista, FlujoGrabaCarga* flujo)
{
    int32_t n = lista.GetCuenta();
    if (direccion == GRABA) {
        if (GrabaCargaValor(GRABA, &n, flujo) != 0) return 1;
        for (NodoAnillo* nodo = lista.GetPrimero(); nodo != lista.GetCabeza(); nodo = nodo->siguiente)
            if (GrabaCargaNombre(GRABA, CLista<char*>::Valor(nodo), flujo) != 0) return 1;
        return 0;
    }
    // A count of zero or less is no names; one the bytes left cannot hold is not a saved entry.
    if (GrabaCargaValor(CARGA, &n, flujo) != 0) return 1;
    if (n > 0 && flujo->GetRestantes() / TAM_MINIMO_NOMBRE < uint64_t(n)) return 1;
    for (int32_t i = 0; i < n; ++i) {
        char nombre[TAM_NOMBRE_BLOQUE] = {};
        if (GrabaCargaNombre(CARGA, nombre, flujo) != 0) return 1;
        Anade(lista, nombre);
    }
    return 0;
}

int32_t DestrozoGrafico::GrabaCargaListas(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) VaciaListas();
    if (GrabaCargaLista(direccion, bloquesActivables, flujo) != 0) return 1;
    return GrabaCargaLista(direccion, bloquesDesactivables, flujo);
}
