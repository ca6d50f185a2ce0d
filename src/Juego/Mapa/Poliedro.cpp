#include "Juego/Mapa/Poliedro.h"

int32_t Poliedro::Lee(const NodoDatos*)
{
    Libera();
    ReiniciaComunes();
    angulo = 0;
    radio = RADIO_ESFERA_DEFECTO;
    inicializada = 1;
    return 0;
}

void Poliedro::GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno)
{
    if (contorno.Redimensiona(4) != 0) return;
    const PuntoPantalla c = GetPuntoPantallaCentro(vista);
    const float x = static_cast<float>(c.x), y = static_cast<float>(c.y);
    contorno.puntos[0] = {x - 10.0f, y - 10.0f};
    contorno.puntos[1] = {x + 10.0f, y - 10.0f};
    contorno.puntos[2] = {x - 10.0f, y + 10.0f};
    contorno.puntos[3] = {x + 10.0f, y + 10.0f};
}
