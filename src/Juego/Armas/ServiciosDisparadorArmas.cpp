#include "Juego/Armas/ServiciosDisparadorArmas.h"

#include <new>

#include "Juego/Armas/TemporizadorDisparo.h"

TemporizadorDisparo* ServiciosDisparadorArmas::CreaTemporizador() { return new (std::nothrow) TemporizadorDisparo; }

void ServiciosDisparadorArmas::DestruyeTemporizador(TemporizadorDisparo* t) { delete t; }

void ServiciosDisparadorArmas::VinculaTemporizador(TemporizadorDisparo* t, Bicho*)
{
    if (t != nullptr) t->Activa();
}

void ServiciosDisparadorArmas::LimpiaTemporizador(TemporizadorDisparo* t)
{
    if (t != nullptr) t->Desactiva();
}

void ServiciosDisparadorArmas::IniciaTemporizador(TemporizadorDisparo* t, int32_t tipoArma)
{
    if (t != nullptr) t->Empieza(tipoArma);
}

int32_t ServiciosDisparadorArmas::GetFase(TemporizadorDisparo* t) { return t != nullptr ? t->fase : 0; }

int32_t ServiciosDisparadorArmas::GetEnfriamiento(TemporizadorDisparo* t)
{
    return t != nullptr ? t->recargaRestante : 0;
}

void ServiciosDisparadorArmas::PasoTemporizador(TemporizadorDisparo* t)
{
    if (t == nullptr) return;
    t->ReduceRecarga();
    t->Paso();
}

int32_t ServiciosDisparadorArmas::GetModoRafaga(TemporizadorDisparo* t) { return t != nullptr ? t->claseApuntado : 2; }

void ServiciosDisparadorArmas::SetModoRafaga(TemporizadorDisparo* t, int32_t modo)
{
    if (t != nullptr) t->claseApuntado = modo;
}

int32_t ServiciosDisparadorArmas::SerializaTemporizador(TemporizadorDisparo* t, int32_t direccion,
                                                        FlujoGrabaCarga* flujo)
{
    return t != nullptr ? t->Serializa(direccion, flujo) : 1;
}
