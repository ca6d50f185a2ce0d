#include "Juego/Mundo/ZonaOcupacion.h"

#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mundo/Mundo.h"

int32_t ZonaOcupacion::Inicia(int32_t escenarioDado, const float posicionDada[3], float radio, float altura,
                              int32_t idDado)
{
    escenario = escenarioDado;
    for (int32_t i = 0; i < 3; ++i) posicion[i] = posicionDada[i];
    id = idDado;
    const GeometriaEscenario* g = g_Mundo ? g_Mundo->GetGeometriaEscenario(escenario) : nullptr;
    poligono = g ? g->GetPoligonoBajoPunto(posicion[0], posicion[1], posicion[2]) : nullptr;
    if (volumen.SetCilindro(altura, radio) != 0) return 1;
    valida = 1;
    return 0;
}

void ZonaOcupacion::AnadeOcupante(Bicho* criatura)
{
    if (!criatura || ocupantes.GetIteradores() != 0 || ocupantes.Contiene(criatura)) return;
    ocupantes.Anade(criatura);
}
