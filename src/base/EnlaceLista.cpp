#include "base/EnlaceLista.h"

EnlaceLista::EnlaceLista(const EnlaceLista& otro) { Enlaza(otro.objetivo_); }

EnlaceLista& EnlaceLista::operator=(const EnlaceLista& otro)
{
    if (this != &otro && objetivo_ != otro.objetivo_) Enlaza(otro.objetivo_);
    return *this;
}

void EnlaceLista::InicializaCabeza()
{
    objetivo_ = nullptr;
    siguiente_ = anterior_ = this;
}

void EnlaceLista::Enlaza(Referenciable* objetivo)
{
    Desenlaza();
    if (!objetivo) return;
    EnlaceLista& cabeza = objetivo->GetCabezaEnlaces();
    objetivo_ = objetivo;
    anterior_ = &cabeza;
    siguiente_ = cabeza.siguiente_;
    cabeza.siguiente_->anterior_ = this;
    cabeza.siguiente_ = this;
}

EnlaceLista* EnlaceLista::Desenlaza()
{
    EnlaceLista* siguiente = siguiente_;
    if (!objetivo_) return siguiente;
    anterior_->siguiente_ = siguiente_;
    siguiente_->anterior_ = anterior_;
    InicializaCabeza();
    return siguiente;
}

void EnlaceLista::DesenlazaTodos(EnlaceLista& cabeza)
{
    while (cabeza.siguiente_ != &cabeza) {
        EnlaceLista* enlace = cabeza.siguiente_;
        cabeza.siguiente_ = enlace->siguiente_;
        enlace->siguiente_->anterior_ = &cabeza;
        enlace->InicializaCabeza();
    }
}
