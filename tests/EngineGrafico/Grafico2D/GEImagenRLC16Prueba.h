// Building "rlc " chunks and random 16-bit pictures for the tests, beside a per-pixel model
// (kind 0 transparent or 2 opaque, and the colour) of what they hold.
#pragma once

#include "EngineGrafico/Grafico2D/GEImagenRLC16.h"

#include "EngineGrafico/AleatorioPrueba.h"
#include "EngineGrafico/Grafico2D/ImagenesPrueba.h"
#include "formatos/EscritorBytes.h"

#include "data/FlujoFicheroMemoria.h"

#include <memory>
#include <vector>

// A chunk of the given width whose rows are lists of run counts (transparent first, then in
// turn); the opaque runs take their pixels from `pixeles` in order.
inline std::vector<uint8_t> ChunkRLC(int32_t ancho, const std::vector<std::vector<int>>& filas,
                                     const std::vector<uint16_t>& pixeles)
{
    std::vector<uint8_t> runs;
    std::vector<uint32_t> offsets;
    size_t siguiente = 0;
    for (const auto& f : filas) {
        offsets.push_back(static_cast<uint32_t>(runs.size()));
        for (size_t i = 0; i < f.size(); ++i) {
            runs.push_back(static_cast<uint8_t>(f[i]));
            if (i & 1)
                for (int j = 0; j < f[i]; ++j) {
                    const uint16_t c = siguiente < pixeles.size() ? pixeles[siguiente++] : 0;
                    runs.push_back(static_cast<uint8_t>(c));
                    runs.push_back(static_cast<uint8_t>(c >> 8));
                }
        }
    }
    std::vector<uint8_t> v;
    v = {'r', 'l', 'c', ' '};
    demo::AnadeU32(v, static_cast<uint32_t>(ancho));
    demo::AnadeU32(v, static_cast<uint32_t>(filas.size()));
    demo::AnadeU32(v, 0);
    demo::AnadeU32(v, static_cast<uint32_t>(4 * offsets.size() + runs.size()));
    for (uint32_t o : offsets) demo::AnadeU32(v, o);
    v.insert(v.end(), runs.begin(), runs.end());
    return v;
}

// A random picture read through its chunk, and its model.
inline std::unique_ptr<GEImagenRLC16> PicturaAleatoria(AleatorioPrueba& azar, ModeloImagen& modelo, int32_t anchoMax,
                                                       int32_t altoMax)
{
    const int32_t w = azar.Entre(1, anchoMax), h = azar.Entre(1, altoMax);
    modelo.ancho = w;
    modelo.alto = h;
    modelo.tipo.assign(size_t(w) * h, 0);
    modelo.color.assign(size_t(w) * h, 0);
    std::vector<std::vector<int>> filas;
    std::vector<uint16_t> pixeles;
    for (int32_t y = 0; y < h; ++y) {
        std::vector<int> runs;
        int32_t x = 0;
        for (int i = 0; x < w; ++i) {
            const int n = azar.Menor(5) == 0 ? 0 : azar.Entre(1, 9);
            runs.push_back(n);
            for (int j = 0; j < n; ++j, ++x) {
                if (!(i & 1)) continue;
                const uint16_t c = azar.Pixel();
                pixeles.push_back(c);
                if (x < w) {
                    modelo.tipo[size_t(y) * w + x] = 2;
                    modelo.color[size_t(y) * w + x] = c;
                }
            }
        }
        filas.push_back(runs);
    }
    auto im = std::make_unique<GEImagenRLC16>();
    FlujoFicheroMemoria f(ChunkRLC(w, filas, pixeles));
    if (im->Carga(&f) != 0) return nullptr;
    return im;
}
