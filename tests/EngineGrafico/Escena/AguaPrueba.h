// Fixtures of the water tests: a water file of two camera views made with the demo's writer.
#pragma once

#include "formatos/EscritorH2O.h"

#include <cstdint>
#include <vector>

namespace prueba {

// Two textures (texel = its column; texel = its row), palettes whose colour i is the pixel i.
// View 0: "RIO" over [0, 64) x [8, 40) in cells of 16 with texture 0, "RIOV" the same mesh with
// texture 1, and "ESTANQUE" over [80, 112) x [0, 16); view 1: no surfaces.
inline demo::FicheroH2O DescripcionAgua(float escala = 0.5f)
{
    demo::FicheroH2O f;
    f.texturas.assign(2, std::vector<uint8_t>(65536));
    for (int32_t v = 0; v < 256; ++v)
        for (int32_t u = 0; u < 256; ++u) {
            f.texturas[0][size_t(v) * 256 + size_t(u)] = uint8_t(u);
            f.texturas[1][size_t(v) * 256 + size_t(u)] = uint8_t(v);
        }
    f.paletas.resize(2);
    for (auto& p : f.paletas)
        for (int32_t i = 0; i < 256; ++i) p[size_t(i)] = uint16_t(i);
    auto todo = [](int32_t, int32_t, int32_t, int32_t) { return true; };
    f.vistas.resize(2);
    f.vistas[0].push_back(demo::MallaAgua("RIO", 0, 0, 8, 64, 40, 16, escala, todo));
    f.vistas[0].push_back(demo::MallaAgua("RIOV", 1, 0, 8, 64, 40, 16, escala, todo));
    f.vistas[0].push_back(demo::MallaAgua("ESTANQUE", 0, 80, 0, 112, 16, 16, escala, todo));
    return f;
}

}  // namespace prueba
