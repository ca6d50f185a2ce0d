#include "EngineGrafico/Animacion/GEControlModelo.h"

#include "EngineGrafico/Animacion/GEEsqueleto.h"
#include "EngineGrafico/Objetos3D/GEMallaPose.h"

bool GEControlModelo::CalculaNodo(uint32_t, GENodoPose& pose, const GENodoPose* padre,
                                  const GENodoEsqueleto* registroPadre, const GENodoEsqueleto& registro)
{
    const float* r = registro.posicion;
    const float* t = pose.traslacionLocal;
    if (padre != nullptr && registroPadre != nullptr) {
        pose.rotacionMundo = GECuaternion::Multiplica(pose.rotacionLocal, padre->rotacionMundo);
        pose.rotacionMundo.AMatriz(pose.matriz);
        const float* rp = registroPadre->posicion;
        const float d[3] = {r[0] + t[0] - rp[0], r[1] + t[1] - rp[1], r[2] + t[2] - rp[2]};
        for (int i = 0; i < 3; ++i) {
            const float* fila = padre->matriz[i];
            pose.posicionMundo[i] = padre->posicionMundo[i] + (fila[0] * d[0] + fila[1] * d[1] + fila[2] * d[2]);
        }
        return true;
    }
    if (!activo) return false;
    pose.rotacionMundo = pose.rotacionLocal;
    pose.rotacionMundo.AMatriz(pose.matriz);
    for (int i = 0; i < 3; ++i) pose.posicionMundo[i] = r[i] + t[i];
    return true;
}

void GEControlModelo::GetDesplazamientoMaterial(int32_t, float&, float&) const {}

GECuaternion GEControlModelo::RotacionAbsoluta(const GECuaternion& q, const GENodoPose* padre)
{
    return padre != nullptr ? GECuaternion::Multiplica(q, padre->rotacionMundo.Conjugado()) : q;
}
