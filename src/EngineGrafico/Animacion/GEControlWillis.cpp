#include "EngineGrafico/Animacion/GEControlWillis.h"

#include "EngineGrafico/Animacion/GEEsqueleto.h"
#include "EngineGrafico/Objetos3D/GEMallaPose.h"

#include <cmath>

GECuaternion GEControlWillis::Pivota(bool conPivote, const float pivote[3], float t, const GENodoEsqueleto& registro,
                                     GENodoPose& pose, const GECuaternion& q)
{
    if (!conPivote || t == 0.0f) return q;
    const float* r = registro.posicion;
    const float c = std::cos(t), s = std::sin(t);
    const float x = (r[0] - pivote[0]) * c + (r[1] - pivote[1]) * s + pivote[0];
    const float y = -(r[0] - pivote[0]) * s + (r[1] - pivote[1]) * c + pivote[1];
    pose.traslacionLocal[0] = x - r[0];
    pose.traslacionLocal[1] = y - r[1];
    return GECuaternion::Multiplica(q, RotacionEje(0, 0, 1, t));
}

bool GEControlWillis::IsNodoControlado(uint32_t nodo) const
{
    if (EsSlot(nodoCarroceria, nodo)) {
        return cabeceo != 0.0f || alabeo != 0.0f || alturaCarroceria != 0.0f || anguloPivote != 0.0f;
    }
    const int32_t i = SlotDeNodo(nodoRueda, nodo);
    if (i < 0) return false;
    return ruedas[i].giroRueda != 0.0f || ruedas[i].alturaRueda != 0.0f || anguloPivote != 0.0f ||
           (i >= 2 && direccion != 0.0f);
}

bool GEControlWillis::CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre,
                                  const GENodoEsqueleto* registroPadre, const GENodoEsqueleto& registro)
{
    const bool esCarroceria = EsSlot(nodoCarroceria, nodo);
    const int32_t i = esCarroceria ? -1 : SlotDeNodo(nodoRueda, nodo);
    if (!esCarroceria && i < 0) return GEControlModelo::CalculaNodo(nodo, pose, padre, registroPadre, registro);
    GECuaternion q;
    if (esCarroceria) {
        q = GECuaternion::Multiplica(RotacionEje(0, 1, 0, cabeceo), RotacionEje(1, 0, 0, alabeo));
    } else {
        q = RotacionEje(0, 1, 0, -ruedas[i].giroRueda);
        if (i >= 2) q = GECuaternion::Multiplica(q, RotacionEje(0, 0, 1, -direccion));
    }
    q = Pivota(conPivote != 0, pivote, anguloPivote, registro, pose, q);
    pose.traslacionLocal[2] = esCarroceria ? alturaCarroceria : ruedas[i].alturaRueda;
    pose.rotacionLocal = RotacionAbsoluta(q, padre);
    return GEControlModelo::CalculaNodo(nodo, pose, padre, registroPadre, registro);
}
