#include "EngineGrafico/Objetos3D/TablasColorFondo.h"

#include "EngineGrafico/Grafico2D/GEFiltroColor.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

int32_t Satura(int32_t v) { return std::clamp(v, 0, 255); }

uint16_t Empaqueta(int32_t r, int32_t g, int32_t b)
{
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

uint32_t Palabra(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

}  // namespace

uint16_t TablasColorFondo::ConvierteYUV(int32_t y, int32_t cb, int32_t cr, int32_t* rgb)
{
    // Right shifts of negative values are arithmetic (C++20).
    const int32_t r = Satura((256 * y + 358 * cr - 45875) >> 8);
    const int32_t g = Satura((256 * y - 183 * cr - 87 * cb + 34667) >> 8);
    const int32_t b = Satura((256 * y + 454 * cb - 58129) >> 8);
    if (rgb != nullptr) {
        rgb[0] = r;
        rgb[1] = g;
        rgb[2] = b;
    }
    return Empaqueta(r, g, b);
}

namespace {

// (256 x + k) >> 8 is x + (k >> 8) for a whole x, so each channel of an entry is its luminance
// plus an offset of its chroma, clamped. The offsets reach from -228 to 225 and a luminance from
// 0 to 255: the channel's packed bits for every sum are worked out once for all files, and an
// entry is then three look-ups (no comparison per entry).
constexpr int32_t kDesdeSuma = -256, kSumas = 768;

struct CanalesEmpaquetados {
    uint16_t rojo[kSumas], verde[kSumas], azul[kSumas];
    CanalesEmpaquetados()
    {
        for (int32_t i = 0; i < kSumas; ++i) {
            const int32_t v = Satura(i + kDesdeSuma);
            rojo[i] = uint16_t((v >> 3) << 11);
            verde[i] = uint16_t((v >> 2) << 5);
            azul[i] = uint16_t(v >> 3);
        }
    }
};

const CanalesEmpaquetados& Canales()
{
    static const CanalesEmpaquetados canales;
    return canales;
}

}  // namespace

bool TablasColorFondo::Crea(const uint8_t yuv[TAMANO_YUV], const GEFiltroColor* filtro)
{
    Libera();
    const bool conFiltro = filtro != nullptr && filtro->IsCreado();
    normal.reset(new (std::nothrow) uint16_t[NUM_ENTRADAS]);
    if (conFiltro) filtrada.reset(new (std::nothrow) uint16_t[NUM_ENTRADAS]);
    if (!normal || (conFiltro && !filtrada)) {
        Libera();
        return false;
    }
    const uint8_t* luminancia = yuv;
    const uint8_t* cbs = yuv + 256;
    const uint8_t* crs = yuv + 288;
    // ConvierteYUV's offsets: red from cr alone, blue from cb alone, green from both; each
    // shifted into the look-up tables' range.
    int32_t desdeRojo[32], desdeAzul[32];
    for (int32_t c = 0; c < 32; ++c) {
        desdeRojo[c] = ((358 * crs[c] - 45875) >> 8) - kDesdeSuma;
        desdeAzul[c] = ((454 * cbs[c] - 58129) >> 8) - kDesdeSuma;
    }
    const CanalesEmpaquetados& canales = Canales();
    int32_t i = 0;
    for (int32_t s = 0; s < 16; ++s) {
        const uint8_t* l = luminancia + s * 16;
        for (int32_t cb = 0; cb < 32; ++cb)
            for (int32_t cr = 0; cr < 32; ++cr, i += 16) {
                const uint16_t* rojo = canales.rojo + desdeRojo[cr];
                const uint16_t* verde = canales.verde + (((34667 - 183 * crs[cr] - 87 * cbs[cb]) >> 8) - kDesdeSuma);
                const uint16_t* azul = canales.azul + desdeAzul[cb];
                uint16_t* fila = normal.get() + i;
                for (int32_t y = 0; y < 16; ++y) fila[y] = uint16_t(rojo[l[y]] | verde[l[y]] | azul[l[y]]);
            }
    }
    if (conFiltro) {
        // The night table passes each entry's channels through the filter.
        i = 0;
        for (int32_t s = 0; s < 16; ++s)
            for (int32_t cb = 0; cb < 32; ++cb)
                for (int32_t cr = 0; cr < 32; ++cr)
                    for (int32_t y = 0; y < 16; ++y, ++i) {
                        int32_t rgb[3];
                        ConvierteYUV(luminancia[s * 16 + y], cbs[cb], crs[cr], rgb);
                        filtro->Aplica(rgb[0], rgb[1], rgb[2], 1.0f);
                        filtrada[i] = Empaqueta(Satura(rgb[0]), Satura(rgb[1]), Satura(rgb[2]));
                    }
    }
    creada = true;
    return true;
}

void TablasColorFondo::Libera()
{
    normal.reset();
    filtrada.reset();
    creada = false;
}

void DecodificaCelda(const uint16_t* tabla, uint16_t* destino, int32_t pitchBytes, const uint8_t* celda)
{
    uint32_t w[14];
    for (int32_t i = 0; i < 14; ++i) w[i] = Palabra(celda + 4 * i);

    // One table row per 2 x 2 area: the quadrant's set and the area's chroma code. The codes
    // are 10-bit fields read from the most significant bit of w1 onward.
    const uint16_t* area[16];
    for (int32_t k = 0; k < 16; ++k) {
        const int32_t bit = k * 10;
        const int32_t palabra = 1 + bit / 32, desde = bit % 32;
        const uint64_t par = (uint64_t(w[palabra]) << 32) | (palabra < 5 ? w[palabra + 1] : 0u);
        const uint32_t codigo = uint32_t(par >> (64 - desde - 10)) & 0x3FF;
        const int32_t cuadrante = ((k >> 3) << 1) | ((k & 3) >> 1);
        const uint32_t conjunto = (w[0] >> (12 - 4 * cuadrante)) & 15;
        area[k] = tabla + conjunto * 16384 + codigo * 16;
    }
    for (int32_t r = 0; r < 8; ++r) {
        const uint32_t fila = w[6 + r];
        const uint16_t* const* areas = area + (r >> 1) * 4;
        uint32_t pares[4];
        for (int32_t i = 0; i < 4; ++i) {
            const uint32_t izq = areas[i][(fila >> (28 - 8 * i)) & 15];
            const uint32_t der = areas[i][(fila >> (24 - 8 * i)) & 15];
            pares[i] = izq | (der << 16);
        }
        // Little-endian pairs: pixel 2i in the low half of word i.
        uint8_t* salida = reinterpret_cast<uint8_t*>(destino) + int64_t(r) * pitchBytes;
        std::memcpy(salida, pares, sizeof(pares));
    }
}
