#include "EngineGrafico/Objetos3D/RanuraCapaFondo.h"

void RanuraCapaFondo::SetFuente(const void* f)
{
    fuente = f;
    cambiada = true;
}

void RanuraCapaFondo::QuitaFuente()
{
    if (fuente == nullptr) return;
    fuente = nullptr;
    cambiada = true;
}

void RanuraCapaFondo::SetPosicion(int32_t palabra0, int32_t palabra1, const float p[2])
{
    if (fuente == nullptr) return;
    palabras[0] = palabra0;
    palabras[1] = palabra1;
    posicion[0] = p[0];
    posicion[1] = p[1];
    cambiada = true;
}
