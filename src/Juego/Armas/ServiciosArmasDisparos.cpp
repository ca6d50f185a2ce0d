#include "Juego/Armas/ServiciosArmasDisparos.h"

#include "Juego/Armas/Disparo.h"

Disparo* ServiciosArmasDisparos::CreaDisparo(const char* clase) { return CreaDisparoPorClase(clase); }

int32_t ServiciosArmasDisparos::IniciaDisparo(Disparo* disparo, Bicho* dueno)
{
    return disparo != nullptr ? disparo->Inicia(dueno) : 1;
}

void ServiciosArmasDisparos::LiberaDisparo(Disparo* disparo)
{
    if (disparo != nullptr) disparo->Desconfigura();
}

void ServiciosArmasDisparos::DestruyeDisparo(Disparo* disparo) { delete disparo; }

int32_t ServiciosArmasDisparos::SerializaDisparo(Disparo* disparo, int32_t direccion, FlujoGrabaCarga* flujo)
{
    return disparo != nullptr && flujo != nullptr ? disparo->Serializa(direccion, flujo) : 1;
}
