#include "base/EnlaceLista.h"

EnlaceLista::EnlaceLista(const EnlaceLista& otro) { Enlaza(otro.objetivo); }

EnlaceLista& EnlaceLista::operator=(const EnlaceLista& otro)
{
    if (this != &otro && objetivo != otro.objetivo) Enlaza(otro.objetivo);
    return *this;
}

void EnlaceLista::InicializaCabeza()
{
    objetivo = nullptr;
    siguiente = anterior = this;
}

void EnlaceLista::Enlaza(Referenciable* destino)
{
    Desenlaza();
    if (!destino) return;
    EnlaceLista& cabeza = destino->GetCabezaEnlaces();
    objetivo = destino;
    anterior = &cabeza;
    siguiente = cabeza.siguiente;
    cabeza.siguiente->anterior = this;
    cabeza.siguiente = this;
}

EnlaceLista* EnlaceLista::Desenlaza()
{
    EnlaceLista* proximo = siguiente;
    if (!objetivo) return proximo;
    anterior->siguiente = siguiente;
    siguiente->anterior = anterior;
    InicializaCabeza();
    return proximo;
}

void EnlaceLista::DesenlazaTodos(EnlaceLista& cabeza)
{
    while (cabeza.siguiente != &cabeza) {
        EnlaceLista* enlace = cabeza.siguiente;
        cabeza.siguiente = enlace->siguiente;
        enlace->siguiente->anterior = &cabeza;
        enlace->InicializaCabeza();
    }
}
