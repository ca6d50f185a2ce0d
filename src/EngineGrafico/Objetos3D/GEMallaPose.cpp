#include "EngineGrafico/Objetos3D/GEMallaPose.h"

#include <new>

int32_t GEPoseMalla::Crea(uint32_t n, const uint32_t mascaraNodos[2])
{
    try {
        if (nodos.size() < n) nodos.resize(n);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    mascara[0] = mascaraNodos[0];
    mascara[1] = mascaraNodos[1];
    return 0;
}

void GEPoseMalla::Libera() { std::vector<GENodoPose>().swap(nodos); }

int32_t GEProyeccionMalla::Crea(uint32_t numVertices, uint32_t numNodos, bool conNormales)
{
    try {
        if (vertices.size() < numVertices) vertices.resize(numVertices);
        if (nodos.size() < 7 * size_t(numNodos)) nodos.resize(7 * size_t(numNodos));
        if (conNormales && normales.size() < 3 * size_t(numVertices)) normales.resize(3 * size_t(numVertices));
    } catch (const std::bad_alloc&) {
        Libera();
        return 1;
    }
    return 0;
}

void GEProyeccionMalla::Libera()
{
    std::vector<RegistroVertice>().swap(vertices);
    std::vector<float>().swap(normales);
    std::vector<uint32_t>().swap(nodos);
}
