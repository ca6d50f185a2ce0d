#include "EngineGrafico/Raster/GECapaFondo.h"

void GECapaFondo::Libera()
{
    if (!creada) return;
    for (auto& im : imagenes) im.reset();
    mascara.reset();
}
