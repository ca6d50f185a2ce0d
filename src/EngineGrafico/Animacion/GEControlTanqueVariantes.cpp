#include "EngineGrafico/Animacion/GEControlTanqueVariantes.h"

#include "EngineGrafico/Objetos3D/GEMallaPose.h"

#include <numbers>

bool GEControlTanqueB::IsNodoControlado(uint32_t nodo) const
{
    if (EsSlot(trampilla, nodo)) return aperturaTrampilla != 0.0f;
    return GEControlTanque::IsNodoControlado(nodo);
}

bool GEControlTanqueB::CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre,
                                   const GENodoEsqueleto* registroPadre, const GENodoEsqueleto& registro)
{
    if (EsSlot(trampilla, nodo)) {
        pose.rotacionLocal = RotacionEje(1, 0, 0, std::numbers::pi_v<float> * aperturaTrampilla);
        return GEControlModelo::CalculaNodo(nodo, pose, padre, registroPadre, registro);
    }
    return GEControlTanque::CalculaNodo(nodo, pose, padre, registroPadre, registro);
}

bool GEControlTanqueTubo::IsNodoControlado(uint32_t nodo) const
{
    if (EsSlot(canonTubo, nodo)) return elevacionCanon != 0.0f;
    if (EsSlot(canonBase, nodo)) return false;
    return GEControlTanque::IsNodoControlado(nodo);
}

bool GEControlTanqueTubo::CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre,
                                      const GENodoEsqueleto* registroPadre, const GENodoEsqueleto& registro)
{
    if (EsSlot(canonTubo, nodo)) {
        pose.rotacionLocal = RotacionEje(0, 1, 0, elevacionCanon);
        return GEControlModelo::CalculaNodo(nodo, pose, padre, registroPadre, registro);
    }
    if (EsSlot(canonBase, nodo)) return GEControlModelo::CalculaNodo(nodo, pose, padre, registroPadre, registro);
    return GEControlTanque::CalculaNodo(nodo, pose, padre, registroPadre, registro);
}
