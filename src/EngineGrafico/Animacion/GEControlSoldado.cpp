#include "EngineGrafico/Animacion/GEControlSoldado.h"

#include "EngineGrafico/Animacion/GEEsqueleto.h"
#include "EngineGrafico/Objetos3D/GEMallaPose.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int8_t kArticulacionDeNodo[GEControlSoldado::kNodosConArticulacion] = {0,  1, -1, 2,  -1, 3,  -1, 4, -1, -1,
                                                                                 -1, 5, -1, -1, 6,  -1, -1, 7, -1, -1};

constexpr float kDosPi = 6.2831855f;

GECuaternion QX(float a) { return GECuaternion::RotacionEje(1, 0, 0, a); }
GECuaternion QY(float a) { return GECuaternion::RotacionEje(0, 1, 0, a); }
GECuaternion QZ(float a) { return GECuaternion::RotacionEje(0, 0, 1, a); }

float Limita(float v, float minimo, float maximo) { return std::min(std::max(v, minimo), maximo); }

// How far the leading angle has gone towards its limit: 0 at rest, 1 at the limit.
float Recorrido(float v, float minimo, float maximo)
{
    const float limite = v >= 0.0f ? maximo : minimo;
    return limite != 0.0f ? v / limite : 0.0f;
}

}  // namespace

GEControlSoldado::GEControlSoldado() { InicializaLimites(); }

int32_t GEControlSoldado::ArticulacionDeNodo(uint32_t nodo)
{
    return nodo < kNodosConArticulacion ? kArticulacionDeNodo[nodo] : -1;
}

void GEControlSoldado::InicializaLimites()
{
    for (GEArticulacion& a : articulaciones) {
        a = GEArticulacion();
        for (int e = 0; e < 3; ++e) {
            a.maximo[e] = kDosPi;
            a.minimo[e] = -kDosPi;
        }
    }
    auto limites = [](GEArticulacion& a, int eje, float minimo, float maximo) {
        a.minimo[eje] = minimo;
        a.maximo[eje] = maximo;
    };
    GEArticulacion* j = articulaciones;
    j[0].flags = GEArticulacion::kUsaY | GEArticulacion::kGuiaY;
    limites(j[0], 1, -2.3561945f, 2.3561945f);
    j[1].flags = j[2].flags = GEArticulacion::kUsaX | GEArticulacion::kUsaY | GEArticulacion::kUsaZ;
    j[3].flags = GEArticulacion::kUsaZ | GEArticulacion::kGuiaZ;
    limites(j[3], 2, -2.3561945f, 2.3561945f);
    j[5].flags = GEArticulacion::kUsaY | GEArticulacion::kUsaZ;
    limites(j[5], 1, -3.1415927f, 3.1415927f);
    limites(j[5], 2, -1.0471976f, 2.792527f);
}

void GEControlSoldado::LimitaAngulos(GEArticulacion& a)
{
    const uint32_t usa[3] = {GEArticulacion::kUsaX, GEArticulacion::kUsaY, GEArticulacion::kUsaZ};
    const uint32_t guia[3] = {GEArticulacion::kGuiaX, GEArticulacion::kGuiaY, GEArticulacion::kGuiaZ};
    // The other two axes of each leading axis, in the order they are narrowed.
    const int otros[3][2] = {{1, 2}, {0, 2}, {1, 0}};
    for (int g = 0; g < 3; ++g) {
        if (!(a.flags & guia[g]) || !(a.flags & usa[g])) continue;
        a.angulo[g] = Limita(a.angulo[g], a.minimo[g], a.maximo[g]);
        const float k = 1.0f - 0.3f * Recorrido(a.angulo[g], a.minimo[g], a.maximo[g]);
        for (int e : otros[g]) {
            if (a.flags & usa[e]) a.angulo[e] = Limita(a.angulo[e], a.minimo[e] * k, a.maximo[e] * k);
        }
        return;
    }
    for (int e = 0; e < 3; ++e) {
        if (a.flags & usa[e]) a.angulo[e] = Limita(a.angulo[e], a.minimo[e], a.maximo[e]);
    }
}

bool GEControlSoldado::IsNodoControlado(uint32_t nodo) const
{
    const int32_t j = ArticulacionDeNodo(nodo);
    if (j < 0) return false;
    return articulaciones[j].neutra != 0 || ((mascara >> nodo) & 1u) != 0;
}

bool GEControlSoldado::CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre,
                                   const GENodoEsqueleto* registroPadre, const GENodoEsqueleto& registro)
{
    const int32_t j = ArticulacionDeNodo(nodo);
    if (j < 0) return GEControlModelo::CalculaNodo(nodo, pose, padre, registroPadre, registro);
    GEArticulacion& a = articulaciones[j];
    if (a.neutra) {
        pose.rotacionLocal = GECuaternion::Identidad();
        return GEControlModelo::CalculaNodo(nodo, pose, padre, registroPadre, registro);
    }
    LimitaAngulos(a);
    if ((a.flags & GEArticulacion::kReferencia) && referencia != nullptr) {
        CalculaReferencia(a, pose, registro);
        // A root keeps what the reference gave; a child is placed under its parent as usual.
        activo = 0;
        GEControlModelo::CalculaNodo(nodo, pose, padre, registroPadre, registro);
        activo = 1;
        return true;
    }
    const uint32_t ejes = a.flags & (GEArticulacion::kUsaX | GEArticulacion::kUsaY | GEArticulacion::kUsaZ);
    if (ejes != 0) {
        GECuaternion q = GECuaternion::Identidad();
        if (a.flags & GEArticulacion::kUsaY) q = QY(a.angulo[1]);
        if (a.flags & GEArticulacion::kUsaX) q = GECuaternion::Multiplica(QX(a.angulo[0]), q);
        if (a.flags & GEArticulacion::kUsaZ) q = GECuaternion::Multiplica(QZ(a.angulo[2]), q);
        if (a.flags & GEArticulacion::kSuma)
            pose.rotacionLocal = GECuaternion::Multiplica(q, pose.rotacionLocal);
        else
            pose.rotacionLocal = RotacionAbsoluta(q, padre);
    } else {
        pose.rotacionLocal = GECuaternion::Identidad();
    }
    const bool hecho = GEControlModelo::CalculaNodo(nodo, pose, padre, registroPadre, registro);
    activo = 1;
    return hecho;
}

void GEControlSoldado::CalculaReferencia(GEArticulacion& a, GENodoPose& pose, const GENodoEsqueleto& registro)
{
    const GECuaternion q = GECuaternion::Multiplica(QX(a.angulo[0]), QY(a.angulo[1]));
    const float z = a.angulo[2];
    const float c = std::cos(z), s = std::sin(z);
    const float px = a.pivote[0], py = a.pivote[1];
    float d[3] = {referencia->destino[0], referencia->destino[1], referencia->destino[2]};
    if (a.conPivote) {
        const float dx = d[0] - px, dy = d[1] - py;
        d[0] = px + c * dx - s * dy;
        d[1] = py + s * dx + c * dy;
    }
    q.AMatriz(pose.matriz);
    const float* o = referencia->origen;
    const float v[3] = {pose.traslacionLocal[0] + registro.posicion[0] - o[0],
                        pose.traslacionLocal[1] + registro.posicion[1] - o[1],
                        pose.traslacionLocal[2] + registro.posicion[2] - o[2]};
    for (int i = 0; i < 3; ++i)
        pose.posicionMundo[i] = d[i] + (pose.matriz[i][0] * v[0] + pose.matriz[i][1] * v[1] + pose.matriz[i][2] * v[2]);
    pose.rotacionMundo = GECuaternion::Multiplica(pose.rotacionLocal, q);
    if (a.conPivote) {
        const float x = pose.posicionMundo[0] - px, y = pose.posicionMundo[1] - py;
        pose.posicionMundo[0] = x * c + y * s + px;
        pose.posicionMundo[1] = -x * s + y * c + py;
        pose.rotacionMundo = GECuaternion::Multiplica(pose.rotacionMundo, QZ(z));
    }
}
