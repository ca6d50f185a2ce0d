#include "EngineGrafico/Animacion/GEControlFoco.h"

#include "EngineGrafico/Objetos3D/GEMallaPose.h"

bool GEControlFoco::CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre,
                                const GENodoEsqueleto* registroPadre, const GENodoEsqueleto& registro)
{
    if (nodoFoco >= 0 && static_cast<uint32_t>(nodoFoco) == nodo)
        pose.rotacionLocal = RotacionEje(0, 1, 0, inclinacion);
    return GEControlModelo::CalculaNodo(nodo, pose, padre, registroPadre, registro);
}
