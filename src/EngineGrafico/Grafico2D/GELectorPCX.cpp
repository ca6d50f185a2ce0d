// PCX pictures: run-length planes of 1 bit (up to 8 planes, combined into indices) or of 8 bits
// (one plane), each plane row taking the header's bytes per line.
#include "EngineGrafico/Grafico2D/GELectorBytes.h"
#include "EngineGrafico/Grafico2D/GELectorImagen.h"

#include <cstring>

int32_t LeePCX(const uint8_t* datos, size_t tam, uint8_t* pixeles, size_t tamPixeles, uint8_t* paleta, int32_t& ancho,
               int32_t& alto, int32_t& bits)
{
    if (datos == nullptr || tam < 128 || datos[0] != 10 || datos[1] != 5 || datos[2] != 1) return 0;
    const int32_t bitsPlano = datos[3];
    const int32_t planos = datos[65];
    const int32_t bytesLinea = LeeU16(datos + 66);
    if (bitsPlano == 8 && planos > 1) return 0;
    if (planos < 1 || (bitsPlano == 1 && planos > 8) || (bitsPlano != 1 && bitsPlano != 8)) return 0;
    const int32_t w = int32_t(LeeU16(datos + 8)) - LeeU16(datos + 4) + 1;
    const int32_t h = int32_t(LeeU16(datos + 10)) - LeeU16(datos + 6) + 1;
    if (w <= 0 || h <= 0 || w > IMAGEN_LADO_MAXIMO || h > IMAGEN_LADO_MAXIMO) return 0;
    // A plane row must hold the width.
    if (int64_t(bytesLinea) * 8 < int64_t(w) * bitsPlano) return 0;
    ancho = w;
    alto = h;
    bits = bitsPlano;
    if (paleta != nullptr) {
        std::memset(paleta, 0, 768);
        if (bitsPlano == 1 && planos == 4)
            std::memcpy(paleta, datos + 16, 48);
        else if (bitsPlano == 8 && planos == 1 && tam >= 128 + 768)
            std::memcpy(paleta, datos + tam - 768, 768);
        else
            return 0;
    }
    if (pixeles == nullptr) return 1;
    if (tamPixeles < TamPixelesImagen(w, h, 8)) return 0;
    size_t i = 128;
    for (int32_t f = 0; f < h; ++f) {
        uint8_t* fila = pixeles + size_t(f) * w;
        std::memset(fila, 0, size_t(w));
        for (int32_t plano = 0; plano < planos; ++plano) {
            int32_t escritos = 0;
            auto pon = [&](uint8_t v) {
                const int32_t x0 = escritos * (bitsPlano == 1 ? 8 : 1);
                if (bitsPlano == 1) {
                    for (int k = 0; k < 8 && x0 + k < w; ++k)
                        fila[x0 + k] |= static_cast<uint8_t>(((v >> (7 - k)) & 1) << plano);
                } else if (x0 < w) {
                    fila[x0] = v;
                }
                ++escritos;
            };
            while (escritos < bytesLinea) {
                if (i >= tam) return 0;
                const uint8_t c = datos[i++];
                if ((c & 0xC0) == 0xC0) {
                    if (i >= tam) return 0;
                    const uint8_t v = datos[i++];
                    // A run never crosses into the next plane: its rest is dropped.
                    for (int k = 0; k < (c & 0x3F) && escritos < bytesLinea; ++k) pon(v);
                } else {
                    pon(c);
                }
            }
        }
    }
    return 1;
}
