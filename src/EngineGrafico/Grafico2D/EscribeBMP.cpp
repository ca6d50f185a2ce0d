#include "EngineGrafico/Grafico2D/EscribeBMP.h"

#include "EngineGrafico/Grafico2D/GELectorBytes.h"
#include "data/SistemaFicheros.h"

#include <cstring>
#include <new>

bool ConstruyeBMP(std::vector<uint8_t>& salida, const uint8_t* pixeles, const uint8_t* paleta, int32_t ancho,
                  int32_t alto, int32_t bitsPixel, int32_t pitch)
{
    salida.clear();
    if (pixeles == nullptr || ancho <= 0 || alto <= 0 || ancho > 65536 || alto > 65536) return false;
    if (bitsPixel != 8 && bitsPixel != 16 && bitsPixel != 24 && bitsPixel != 32) return false;
    if (bitsPixel == 8 && paleta == nullptr) return false;
    const int64_t bytesPixel = bitsPixel / 8;
    const int64_t paso = pitch == 0 ? ancho * bytesPixel : pitch;
    if (paso < ancho * bytesPixel) return false;
    const int64_t fila = (int64_t(ancho) * 3 + 3) & ~int64_t(3);
    const int64_t imagen = fila * alto;
    const int64_t total = (imagen + 54 + 3) & ~int64_t(3);
    if (total > int64_t(INT32_MAX)) return false;
    try {
        salida.assign(size_t(total), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    uint8_t* h = salida.data();
    h[0] = 'B';
    h[1] = 'M';
    PonU32(h + 2, uint32_t(total));
    PonU32(h + 10, 54);
    PonU32(h + 14, 40);
    PonU32(h + 18, uint32_t(ancho));
    PonU32(h + 22, uint32_t(alto));
    PonU16(h + 26, 1);
    PonU16(h + 28, 24);
    PonU32(h + 34, uint32_t(imagen));
    PonU32(h + 38, 72);
    PonU32(h + 42, 72);
    for (int32_t f = 0; f < alto; ++f) {
        const uint8_t* s = pixeles + (alto - 1 - f) * paso;
        uint8_t* d = h + 54 + f * fila;
        for (int32_t x = 0; x < ancho; ++x, d += 3) {
            switch (bitsPixel) {
            case 8: std::memcpy(d, paleta + 3 * size_t(s[x]), 3); break;
            case 16: {
                const uint32_t v = LeeU16(s + 2 * x);
                d[0] = static_cast<uint8_t>((v & 31) << 3);
                d[1] = static_cast<uint8_t>(((v >> 5) & 63) << 2);
                d[2] = static_cast<uint8_t>(((v >> 11) & 31) << 3);
                break;
            }
            default: std::memcpy(d, s + x * bytesPixel, 3); break;
            }
        }
    }
    return true;
}

int32_t EscribeBMP(const char* nombre, const uint8_t* pixeles, const uint8_t* paleta, int32_t ancho, int32_t alto,
                   int32_t bitsPixel, int32_t pitch)
{
    std::vector<uint8_t> bytes;
    if (nombre == nullptr || g_SistemaFicheros == nullptr ||
        !ConstruyeBMP(bytes, pixeles, paleta, ancho, alto, bitsPixel, pitch))
        return 0;
    Fichero* f = g_SistemaFicheros->Abre(nombre, MODO_ESCRITURA);
    if (f == nullptr) return 0;
    const bool bien =
        f->Escribe(bytes.data(), static_cast<int32_t>(bytes.size())) == static_cast<int32_t>(bytes.size());
    g_SistemaFicheros->CierraFichero(f);
    return bien ? 1 : 0;
}
