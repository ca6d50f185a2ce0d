#include "EngineGrafico/Animacion/GEControlTorreta.h"

#include "EngineGrafico/Objetos3D/GEMallaPose.h"

bool GEControlTorreta::IsNodoControlado(uint32_t nodo) const
{
    if (EsSlot(nodoCasco, nodo)) return cabeceo != 0.0f || alabeo != 0.0f || altura != 0.0f;
    if (EsSlot(nodoTorreta, nodo)) return giroTorreta != 0.0f;
    return false;
}

bool GEControlTorreta::CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre,
                                   const GENodoEsqueleto* registroPadre, const GENodoEsqueleto& registro)
{
    if (EsSlot(nodoCasco, nodo)) {
        pose.rotacionLocal = GECuaternion::Multiplica(RotacionEje(0, 1, 0, cabeceo), RotacionEje(1, 0, 0, alabeo));
        pose.traslacionLocal[2] = altura;
    } else if (EsSlot(nodoTorreta, nodo)) {
        pose.rotacionLocal = RotacionEje(0, 0, 1, -giroTorreta);
    }
    return GEControlModelo::CalculaNodo(nodo, pose, padre, registroPadre, registro);
}
