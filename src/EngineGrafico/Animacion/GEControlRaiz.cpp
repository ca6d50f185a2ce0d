#include "EngineGrafico/Animacion/GEControlRaiz.h"

#include "EngineGrafico/Objetos3D/GEMallaPose.h"

bool GEControlRaiz::IsNodoControlado(uint32_t nodo) const
{
    return nodoRaiz >= 0 && static_cast<uint32_t>(nodoRaiz) == nodo &&
           (cabeceo != 0.0f || alabeo != 0.0f || altura != 0.0f);
}

bool GEControlRaiz::CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre,
                                const GENodoEsqueleto* registroPadre, const GENodoEsqueleto& registro)
{
    if (nodoRaiz >= 0 && static_cast<uint32_t>(nodoRaiz) == nodo) {
        pose.rotacionLocal = GECuaternion::Multiplica(RotacionEje(0, 1, 0, cabeceo), RotacionEje(1, 0, 0, alabeo));
        pose.traslacionLocal[2] = altura;
    }
    return GEControlModelo::CalculaNodo(nodo, pose, padre, registroPadre, registro);
}
