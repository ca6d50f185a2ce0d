#include "EngineGrafico/Animacion/GEControlAnimalCola.h"

#include "EngineGrafico/Objetos3D/GEMallaPose.h"

int32_t GEControlAnimalCola::Slot(uint32_t nodo) const
{
    for (int32_t i = 0; i < kNumNodos; ++i) {
        if (EsSlot(nodos[i], nodo)) return i;
    }
    return -1;
}

bool GEControlAnimalCola::IsNodoControlado(uint32_t nodo) const
{
    const int32_t i = Slot(nodo);
    return i >= 0 && angulos[i] != 0.0f;
}

bool GEControlAnimalCola::CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre,
                                      const GENodoEsqueleto* registroPadre, const GENodoEsqueleto& registro)
{
    const int32_t i = Slot(nodo);
    if (i >= 0) {
        const GECuaternion b = i == 0 ? RotacionEje(0, 1, 0, angulos[i]) : RotacionEje(0, 0, 1, angulos[i]);
        pose.rotacionLocal = GECuaternion::Multiplica(pose.rotacionLocal, b);
    }
    return GEControlModelo::CalculaNodo(nodo, pose, padre, registroPadre, registro);
}

bool GEControlTiburon::IsNodoControlado(uint32_t nodo) const
{
    if (EsSlot(nodoCuerpo, nodo)) return cabeceo != 0.0f;
    for (int32_t k = 0; k < 4; ++k) {
        if (EsSlot(nodos[k], nodo)) return giro[k] != 0.0f || cabeceos[k] != 0.0f;
    }
    return false;
}

bool GEControlTiburon::CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre,
                                   const GENodoEsqueleto* registroPadre, const GENodoEsqueleto& registro)
{
    if (EsSlot(nodoCuerpo, nodo)) {
        pose.rotacionLocal = GECuaternion::Multiplica(pose.rotacionLocal, RotacionEje(0, 1, 0, cabeceo));
    } else {
        for (int32_t k = 0; k < 4; ++k) {
            if (!EsSlot(nodos[k], nodo)) continue;
            const GECuaternion b =
                GECuaternion::Multiplica(RotacionEje(0, 0, 1, giro[k]), RotacionEje(0, 1, 0, cabeceos[k]));
            pose.rotacionLocal = GECuaternion::Multiplica(pose.rotacionLocal, b);
            break;
        }
    }
    return GEControlModelo::CalculaNodo(nodo, pose, padre, registroPadre, registro);
}
