#include "EngineGrafico/Animacion/GEControlAscensor.h"

#include "EngineGrafico/Objetos3D/GEMallaPose.h"

bool GEControlAscensor::IsNodoControlado(uint32_t nodo) const
{
    return apertura != 0.0f && (EsSlot(nodoPuertaIzq, nodo) || EsSlot(nodoPuertaDer, nodo));
}

bool GEControlAscensor::CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre,
                                    const GENodoEsqueleto* registroPadre, const GENodoEsqueleto& registro)
{
    if (EsSlot(nodoPuertaIzq, nodo)) {
        pose.traslacionLocal[1] = apertura;
    } else if (EsSlot(nodoPuertaDer, nodo)) {
        pose.traslacionLocal[1] = -apertura;
    }
    return GEControlModelo::CalculaNodo(nodo, pose, padre, registroPadre, registro);
}
