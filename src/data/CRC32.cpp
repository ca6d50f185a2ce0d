#include "data/CRC32.h"

#include <array>

namespace {

// Eight tables: the first is the usual byte table; table k gives the CRC of a byte followed by
// k zero bytes, so that eight bytes are folded per step ("slicing by 8").
using TablasCRC32 = std::array<std::array<uint32_t, 256>, 8>;

constexpr TablasCRC32 CreaTablasCRC32()
{
    TablasCRC32 t{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][n] = c;
    }
    for (uint32_t n = 0; n < 256; ++n)
        for (int k = 1; k < 8; ++k) t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
    return t;
}

constexpr TablasCRC32 kTablas = CreaTablasCRC32();

}  // namespace

uint32_t ActualizaCRC32(uint32_t& estado, const void* bytes, size_t cuenta)
{
    if (bytes == nullptr || cuenta == 0) {
        estado = 0xFFFFFFFFu;
        return 0;
    }
    const auto* p = static_cast<const uint8_t*>(bytes);
    uint32_t c = estado;
    for (; cuenta >= 8; cuenta -= 8, p += 8) {
        const uint32_t bajo = c ^ (p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24));
        c = kTablas[7][bajo & 0xFF] ^ kTablas[6][(bajo >> 8) & 0xFF] ^ kTablas[5][(bajo >> 16) & 0xFF] ^
            kTablas[4][bajo >> 24] ^ kTablas[3][p[4]] ^ kTablas[2][p[5]] ^ kTablas[1][p[6]] ^ kTablas[0][p[7]];
    }
    for (; cuenta > 0; --cuenta, ++p) c = kTablas[0][(c ^ *p) & 0xFF] ^ (c >> 8);
    estado = c;
    return c ^ 0xFFFFFFFFu;
}
