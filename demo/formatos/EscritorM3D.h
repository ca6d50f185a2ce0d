// Background models of 3D scenarios (".M3D") for the demo data set, test fixtures and fuzzing
// seeds, in either form: "NIBM" (32-bit counts, float texture coordinates, no node table) or
// "1IBM" (8-bit counts, 16-bit texture coordinates in 1/4096 units, a node table). The writer
// writes exactly what the description holds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace demo {

struct CaraM3D {
    // Corners counter-clockwise seen from the front (the writer stores them last first), each a
    // vertex index and a texture coordinate (1.0 = the texture's width or height).
    std::vector<uint32_t> vertices;
    std::vector<std::array<float, 2>> uv;
    uint32_t material = 0;
};

struct NodoM3D {
    std::string nombre;  // at most 32 characters
    float posicion[3] = {0, 0, 0};
    uint32_t primeraCara = 0, finCara = 0;
};

struct MaterialM3D {
    uint32_t ancho = 0, alto = 0;
    std::vector<uint32_t> saltados;  // words the reader skips
    std::vector<uint8_t> paleta;  // 768 bytes
    std::vector<uint8_t> texels;  // ancho x alto
};

struct ModeloM3D {
    std::vector<std::array<float, 3>> vertices;
    std::vector<CaraM3D> caras;
    std::vector<NodoM3D> nodos;  // written in the compact form only
    std::vector<MaterialM3D> materiales;
};

std::vector<uint8_t> EscribeM3D(const ModeloM3D& modelo, bool compacta);

}  // namespace demo
