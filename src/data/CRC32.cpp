#include "data/CRC32.h"

#include <array>

namespace {

constexpr std::array<uint32_t, 256> CreaTablaCRC32()
{
    std::array<uint32_t, 256> tabla{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tabla[n] = c;
    }
    return tabla;
}

constexpr std::array<uint32_t, 256> kTablaCRC32 = CreaTablaCRC32();

}  // namespace

uint32_t ActualizaCRC32(uint32_t& estado, const void* bytes, size_t cuenta)
{
    if (bytes == nullptr || cuenta == 0) {
        estado = 0xFFFFFFFFu;
        return 0;
    }
    const auto* p = static_cast<const uint8_t*>(bytes);
    uint32_t c = estado;
    for (size_t i = 0; i < cuenta; ++i)
        c = kTablaCRC32[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    estado = c;
    return c ^ 0xFFFFFFFFu;
}
