#include "Juego/Mapa/CuadrilateroPantalla.h"

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "data/GrabaCarga.h"

bool ProyectaCuadrilatero(const GETransformacion& vista, const float esquinas[4][3], ArrayPuntosPequeno& salida)
{
    if (salida.Redimensiona(4) != 0) return false;
    for (uint32_t i = 0; i < 4; ++i) {
        float p[2];
        vista.Proyecta(p, esquinas[i]);
        salida.puntos[i] = {p[0], p[1]};
    }
    return true;
}

int32_t GrabaCargaBytePadding(int32_t guardando, uint8_t* valor, FlujoGrabaCarga* flujo)
{
    uint8_t relleno[3] = {0, 0, 0};
    return GrabaCargaValor(guardando, valor, flujo) || GrabaCargaBytes(flujo, guardando, relleno, 3) ? 1 : 0;
}
