#include "EngineGrafico/Animacion/GEControlTanque.h"

#include "EngineGrafico/Objetos3D/GEMallaPose.h"

#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

bool GEControlTanque::IsNodoControlado(uint32_t nodo) const
{
    if (EsSlot(raiz, nodo)) return raizX != 0.0f || raizY != 0.0f || raizZ != 0.0f;
    if (EsSlot(carroceria, nodo)) return cabeceo != 0.0f || alabeo != 0.0f || alturaCarroceria != 0.0f;
    if (EsSlot(torreta, nodo)) return giroTorreta != 0.0f;
    if (EsSlot(canonBase, nodo)) return elevacionCanon != 0.0f;
    if (EsSlot(canonTubo, nodo)) return retrocesoCanon != 0.0f;
    if (EsSlot(trampillaIzq, nodo) || EsSlot(trampillaDer, nodo)) return aperturaTrampilla != 0.0f;
    if (EsSlot(tractoraIzq1, nodo) || EsSlot(tractoraIzq2, nodo)) return distanciaIzq != 0.0f;
    if (EsSlot(tractoraDer1, nodo) || EsSlot(tractoraDer2, nodo)) return distanciaDer != 0.0f;
    for (int32_t i = 0; i < kNumRuedas; ++i) {
        if (EsSlot(ruedas[i], nodo)) return alturaRueda[i] != 0.0f;
    }
    return false;
}

bool GEControlTanque::Pose(uint32_t nodo, GENodoPose& pose) const
{
    if (EsSlot(raiz, nodo)) return true;  // the root keeps the animation's pose
    if (EsSlot(carroceria, nodo)) {
        pose.rotacionLocal = GECuaternion::Multiplica(RotacionEje(0, 1, 0, cabeceo), RotacionEje(1, 0, 0, alabeo));
        pose.traslacionLocal[2] = alturaCarroceria;
    } else if (EsSlot(torreta, nodo)) {
        pose.rotacionLocal = RotacionEje(0, 0, 1, -giroTorreta);
    } else if (EsSlot(canonBase, nodo)) {
        pose.rotacionLocal = RotacionEje(0, 1, 0, elevacionCanon);
    } else if (EsSlot(canonTubo, nodo)) {
        pose.traslacionLocal[0] = retrocesoCanon;
    } else if (EsSlot(trampillaIzq, nodo)) {
        pose.rotacionLocal = RotacionEje(1, 0, 0, -kPi * aperturaTrampilla);
    } else if (EsSlot(trampillaDer, nodo)) {
        pose.rotacionLocal = RotacionEje(1, 0, 0, kPi * aperturaTrampilla);
    } else if (EsSlot(tractoraIzq1, nodo) || EsSlot(tractoraIzq2, nodo)) {
        pose.rotacionLocal = RotacionEje(0, 1, 0, -kGiroTractoraPorUnidad * distanciaIzq);
    } else if (EsSlot(tractoraDer1, nodo) || EsSlot(tractoraDer2, nodo)) {
        pose.rotacionLocal = RotacionEje(0, 1, 0, -kGiroTractoraPorUnidad * distanciaDer);
    } else {
        for (int32_t i = 0; i < kNumRuedas; ++i) {
            if (!EsSlot(ruedas[i], nodo)) continue;
            pose.rotacionLocal = GECuaternion::Identidad();
            pose.traslacionLocal[2] = alturaRueda[i];
            return true;
        }
        return false;
    }
    return true;
}

bool GEControlTanque::CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre,
                                  const GENodoEsqueleto* registroPadre, const GENodoEsqueleto& registro)
{
    Pose(nodo, pose);
    return GEControlModelo::CalculaNodo(nodo, pose, padre, registroPadre, registro);
}

bool GEControlTanque::IsMaterialConDesplazamiento(int32_t slot) const
{
    return (slot == materialOrugaIzq && distanciaIzq != 0.0f) || (slot == materialOrugaDer && distanciaDer != 0.0f);
}

void GEControlTanque::GetDesplazamientoMaterial(int32_t slot, float& du, float& dv) const
{
    du = 0.0f;
    const float distancia = slot == materialOrugaIzq ? distanciaIzq : distanciaDer;
    dv = distancia * kDesplazamientoOrugaPorUnidad * 4096.0f;
}
