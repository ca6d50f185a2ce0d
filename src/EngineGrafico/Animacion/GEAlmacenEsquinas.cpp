#include "EngineGrafico/Animacion/GEAlmacenEsquinas.h"

#include "EngineGrafico/Animacion/GECuaternion.h"
#include "EngineGrafico/Animacion/GELectorBinario.h"
#include "EngineGrafico/Objetos3D/GestorMateriales.h"

#include <algorithm>

int32_t GEAlmacenEsquinas::Crea(uint32_t esquinas, uint32_t numCoordenadas)
{
    Libera();
    indices.reserve(esquinas);
    coordenadas.reserve(size_t(numCoordenadas) * 2);
    return 0;
}

void GEAlmacenEsquinas::Libera()
{
    std::vector<uint16_t>().swap(indices);
    std::vector<float>().swap(coordenadas);
}

int32_t GEAlmacenEsquinas::LeePoligono(GELectorBinario& lector, GEPoligonoMalla& poligono, bool compacto,
                                       const int32_t* remap, uint32_t numRemap, const GestorMateriales* materiales,
                                       uint32_t numVertices)
{
    const uint32_t n = compacto ? lector.U8() : lector.U32();
    const uint32_t numeroMaterial = compacto ? lector.U8() : lector.U32();
    if (!lector.IsOk() || n == 0 || n > kMaxEsquinas) return 1;
    if (!lector.Caben(n, compacto ? 6 : 12)) return 1;

    const int32_t slot = remap != nullptr && numeroMaterial < numRemap ? remap[numeroMaterial] : -1;
    const GETextura* textura = materiales != nullptr ? materiales->GetMaterial(slot) : nullptr;

    // The store grows in steps, like the arrays it stands for.
    const size_t inicio = indices.size();
    if (indices.capacity() < inicio + n) indices.reserve(inicio + std::max<size_t>(n, kCrecimiento));
    if (coordenadas.capacity() < 2 * (inicio + n))
        coordenadas.reserve(2 * (inicio + std::max<size_t>(n, kCrecimiento)));
    indices.resize(inicio + n);
    coordenadas.resize(2 * (inicio + n));

    for (uint32_t k = 0; k < n; ++k) {
        uint32_t vertice;
        int16_t s, t;
        if (compacto) {
            vertice = lector.U16();
            s = lector.I16();
            t = lector.I16();
        } else {
            vertice = lector.U32();
            s = TruncaI16(lector.F32() * 4096.0f);
            t = TruncaI16(lector.F32() * 4096.0f);
        }
        if (!lector.IsOk() || vertice >= numVertices || vertice > 0xFFFF) {
            indices.resize(inicio);
            coordenadas.resize(2 * inicio);
            return 1;
        }
        const size_t destino = inicio + (n - 1 - k);
        indices[destino] = static_cast<uint16_t>(vertice);
        coordenadas[2 * destino] = textura != nullptr ? float(s) * textura->maxU + 32768.0f : float(s);
        coordenadas[2 * destino + 1] = textura != nullptr ? float(t) * textura->maxV + 32768.0f : float(t);
    }
    poligono.numEsquinas = static_cast<uint8_t>(n);
    poligono.material = static_cast<int16_t>(textura != nullptr ? slot : -1);
    poligono.inicio = static_cast<uint32_t>(inicio);
    poligono.esquinas = nullptr;
    poligono.coordenadas = nullptr;
    return 0;
}

void GEAlmacenEsquinas::Ajusta()
{
    indices.shrink_to_fit();
    coordenadas.shrink_to_fit();
}

void GEAlmacenEsquinas::Fija(std::vector<GEPoligonoMalla>& poligonos)
{
    for (GEPoligonoMalla& p : poligonos) {
        p.esquinas = indices.data() + p.inicio;
        p.coordenadas = coordenadas.data() + 2 * size_t(p.inicio);
    }
}
