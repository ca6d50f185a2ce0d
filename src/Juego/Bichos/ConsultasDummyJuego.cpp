#include "Juego/Bichos/ConsultasDummyJuego.h"

#include "Juego/Bichos/Dummy.h"

Referenciable* ConsultasDummyJuego::ComoReferenciable(Dummy* dummy) { return dummy; }

Dummy* ConsultasDummyJuego::DesdeReferenciable(Referenciable* referenciable)
{
    return dynamic_cast<Dummy*>(referenciable);
}

Bicho* ConsultasDummyJuego::GetDueno(const Dummy* dummy) { return dummy ? dummy->dueno : nullptr; }

bool ConsultasDummyJuego::GetPosicion(const Dummy* dummy, Vector3D& posicion, PoligonoMapa*& poligono)
{
    if (!dummy || !dummy->IsInicializado() || !dummy->sector) return false;
    posicion = dummy->posicion;
    poligono = dummy->sector;
    return true;
}

uint32_t ConsultasDummyJuego::GetAngulo(const Dummy* dummy) { return dummy ? dummy->angulo + dummy->desfaseAngulo : 0; }
