// Random images for the tests, kept beside a plain per-pixel model of what they hold: for every
// pixel its kind (0 transparent, 1 translucent, 2 opaque) and its 16-bit colour.
#pragma once

#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE16.h"

#include "EngineGrafico/AleatorioPrueba.h"

#include <cstring>
#include <memory>
#include <vector>

enum class Formato { Bitmap8, Bitmap16, RLE8, RLE16 };

struct ModeloImagen {
    int32_t ancho = 0, alto = 0;
    std::vector<uint8_t> tipo;  // per pixel
    std::vector<uint16_t> color;  // per pixel, after the palette
    uint8_t Tipo(int32_t x, int32_t y) const { return tipo[size_t(y) * ancho + x]; }
    uint16_t Color(int32_t x, int32_t y) const { return color[size_t(y) * ancho + x]; }
};

// Encodes rows of (kind, index or colour) runs into a run-length block: table, then runs.
struct CodificadorRLE {
    std::vector<uint32_t> offsets;
    std::vector<uint8_t> datos;
};

inline std::unique_ptr<GEImagen> ImagenAleatoria(Formato f, AleatorioPrueba& azar, const uint16_t* paleta,
                                                 ModeloImagen& modelo, int32_t anchoMax = 48, int32_t altoMax = 6)
{
    const int32_t w = azar.Menor(8) == 0 ? azar.Entre(200, 600) : azar.Entre(1, anchoMax);
    const int32_t h = azar.Entre(1, altoMax);
    modelo.ancho = w;
    modelo.alto = h;
    modelo.tipo.assign(size_t(w) * h, 2);
    modelo.color.assign(size_t(w) * h, 0);
    if (f == Formato::Bitmap8 || f == Formato::Bitmap16) {
        auto im = std::make_unique<GEImagenBitmap>();
        if (im->Crea(w, h, f == Formato::Bitmap8 ? 8 : 16) != 0) return nullptr;
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                uint8_t* fila = im->GetDatos() + im->GetTablaFilas()[y];
                if (f == Formato::Bitmap8) {
                    const uint8_t i = static_cast<uint8_t>(azar.Menor(256));
                    fila[x] = i;
                    modelo.color[size_t(y) * w + x] = paleta[i];
                } else {
                    const uint16_t c = azar.Pixel();
                    std::memcpy(fila + 2 * x, &c, 2);
                    modelo.color[size_t(y) * w + x] = c;
                }
            }
        return im;
    }
    const bool de16 = f == Formato::RLE16;
    const bool largos = azar.Menor(4) == 0;  // sometimes long runs (up to 255)
    CodificadorRLE cod;
    for (int32_t y = 0; y < h; ++y) {
        cod.offsets.push_back(static_cast<uint32_t>(cod.datos.size()));
        int32_t cubierto = 0;
        uint32_t tipoRun = 0;
        while (cubierto < w) {
            int32_t largo = azar.Menor(5) == 0 ? 0 : largos ? azar.Entre(1, 255) : azar.Entre(1, 7);
            const bool ultimo = largo >= w - cubierto;
            // 8-bit sprites cover the width exactly; 16-bit images may run past it.
            if (ultimo && !(de16 && azar.Menor(2) == 0)) largo = w - cubierto;
            cod.datos.push_back(static_cast<uint8_t>(largo));
            for (int32_t k = 0; k < largo; ++k) {
                const int32_t x = cubierto + k;
                const uint8_t t = tipoRun == 0 ? 0 : tipoRun == 2 ? 2 : 1;
                uint16_t c = 0;
                if (tipoRun != 0) {
                    if (de16) {
                        c = azar.Pixel();
                        cod.datos.push_back(static_cast<uint8_t>(c));
                        cod.datos.push_back(static_cast<uint8_t>(c >> 8));
                    } else {
                        const uint8_t i = static_cast<uint8_t>(azar.Menor(256));
                        cod.datos.push_back(i);
                        c = paleta[i];
                    }
                }
                if (x < w) {
                    modelo.tipo[size_t(y) * w + x] = t;
                    modelo.color[size_t(y) * w + x] = c;
                }
            }
            cubierto += largo;
            tipoRun = (tipoRun + 1) & 3;
        }
    }
    std::unique_ptr<GEImagen> im;
    if (de16)
        im = std::make_unique<GEImagenRLE16>();
    else
        im = std::make_unique<GEImagenRLE>();
    const int32_t n = static_cast<int32_t>(cod.datos.size());
    const int32_t r = de16 ? im->CreaRLE(w, h, n) : im->CreaRLEDirectorio(w, h, n);
    if (r != 0) return nullptr;
    std::memcpy(im->GetBloque(), cod.offsets.data(), cod.offsets.size() * 4);
    std::memcpy(im->GetBloque() + 4 * size_t(h), cod.datos.data(), cod.datos.size());
    if (im->ValidaRLE() != 0) return nullptr;
    return im;
}

// What one pixel becomes: the rules of the drawing modes written out one case at a time.
inline uint16_t Esperado(Formato f, int modo, bool escalado, bool enmascarado, uint8_t tipo, uint32_t s, uint32_t d,
                         uint8_t m, uint32_t opacidad)
{
    if (tipo == 0) return static_cast<uint16_t>(d);
    const bool translucido = tipo == 1;
    if (enmascarado) {
        if (m == 2) return static_cast<uint16_t>(d);
        if (m == 1) {
            const bool soloEstasFamilias = f == Formato::RLE8 || f == Formato::Bitmap8;
            if (soloEstasFamilias && escalado && (modo == 3 || modo == 4)) return static_cast<uint16_t>(d);
            if (f == Formato::RLE8 && escalado && modo == 1 && translucido) return static_cast<uint16_t>(d);
            if (modo == 1 && !translucido) return static_cast<uint16_t>(MediaColor565(s, d));
        }
    }
    if (translucido) {
        if (modo == 1) return static_cast<uint16_t>(MediaColor565(s, d));
        if (modo == 6) return static_cast<uint16_t>(MezclaColor565Con(d, MediaExactaColor565(s, d), opacidad));
    }
    switch (modo) {
    case 1: return static_cast<uint16_t>(s);
    case 2: return static_cast<uint16_t>(RestaColor565(d, s));
    case 3: return static_cast<uint16_t>(MediaColor565(s, d));
    case 4:
        if (f == Formato::Bitmap16 && !enmascarado) return static_cast<uint16_t>(MediaExactaColor565(s, d));
        return static_cast<uint16_t>(MediaColor565(s, d));
    case 5: return static_cast<uint16_t>(SumaColor565(s, d));
    default: return static_cast<uint16_t>(MezclaColor565Con(d, s, opacidad));
    }
}
