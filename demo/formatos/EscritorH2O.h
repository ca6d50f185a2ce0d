// Water files (".H2O") for the demo data set, test fixtures and fuzzing seeds: textures,
// palettes and per camera view the water surfaces, with a helper that lays a surface's mesh over
// a grid of picture cells. The writer writes exactly what the description holds.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace demo {

struct VerticeH2O {
    float columna = 0, fila = 0, u = 0, v = 0;
    float pasoX = 0, pasoY = 0, faseX = 0, faseY = 0;
    uint32_t extra[2] = {0, 0};
};

struct TrianguloH2O {
    uint32_t vertices[3] = {0, 0, 0};  // indices; written as byte offsets
    float dx02 = 0, filas02 = 0, dx01 = 0, filas01 = 0, filas21 = 0;
    uint8_t segundaArista = 0;
};

struct ItemH2O {
    uint16_t triangulo = 0;
    int16_t primera = 0, ultima = 0;
};

struct SuperficieH2O {
    std::string nombre;  // at most 8 characters
    uint32_t sinUso = 0;
    uint32_t primeraFila = 0;
    uint32_t textura = 0;
    std::vector<VerticeH2O> vertices;
    std::vector<TrianguloH2O> triangulos;
    std::vector<std::vector<ItemH2O>> filas;  // per row from the first one, its items by column
};

struct FicheroH2O {
    std::vector<std::vector<uint8_t>> texturas;  // 256 x 256 each
    std::vector<std::array<uint16_t, 256>> paletas;  // RGB565, one per texture
    std::vector<std::vector<SuperficieH2O>> vistas;
};

std::vector<uint8_t> EscribeH2O(const FicheroH2O& fichero);

// A triangle's fixed values from its vertices' picture positions.
TrianguloH2O Triangulo(const std::vector<VerticeH2O>& vertices, uint32_t a, uint32_t b, uint32_t c);

// A surface over the cells of `celda` pixels of the picture rectangle [x0, x1) x [y0, y1) that
// `usa` keeps (by the cell's rectangle): two triangles a cell, the upper left one with its left
// edge from vertex 0 to vertex 2, the lower right one with the diagonal; texture coordinates are
// the picture coordinates times `escala`, and the wave steps come from the vertex's place.
SuperficieH2O MallaAgua(const std::string& nombre, uint32_t textura, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                        int32_t celda, float escala,
                        const std::function<bool(int32_t x, int32_t y, int32_t ancho, int32_t alto)>& usa);

}  // namespace demo
