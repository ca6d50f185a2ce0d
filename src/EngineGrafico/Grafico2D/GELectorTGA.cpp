// TGA pictures with the version 2 footer: uncompressed colour-mapped or true-colour, and
// run-length colour-mapped 8-bit pictures. Rows are stored bottom-up. The footer closes the file:
// the colour map and the pixels lie between the header and it, never in it.
#include "EngineGrafico/Grafico2D/GELectorBytes.h"
#include "EngineGrafico/Grafico2D/GELectorImagen.h"

#include <cstring>

int32_t LeeTGA(const uint8_t* datos, size_t tam, uint8_t* pixeles, size_t tamPixeles, uint8_t* paleta, int32_t& ancho,
               int32_t& alto, int32_t& bits)
{
    static const char kFirma[18] = "TRUEVISION-XFILE.";  // with its NUL
    constexpr size_t kCabecera = 18, kPie = 26;
    if (datos == nullptr || tam < kCabecera + kPie || std::memcmp(datos + tam - 18, kFirma, 18) != 0) return 0;
    const size_t finDatos = tam - kPie;
    const uint32_t largoId = datos[0];
    const uint32_t tipoMapa = datos[1];
    const uint32_t tipo = datos[2];
    const uint32_t largoMapa = LeeU16(datos + 5);
    const uint32_t tamEntrada = datos[7];
    const int32_t w = LeeU16(datos + 12);
    const int32_t h = LeeU16(datos + 14);
    const int32_t profundidad = datos[16];
    if (w <= 0 || h <= 0 || w > IMAGEN_LADO_MAXIMO || h > IMAGEN_LADO_MAXIMO) return 0;
    if (profundidad <= 0 || profundidad > 32) return 0;
    if (tipo != 1 && tipo != 2 && tipo != 9) return 0;
    if (tipo == 9 && profundidad != 8) return 0;
    ancho = w;
    alto = h;
    bits = profundidad;
    const uint64_t inicioMapa = kCabecera + uint64_t(largoId);
    const uint64_t bytesEntrada = (tamEntrada + 1) / 8;
    const uint64_t inicioPixeles = inicioMapa + (tipoMapa != 0 ? largoMapa * bytesEntrada : 0);
    if (inicioPixeles > finDatos) return 0;
    if (paleta != nullptr && profundidad <= 8) {
        std::memset(paleta, 0, 768);
        if (tipoMapa != 1) return 0;
        const uint32_t n = largoMapa > 256 ? 256 : largoMapa;
        for (uint32_t i = 0; i < n; ++i) {
            const uint8_t* e = datos + inicioMapa + i * bytesEntrada;
            uint8_t* s = paleta + 3 * i;
            if (tamEntrada == 15 || tamEntrada == 16) {
                const uint32_t v = LeeU16(e);
                s[0] = static_cast<uint8_t>(((v >> 10) & 31) * 8);
                s[1] = static_cast<uint8_t>(((v >> 5) & 31) * 8);
                s[2] = static_cast<uint8_t>((v & 31) * 8);
            } else if (tamEntrada == 24 || tamEntrada == 32) {
                s[0] = e[2];
                s[1] = e[1];
                s[2] = e[0];
            } else {
                return 0;
            }
        }
    }
    if (pixeles == nullptr) return 1;
    const size_t bytesPixel = size_t(profundidad + 7) / 8;
    const size_t bytesFila = size_t(w) * bytesPixel;
    if (tamPixeles < bytesFila * size_t(h)) return 0;
    const uint8_t* p = datos + inicioPixeles;
    const size_t resto = finDatos - inicioPixeles;
    if (tipo != 9) {
        if (bytesFila * size_t(h) > resto) return 0;
        for (int32_t f = 0; f < h; ++f)
            std::memcpy(pixeles + size_t(h - 1 - f) * bytesFila, p + size_t(f) * bytesFila, bytesFila);
        return 1;
    }
    size_t i = 0;
    for (int32_t f = 0; f < h; ++f) {
        uint8_t* fila = pixeles + size_t(h - 1 - f) * bytesFila;
        int32_t x = 0;
        while (x < w) {
            if (i >= resto) return 0;
            const uint8_t cabecera = p[i++];
            const int32_t cuenta = (cabecera & 0x7F) + 1;
            if (cabecera & 0x80) {
                if (i >= resto) return 0;
                const uint8_t v = p[i++];
                for (int32_t k = 0; k < cuenta && x < w; ++k) fila[x++] = v;
            } else {
                if (i + size_t(cuenta) > resto) return 0;
                for (int32_t k = 0; k < cuenta && x < w; ++k) fila[x++] = p[i + size_t(k)];
                i += size_t(cuenta);
            }
        }
    }
    return 1;
}
