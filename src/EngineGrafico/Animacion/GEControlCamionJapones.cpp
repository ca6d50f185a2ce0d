#include "EngineGrafico/Animacion/GEControlCamionJapones.h"

#include "EngineGrafico/Animacion/GEControlWillis.h"
#include "EngineGrafico/Objetos3D/GEMallaPose.h"

bool GEControlCamionJapones::IsNodoControlado(uint32_t nodo) const
{
    if (EsSlot(nodoCarroceria, nodo)) {
        return cabeceo != 0.0f || alabeo != 0.0f || alturaCarroceria != 0.0f || anguloPivote != 0.0f;
    }
    const int32_t i = SlotDeNodo(nodoRueda, nodo);
    if (i < 0) return false;
    return giro != 0.0f || alturaRueda[i] != 0.0f || anguloPivote != 0.0f || (IsRuedaDirectriz(i) && direccion != 0.0f);
}

bool GEControlCamionJapones::CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre,
                                         const GENodoEsqueleto* registroPadre, const GENodoEsqueleto& registro)
{
    const bool esCarroceria = EsSlot(nodoCarroceria, nodo);
    const int32_t i = esCarroceria ? -1 : SlotDeNodo(nodoRueda, nodo);
    if (!esCarroceria && i < 0) return GEControlModelo::CalculaNodo(nodo, pose, padre, registroPadre, registro);
    GECuaternion q;
    if (esCarroceria) {
        q = GECuaternion::Multiplica(RotacionEje(0, 1, 0, cabeceo), RotacionEje(1, 0, 0, alabeo));
    } else {
        q = RotacionEje(0, 1, 0, -giro);
        if (IsRuedaDirectriz(i)) q = GECuaternion::Multiplica(q, RotacionEje(0, 0, 1, -direccion));
    }
    q = GEControlWillis::Pivota(conPivote != 0, pivote, anguloPivote, registro, pose, q);
    pose.traslacionLocal[2] = esCarroceria ? alturaCarroceria : alturaRueda[i];
    pose.rotacionLocal = RotacionAbsoluta(q, padre);
    return GEControlModelo::CalculaNodo(nodo, pose, padre, registroPadre, registro);
}
