#include "EngineGrafico/Animacion/GEControlBlindado.h"

#include "EngineGrafico/Objetos3D/GEMallaPose.h"

#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

bool GEControlBlindado::IsNodoControlado(uint32_t nodo) const
{
    if (EsSlot(carroceria, nodo)) return cabeceo != 0.0f || alabeo != 0.0f || alturaCarroceria != 0.0f;
    if (EsSlot(torreta, nodo)) return giroTorreta != 0.0f;
    if (EsSlot(escotillaTorreta, nodo)) return aperturaEscotillaTorreta != 0.0f;
    if (EsSlot(escotillaTraseraIzq, nodo) || EsSlot(escotillaTraseraDer, nodo)) {
        return aperturaEscotillasTraseras != 0.0f;
    }
    const int32_t i = SlotDeNodo(nodoRueda, nodo);
    if (i < 0) return false;
    return ruedas[i].giroRueda != 0.0f || ruedas[i].alturaRueda != 0.0f || Direccion(i) != 0.0f;
}

bool GEControlBlindado::CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre,
                                    const GENodoEsqueleto* registroPadre, const GENodoEsqueleto& registro)
{
    if (EsSlot(carroceria, nodo)) {
        pose.rotacionLocal = GECuaternion::Multiplica(RotacionEje(0, 1, 0, cabeceo), RotacionEje(1, 0, 0, alabeo));
        pose.traslacionLocal[2] = alturaCarroceria;
    } else if (EsSlot(torreta, nodo)) {
        pose.rotacionLocal = RotacionEje(0, 0, 1, -giroTorreta);
    } else if (EsSlot(escotillaTorreta, nodo)) {
        pose.rotacionLocal = RotacionEje(0, 1, 0, -kPi * aperturaEscotillaTorreta);
    } else if (EsSlot(escotillaTraseraIzq, nodo)) {
        pose.rotacionLocal = RotacionEje(1, 0, 0, kPi * aperturaEscotillasTraseras);
    } else if (EsSlot(escotillaTraseraDer, nodo)) {
        pose.rotacionLocal = RotacionEje(1, 0, 0, -kPi * aperturaEscotillasTraseras);
    } else if (const int32_t i = SlotDeNodo(nodoRueda, nodo); i >= 0) {
        pose.rotacionLocal =
            GECuaternion::Multiplica(RotacionEje(0, 1, 0, -ruedas[i].giroRueda), RotacionEje(0, 0, 1, -Direccion(i)));
        pose.traslacionLocal[2] = ruedas[i].alturaRueda;
    }
    return GEControlModelo::CalculaNodo(nodo, pose, padre, registroPadre, registro);
}
