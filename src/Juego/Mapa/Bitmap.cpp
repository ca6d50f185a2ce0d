#include "Juego/Mapa/Bitmap.h"

#include <algorithm>
#include <cstdlib>

int32_t Bitmap::Lee(const NodoDatos*)
{
    Libera();
    ReiniciaComunes();
    rectX = rectY = rectAncho = rectAlto = 0;
    radio = RADIO_ESFERA_DEFECTO;
    inicializada = 1;
    return 0;
}

void Bitmap::SetRect(int32_t x, int32_t y, int32_t ancho, int32_t alto)
{
    rectX = x;
    rectY = y;
    rectAncho = ancho;
    rectAlto = alto;
    const int64_t mayor = std::max({std::llabs(int64_t{x}), std::llabs(int64_t{y}), std::llabs(int64_t{x} + ancho),
                                    std::llabs(int64_t{y} + alto)});
    radio = EnteroPantalla(1.5 * static_cast<double>(mayor));
}

void Bitmap::GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno)
{
    if (contorno.Redimensiona(4) != 0) return;
    const PuntoPantalla c = GetPuntoPantallaCentro(vista);
    const float x0 = static_cast<float>(int64_t{c.x} + rectX), y0 = static_cast<float>(int64_t{c.y} + rectY);
    const float x1 = x0 + static_cast<float>(rectAncho), y1 = y0 + static_cast<float>(rectAlto);
    contorno.puntos[0] = {x0, y0};
    contorno.puntos[1] = {x1, y0};
    contorno.puntos[2] = {x1, y1};
    contorno.puntos[3] = {x0, y1};
}
