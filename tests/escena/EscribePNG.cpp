#include "EscribePNG.h"

#include <zlib.h>

#include <fstream>

namespace {

void Pon32(std::vector<uint8_t>& v, uint32_t x)
{
    for (int i = 3; i >= 0; --i) v.push_back(uint8_t(x >> (8 * i)));
}

// A chunk: length, type, data and the CRC of type and data.
void Trozo(std::vector<uint8_t>& png, const char tipo[4], const std::vector<uint8_t>& datos)
{
    Pon32(png, uint32_t(datos.size()));
    const size_t inicio = png.size();
    png.insert(png.end(), tipo, tipo + 4);
    png.insert(png.end(), datos.begin(), datos.end());
    const uLong crc = crc32(0L, png.data() + inicio, uInt(png.size() - inicio));
    Pon32(png, uint32_t(crc));
}

}  // namespace

std::vector<uint8_t> CodificaPNG(const uint16_t* pixeles, int32_t ancho, int32_t alto, int32_t pitch)
{
    if (!pixeles || ancho <= 0 || alto <= 0 || pitch < ancho * 2) return {};
    // Rows of filter byte 0 and the 5- and 6-bit channels widened to 8 bits.
    std::vector<uint8_t> filas;
    filas.reserve(size_t(alto) * (size_t(ancho) * 3 + 1));
    for (int32_t y = 0; y < alto; ++y) {
        const auto* fila =
            reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(pixeles) + size_t(y) * size_t(pitch));
        filas.push_back(0);
        for (int32_t x = 0; x < ancho; ++x) {
            const uint32_t p = fila[x];
            const uint32_t r = p >> 11 & 31, g = p >> 5 & 63, b = p & 31;
            filas.push_back(uint8_t(r << 3 | r >> 2));
            filas.push_back(uint8_t(g << 2 | g >> 4));
            filas.push_back(uint8_t(b << 3 | b >> 2));
        }
    }
    uLongf tamano = compressBound(uLong(filas.size()));
    std::vector<uint8_t> comprimido(tamano);
    if (compress2(comprimido.data(), &tamano, filas.data(), uLong(filas.size()), 9) != Z_OK) return {};
    comprimido.resize(tamano);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> cabecera;
    Pon32(cabecera, uint32_t(ancho));
    Pon32(cabecera, uint32_t(alto));
    cabecera.insert(cabecera.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
    Trozo(png, "IHDR", cabecera);
    Trozo(png, "IDAT", comprimido);
    Trozo(png, "IEND", {});
    return png;
}

bool EscribePNG(const std::string& ruta, const uint16_t* pixeles, int32_t ancho, int32_t alto, int32_t pitch)
{
    const std::vector<uint8_t> png = CodificaPNG(pixeles, ancho, alto, pitch);
    if (png.empty()) return false;
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    return f.good();
}
