#include "EngineGrafico/Raster/GEProveedorBloques.h"

#include "EngineGrafico/Objetos3D/VistaCargaDinamica.h"

float GEProveedorBloques::EscalaDeCodigo(uint32_t codigo)
{
    static constexpr float kEscalas[6] = {1.0f, 0.7f, 0.5f, 0.35f, 0.25f, 0.17f};
    return codigo < 6 ? kEscalas[codigo] : -1.0f;
}

float GEProveedorBloques::GetEscalaNivel(int32_t clave, int32_t filaVista, int32_t entrada)
{
    if (!IsIniciado()) return -1.0f;
    VistaCargaDinamica* directorio = GetDirectorio(clave);
    const NivelVista* nivel = directorio != nullptr ? directorio->GetNivel(filaVista, entrada) : nullptr;
    return nivel != nullptr ? EscalaDeCodigo(nivel->nivel) : -1.0f;
}

int32_t GEProveedorBloques::GetMejorNivel(int32_t clave, int32_t filaVista, float escala)
{
    if (!IsIniciado()) return 0;
    VistaCargaDinamica* directorio = GetDirectorio(clave);
    if (directorio == nullptr) return 0;
    int32_t mejor = -1;
    float escalaMejor = 0.0f;
    for (uint32_t e = 0; e < directorio->GetNumNiveles(); ++e) {
        const NivelVista* nivel = directorio->GetNivel(filaVista, e);
        if (nivel == nullptr) break;
        const float s = EscalaDeCodigo(nivel->nivel);
        if (s < 0.0f || s > escala) continue;
        if (mejor < 0 || s > escalaMejor) {
            mejor = int32_t(e);
            escalaMejor = s;
        }
    }
    return mejor < 0 ? 0 : mejor;
}

bool GEProveedorBloques::TieneNivel(int32_t clave, int32_t filaVista, uint32_t codigo)
{
    if (!IsIniciado()) return false;
    VistaCargaDinamica* directorio = GetDirectorio(clave);
    if (directorio == nullptr) return false;
    for (uint32_t e = 0; e < directorio->GetNumNiveles(); ++e) {
        const NivelVista* nivel = directorio->GetNivel(filaVista, e);
        if (nivel != nullptr && nivel->nivel == codigo) return true;
    }
    return false;
}
