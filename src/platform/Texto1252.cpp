#include "platform/Texto1252.h"

namespace plataforma {

namespace {
// Code points of bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr uint16_t kTabla80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AnadeUtf8(std::string& salida, uint32_t c)
{
    if (c < 0x80) {
        salida += static_cast<char>(c);
    } else if (c < 0x800) {
        salida += static_cast<char>(0xC0 | (c >> 6));
        salida += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        salida += static_cast<char>(0xE0 | (c >> 12));
        salida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        salida += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reads one code point at `i`; advances `i` past it. Returns false for a malformed sequence
// (then `i` has moved past its first byte only, so decoding resynchronises).
bool LeeUtf8(const std::string& t, size_t& i, uint32_t& c)
{
    const auto b0 = static_cast<uint8_t>(t[i++]);
    if (b0 < 0x80) {
        c = b0;
        return true;
    }
    int extra;
    uint32_t minimo;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        c = b0 & 0x1F;
        minimo = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        c = b0 & 0x0F;
        minimo = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        c = b0 & 0x07;
        minimo = 0x10000;
    } else
        return false;
    size_t j = i;
    for (int k = 0; k < extra; ++k, ++j) {
        if (j >= t.size()) return false;
        const auto b = static_cast<uint8_t>(t[j]);
        if ((b & 0xC0) != 0x80) return false;
        c = (c << 6) | (b & 0x3F);
    }
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i = j;
    return true;
}
}  // namespace

uint32_t CodigoDe1252(uint8_t byte)
{
    if (byte >= 0x80 && byte < 0xA0) return kTabla80[byte - 0x80];
    return byte;
}

int32_t ByteDe1252(uint32_t codigo)
{
    if (codigo < 0x80 || (codigo >= 0xA0 && codigo <= 0xFF)) return static_cast<int32_t>(codigo);
    for (int k = 0; k < 32; ++k)
        if (kTabla80[k] == codigo) return 0x80 + k;
    return -1;
}

std::string Cp1252AUtf8(const std::string& texto)
{
    std::string salida;
    salida.reserve(texto.size());
    for (char ch : texto) AnadeUtf8(salida, CodigoDe1252(static_cast<uint8_t>(ch)));
    return salida;
}

std::string Utf8ACp1252(const std::string& texto)
{
    std::string salida;
    salida.reserve(texto.size());
    size_t i = 0;
    while (i < texto.size()) {
        uint32_t c = 0;
        if (!LeeUtf8(texto, i, c)) continue;
        const int32_t b = ByteDe1252(c);
        if (b >= 0) salida += static_cast<char>(b);
    }
    return salida;
}

}  // namespace plataforma
