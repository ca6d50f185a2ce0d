#include "EngineGrafico/Objetos3D/ElementoVistaCamara.h"

int32_t ElementoVistaCamara::Inicia(const int32_t p[3], int32_t valor0, int32_t valor1)
{
    for (int i = 0; i < 3; ++i) posicion[i] = p[i];
    valores[0] = valor0;
    valores[1] = valor1;
    creado = true;
    return 1;
}
