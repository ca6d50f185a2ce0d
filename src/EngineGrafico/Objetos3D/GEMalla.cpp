#include "EngineGrafico/Objetos3D/GEMalla.h"

#include "EngineGrafico/Animacion/GEControlModelo.h"
#include "EngineGrafico/Objetos3D/GestorMateriales.h"

#include <cmath>
#include <new>

void GEMalla::SetMateriales(GestorMateriales* gestor)
{
    if (gestor == materiales) return;
    if (materiales == &GestorMaterialesGlobal()) materiales->LiberaModelo();
    materialesPropios.reset();
    materiales = gestor;
    if (materiales == &GestorMaterialesGlobal()) materiales->RegistraModelo();
}

void GEMalla::SetMaterialesPropios(std::unique_ptr<GestorMateriales> gestor)
{
    SetMateriales(nullptr);
    materialesPropios = std::move(gestor);
    materiales = materialesPropios.get();
}

GEEsqueleto& GEMalla::CreaModelo()
{
    if (modelo == nullptr) modelo = std::make_unique<GEEsqueleto>();
    return *modelo;
}

void GEMalla::FijaOrigen()
{
    for (int i = 0; i < 3; ++i) {
        origenNodo0[i] = modelo != nullptr && modelo->GetNumNodos() > 0 ? modelo->GetNodo(0).posicion[i] : 0.0f;
    }
}

void GEMalla::Libera()
{
    modelo.reset();
    std::vector<int32_t>().swap(remapMateriales);
    if (materialesPropios != nullptr) {
        materialesPropios->Vacia();
        materialesPropios.reset();
        materiales = nullptr;
    }
    SetMateriales(nullptr);
}

void GEMalla::PropagaMascara(uint32_t mascara[2], int32_t pieza) const
{
    const uint32_t numNodos = modelo->GetNumNodos();
    if (pieza != -1 && pieza >= 0 && static_cast<uint32_t>(pieza) < modelo->GetNumPiezas()) {
        const GEPiezaEsqueleto& p = modelo->GetPieza(static_cast<uint32_t>(pieza));
        for (uint32_t b = 0; b < numNodos; ++b) {
            if (p.rangos[b].fin <= p.rangos[b].primero) mascara[b >> 5] &= ~(1u << (b & 31));
        }
    }
    for (uint32_t b = numNodos; b-- > 0;) {
        const int32_t padre = modelo->GetNodo(b).padre;
        if (padre >= 0 && ((mascara[b >> 5] >> (b & 31)) & 1u)) mascara[uint32_t(padre) >> 5] |= 1u << (padre & 31);
    }
}

void GEMalla::CalculaPoseHueso(uint32_t b, GEPoseMalla& pose) const
{
    GENodoPose& n = pose.nodos[b];
    const GENodoEsqueleto& registro = modelo->GetNodo(b);
    const float* r = registro.posicion;
    const float* t = n.traslacionLocal;
    if (registro.padre < 0) {
        n.rotacionMundo = n.rotacionLocal;
        n.rotacionMundo.AMatriz(n.matriz);
        for (int i = 0; i < 3; ++i) n.posicionMundo[i] = r[i] + t[i];
        return;
    }
    const GENodoPose& p = pose.nodos[uint32_t(registro.padre)];
    const float* rp = modelo->GetNodo(uint32_t(registro.padre)).posicion;
    n.rotacionMundo = GECuaternion::Multiplica(n.rotacionLocal, p.rotacionMundo);
    n.rotacionMundo.AMatriz(n.matriz);
    const float d[3] = {r[0] + t[0] - rp[0], r[1] + t[1] - rp[1], r[2] + t[2] - rp[2]};
    for (int i = 0; i < 3; ++i) {
        n.posicionMundo[i] =
            p.posicionMundo[i] + (p.matriz[i][0] * d[0] + p.matriz[i][1] * d[1] + p.matriz[i][2] * d[2]);
    }
}

namespace {

// Rotation of a pose input's animation blended with its second one by the weight of the first.
GECuaternion MezclaRotacion(const GECuaternion& qA, GECuaternion qB, float w)
{
    float c = qA.Producto(qB);
    if (c < 0.0f) {
        qB.Niega();
        c = -c;
    }
    float ka = w, kb = 1.0f - w;
    if (1.0f - c >= 0.05f) {
        const float theta = std::acos(c);
        const float s = std::sin(theta);
        const float sa = std::sin(w * theta), sb = std::sin((1.0f - w) * theta);
        return {(sa * qA.x + sb * qB.x) / s, (sa * qA.y + sb * qB.y) / s, (sa * qA.z + sb * qB.z) / s,
                (sa * qA.w + sb * qB.w) / s};
    }
    return {ka * qA.x + kb * qB.x, ka * qA.y + kb * qB.y, ka * qA.z + kb * qB.z, ka * qA.w + kb * qB.w};
}

}  // namespace

int32_t GEMalla::CalculaPose(const GEParametrosMalla* params, GEPoseMalla& pose, GEControlModelo* controlador,
                             int32_t pieza, const float* desplazamiento)
{
    if (params == nullptr || modelo == nullptr) return 1;
    const uint32_t numNodos = modelo->GetNumNodos();
    if (pose.Crea(numNodos, params->mascara) != 0) return 1;
    PropagaMascara(pose.mascara, pieza);

    const GEParametrosMalla& p = *params;
    for (uint32_t b = 0; b < numNodos; ++b) {
        if (!pose.IsActivo(b)) continue;
        GENodoPose& n = pose.nodos[b];
        const GECuaternion qA = p.tablaA.EvaluaRotacion(b, p.tiempoA, p.periodoA, (p.bucles & 1u) != 0);
        float pA[3];
        p.tablaA.EvaluaPosicion(pA, b, p.tiempoA, p.periodoA, (p.bucles & 1u) != 0);
        if (p.tablaA.IsPresente() && p.tablaB.IsPresente()) {
            const GECuaternion qB = p.tablaB.EvaluaRotacion(b, p.tiempoB, p.periodoB, (p.bucles & 2u) != 0);
            float pB[3];
            p.tablaB.EvaluaPosicion(pB, b, p.tiempoB, p.periodoB, (p.bucles & 2u) != 0);
            n.rotacionLocal = MezclaRotacion(qA, qB, p.peso);
            for (int i = 0; i < 3; ++i) n.traslacionLocal[i] = pB[i] + p.peso * (pA[i] - pB[i]);
        } else {
            n.rotacionLocal = qA;
            for (int i = 0; i < 3; ++i) n.traslacionLocal[i] = pA[i];
        }
        const GENodoEsqueleto& registro = modelo->GetNodo(b);
        if (registro.padre < 0 && desplazamiento != nullptr) {
            for (int i = 0; i < 3; ++i) n.traslacionLocal[i] -= desplazamiento[i];
        }
        if (controlador == nullptr || !controlador->IsNodoControlado(b)) {
            CalculaPoseHueso(b, pose);
        } else {
            const bool conPadre = registro.padre >= 0;
            const uint32_t padre = conPadre ? uint32_t(registro.padre) : 0;
            controlador->CalculaNodo(b, n, conPadre ? &pose.nodos[padre] : nullptr,
                                     conPadre ? &modelo->GetNodo(padre) : nullptr, registro);
        }
    }
    for (uint32_t b = 0; b < numNodos; ++b) {
        GENodoPose& n = pose.nodos[b];
        if (!pose.IsActivo(b)) {
            n = GENodoPose();
            for (int i = 0; i < 3; ++i) n.posicionMundo[i] = modelo->GetNodo(b).posicion[i];
        } else if (p.escala != 1.0f) {
            for (int i = 0; i < 3; ++i) {
                n.posicionMundo[i] *= p.escala;
                for (int j = 0; j < 3; ++j) n.matriz[i][j] *= p.escala;
            }
        }
    }
    if (numNodos > 0) {
        for (int i = 0; i < 3; ++i) posicionRaiz[i] = pose.nodos[0].posicionMundo[i];
    }
    return 0;
}
