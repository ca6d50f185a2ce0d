#include "data/DescompresorFlujoTabla.h"

#include <cstddef>

#include "data/CompresorFlujoCodigos.h"

using namespace CodigosDeflate;

DescompresorFlujoTabla::Resultado DescompresorFlujoTabla::Construye(const uint8_t* longitudes, int n, int primarios)
{
    int cuenta[kMaxBits + 1] = {};
    int maxLongitud = 0;
    for (int i = 0; i < n; ++i) {
        if (longitudes[i] > kMaxBits) return ERRONEA;
        ++cuenta[longitudes[i]];
        if (longitudes[i] > maxLongitud) maxLongitud = longitudes[i];
    }
    cuenta[0] = 0;
    exacta = false;
    int libres = 1;
    for (int l = 1; l <= kMaxBits; ++l) {
        libres = (libres << 1) - cuenta[l];
        if (libres < 0) return ERRONEA;
    }

    bitsPrimarios = primarios;
    mascaraPrimaria = (1u << primarios) - 1;
    entradas.assign(std::size_t{1} << primarios, 0);

    uint32_t siguiente[kMaxBits + 2] = {};
    uint32_t codigo = 0;
    for (int l = 1; l <= kMaxBits; ++l) {
        codigo = (codigo + static_cast<uint32_t>(cuenta[l - 1])) << 1;
        siguiente[l] = codigo;
    }
    // Second tables are as wide as the longest code needs past the first bits.
    const int bitsSecundarios = maxLongitud > primarios ? maxLongitud - primarios : 0;
    for (int s = 0; s < n; ++s) {
        const int l = longitudes[s];
        if (l == 0) continue;
        const uint32_t inv = InvierteBits(siguiente[l]++, l);
        const uint32_t valor = kValida | (static_cast<uint32_t>(l) << 16) | static_cast<uint32_t>(s);
        if (l <= primarios) {
            for (uint32_t i = inv; i <= mascaraPrimaria; i += 1u << l) entradas[i] = valor;
            continue;
        }
        const uint32_t prefijo = inv & mascaraPrimaria;
        if (!(entradas[prefijo] & kEnlace)) {
            const auto inicio = static_cast<uint32_t>(entradas.size());
            entradas[prefijo] = kEnlace | (static_cast<uint32_t>(bitsSecundarios) << 16) | inicio;
            entradas.resize(entradas.size() + (std::size_t{1} << bitsSecundarios), 0);
        }
        const uint32_t inicio = entradas[prefijo] & 0xFFFF;
        for (uint32_t i = inv >> primarios; i < (1u << bitsSecundarios); i += 1u << (l - primarios))
            entradas[inicio + i] = valor;
    }
    exacta = libres == 0;
    if (libres > 0 && !(maxLongitud <= 1 && cuenta[1] <= 1)) return INCOMPLETA;
    return COMPLETA;
}
