// IFF "PBM " pictures: 8-bit chunky pixels, uncompressed or ByteRun1, with a colour map.
#include "EngineGrafico/Grafico2D/GELectorBytes.h"
#include "EngineGrafico/Grafico2D/GELectorImagen.h"

#include <algorithm>
#include <cstring>

int32_t LeeIFF(const uint8_t* datos, size_t tam, uint8_t* pixeles, size_t tamPixeles, uint8_t* paleta, int32_t& ancho,
               int32_t& alto, int32_t& bits)
{
    if (datos == nullptr || tam < 12 || std::memcmp(datos, "FORM", 4) != 0 || std::memcmp(datos + 8, "PBM ", 4) != 0)
        return 0;
    const uint32_t tamForma = LeeU32BE(datos + 4);
    if (tamForma < 808) return 0;
    const uint64_t fin = std::min<uint64_t>(8 + uint64_t(tamForma), tam);
    if (paleta != nullptr) std::memset(paleta, 0, 768);
    bool cabecera = false, comprimido = false;
    int32_t w = 0, h = 0;
    uint64_t i = 12;
    while (i + 8 <= fin) {
        const uint8_t* nombre = datos + i;
        const uint32_t n = LeeU32BE(datos + i + 4);
        const uint64_t inicio = i + 8;
        if (inicio + n > tam) return 0;
        const uint8_t* c = datos + inicio;
        if (std::memcmp(nombre, "BMHD", 4) == 0) {
            if (n != 20 || c[8] != 8) return 0;
            w = LeeU16BE(c);
            h = LeeU16BE(c + 2);
            if (w <= 0 || h <= 0 || w > IMAGEN_LADO_MAXIMO || h > IMAGEN_LADO_MAXIMO) return 0;
            comprimido = c[10] != 0;
            cabecera = true;
            ancho = w;
            alto = h;
            bits = 8;
        } else if (std::memcmp(nombre, "CMAP", 4) == 0) {
            if (n > 768) return 0;
            if (paleta != nullptr) std::memcpy(paleta, c, n);
        } else if (std::memcmp(nombre, "BODY", 4) == 0 && pixeles != nullptr) {
            if (!cabecera || tamPixeles < TamPixelesImagen(w, h, 8)) return 0;
            const uint64_t filaPar = (uint64_t(w) + 1) & ~uint64_t(1);
            uint64_t k = 0;
            for (int32_t f = 0; f < h; ++f) {
                uint8_t* fila = pixeles + size_t(f) * w;
                if (!comprimido) {
                    if (k + filaPar > n) return 0;
                    std::memcpy(fila, c + k, size_t(w));
                    k += filaPar;
                    continue;
                }
                uint64_t x = 0;
                while (x < filaPar) {
                    if (k >= n) return 0;
                    const int8_t control = static_cast<int8_t>(c[k++]);
                    if (control > 0) {
                        const uint64_t cuenta = uint64_t(control) + 1;
                        if (k + cuenta > n) return 0;
                        for (uint64_t j = 0; j < cuenta; ++j, ++x)
                            if (x < uint64_t(w)) fila[x] = c[k + j];
                        k += cuenta;
                    } else {
                        // 0 to -128: the next byte 1 - control times.
                        if (k >= n) return 0;
                        const uint64_t cuenta = uint64_t(1 - int32_t(control));
                        for (uint64_t j = 0; j < cuenta; ++j, ++x)
                            if (x < uint64_t(w)) fila[x] = c[k];
                        ++k;
                    }
                }
            }
        }
        i = inicio + n + (n & 1);
    }
    return cabecera ? 1 : 0;
}
