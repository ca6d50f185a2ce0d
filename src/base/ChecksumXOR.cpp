#include "base/ChecksumXOR.h"

namespace {
uint32_t PalabraLE(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
}  // namespace

void ChecksumXOR(const void* bytes, size_t cuenta, uint32_t& primera, uint32_t& segunda, bool continuar)
{
    uint32_t a = continuar ? primera : 0;
    uint32_t b = continuar ? segunda : 0;
    const uint8_t* p = static_cast<const uint8_t*>(bytes);
    if (!p) cuenta = 0;
    for (; cuenta >= 8; cuenta -= 8, p += 8) {
        a ^= PalabraLE(p);
        b ^= PalabraLE(p + 4);
    }
    for (; cuenta > 0; --cuenta, ++p) a ^= *p;
    primera = a;
    segunda = b;
}
