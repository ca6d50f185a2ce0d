// The corner store of a model's polygons: one array of 16-bit vertex indices and one of texture
// coordinates (two floats per corner) that every polygon of the model points into. While the
// model loads, polygons hold their first corner's position in the store (the arrays may move as
// they grow); `Fija` turns the positions into pointers once the store is trimmed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class GELectorBinario;
class GestorMateriales;

struct GEPoligonoMalla {
    uint16_t* esquinas = nullptr;  // vertex index of each corner
    float* coordenadas = nullptr;  // two 16.16 texel coordinates per corner (plus half a texel)
    uint8_t numEsquinas = 0;
    int16_t material = -1;  // the manager's slot; -1 when the file named no known material
    uint32_t inicio = 0;  // first corner in the store, while loading
};

class GEAlmacenEsquinas {
public:
    static constexpr int32_t kMaxEsquinas = 32;
    static constexpr size_t kCrecimiento = 2000;

    // Empties the store and makes room for the given numbers of corners.
    int32_t Crea(uint32_t esquinas, uint32_t coordenadas);
    void Libera();
    // Reads one polygon: compact form (byte count, byte material, then u16 vertex and two i16
    // coordinates per corner) or full form (32-bit count, material and vertex, two floats scaled
    // by 4096). Corners are stored last to first; coordinates are scaled to the material's size
    // (unknown slot: kept raw). Non-zero when the read is short, the polygon has no corner or
    // more than 32, or a corner names a vertex past `numVertices`.
    int32_t LeePoligono(GELectorBinario& lector, GEPoligonoMalla& poligono, bool compacto, const int32_t* remap,
                        uint32_t numRemap, const GestorMateriales* materiales, uint32_t numVertices);
    // Trims the store to what was used.
    void Ajusta();
    // Points the polygons into the store.
    void Fija(std::vector<GEPoligonoMalla>& poligonos);

    size_t GetNumEsquinas() const { return indices.size(); }

private:
    std::vector<uint16_t> indices;
    std::vector<float> coordenadas;
};
