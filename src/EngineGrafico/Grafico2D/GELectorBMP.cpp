// BMP pictures: uncompressed 1, 4, 8, 16, 24 and 32 bits, RLE8 and RLE4; bit-field pictures keep
// zero pixels.
#include "EngineGrafico/Grafico2D/GELectorBytes.h"
#include "EngineGrafico/Grafico2D/GELectorImagen.h"

#include <cstring>

namespace {

// Writes decoded pixels into one row of the block, never past its end.
struct DestinoRLE {
    uint8_t* pixeles;
    int32_t ancho, alto;
    bool abajoArriba;
    int64_t x = 0, fila = 0;  // fila counts rows in the file's order

    void Pon(uint8_t v)
    {
        if (x < ancho && fila < alto) {
            const int64_t f = abajoArriba ? alto - 1 - fila : fila;
            pixeles[f * ancho + x] = v;
        }
        ++x;
    }
};

bool DecodificaRLE(const uint8_t* p, size_t n, DestinoRLE& d, bool cuatro)
{
    size_t i = 0;
    while (i + 2 <= n && d.fila < d.alto) {
        const uint8_t a = p[i], b = p[i + 1];
        i += 2;
        if (a > 0) {
            for (int k = 0; k < a; ++k) d.Pon(cuatro ? ((k & 1) ? b & 15 : b >> 4) : b);
        } else if (b == 0) {
            d.x = 0;
            ++d.fila;
        } else if (b == 1) {
            return true;
        } else if (b == 2) {
            if (i + 2 > n) return false;
            d.x += p[i];
            d.fila += p[i + 1];
            i += 2;
        } else {
            const size_t bytes = cuatro ? (size_t(b) + 1) / 2 : b;
            if (i + bytes > n) return false;
            for (int k = 0; k < b; ++k) d.Pon(cuatro ? ((k & 1) ? p[i + k / 2] & 15 : p[i + k / 2] >> 4) : p[i + k]);
            i += bytes + (bytes & 1);
        }
    }
    // Data that ends before the end-of-picture marker is a short read unless every row was done.
    return d.fila >= d.alto;
}

}  // namespace

int32_t LeeBMP(const uint8_t* datos, size_t tam, uint8_t* pixeles, size_t tamPixeles, uint8_t* paleta, int32_t& ancho,
               int32_t& alto, int32_t& bits)
{
    if (datos == nullptr || tam < 54 || datos[0] != 'B' || datos[1] != 'M') return 0;
    const uint32_t offsetPixeles = LeeU32(datos + 10);
    const uint32_t tamInfo = LeeU32(datos + 14);
    if (tamInfo < 40 || 14 + uint64_t(tamInfo) > tam) return 0;
    const int32_t w = LeeI32(datos + 18);
    const int32_t hBruto = LeeI32(datos + 22);
    const uint32_t cuentaBits = LeeU16(datos + 28);
    const uint32_t compresion = LeeU32(datos + 30);
    const uint32_t usados = LeeU32(datos + 46);
    if (w <= 0 || w > IMAGEN_LADO_MAXIMO || hBruto == 0 || hBruto < -IMAGEN_LADO_MAXIMO || hBruto > IMAGEN_LADO_MAXIMO)
        return 0;
    if (cuentaBits != 1 && cuentaBits != 4 && cuentaBits != 8 && cuentaBits != 16 && cuentaBits != 24 &&
        cuentaBits != 32)
        return 0;
    if (compresion > 3 || (compresion == 1 && cuentaBits != 8) || (compresion == 2 && cuentaBits != 4)) return 0;
    const int32_t h = hBruto < 0 ? -hBruto : hBruto;
    const bool abajoArriba = hBruto > 0;
    const int32_t bytesPixel = int32_t(cuentaBits + 7) / 8;
    ancho = w;
    alto = h;
    bits = bytesPixel * 8;
    if (paleta != nullptr) {
        std::memset(paleta, 0, 768);
        if (compresion != 3 && cuentaBits <= 8) {
            uint64_t n = usados != 0 ? usados : 1u << cuentaBits;
            if (n > 256) n = 256;
            const uint64_t inicio = 14 + uint64_t(tamInfo);
            if (inicio + 4 * n > tam) return 0;
            for (uint64_t i = 0; i < n; ++i) {
                const uint8_t* e = datos + inicio + 4 * i;
                paleta[3 * i] = e[2];
                paleta[3 * i + 1] = e[1];
                paleta[3 * i + 2] = e[0];
            }
        }
    }
    if (pixeles == nullptr) return 1;
    const size_t necesarios = TamPixelesImagen(w, h, bits);
    if (tamPixeles < necesarios || offsetPixeles >= tam) return 0;
    std::memset(pixeles, 0, necesarios);
    const uint8_t* p = datos + offsetPixeles;
    const size_t resto = tam - offsetPixeles;
    if (compresion == 3) return 1;  // bit fields: the pixels stay zero
    if (compresion == 1 || compresion == 2) {
        DestinoRLE d{pixeles, w, h, abajoArriba};
        return DecodificaRLE(p, resto, d, compresion == 2) ? 1 : 0;
    }
    const uint64_t filaFichero = ((uint64_t(w) * cuentaBits + 31) / 32) * 4;
    if (filaFichero * uint64_t(h) > resto) return 0;
    for (int32_t f = 0; f < h; ++f) {
        const uint8_t* s = p + filaFichero * uint64_t(f);
        uint8_t* d = pixeles + size_t(abajoArriba ? h - 1 - f : f) * size_t(w) * bytesPixel;
        if (cuentaBits == 4)
            for (int32_t x = 0; x < w; ++x) d[x] = (x & 1) ? s[x / 2] & 15 : s[x / 2] >> 4;
        else if (cuentaBits == 1)
            for (int32_t x = 0; x < w; ++x) d[x] = (s[x / 8] >> (7 - (x & 7))) & 1;
        else
            std::memcpy(d, s, size_t(w) * bytesPixel);
    }
    return 1;
}
