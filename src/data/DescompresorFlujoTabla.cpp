#include "data/DescompresorFlujoTabla.h"

#include <cstddef>

#include "data/CompresorFlujoCodigos.h"

using namespace CodigosDeflate;

namespace {

// The entry of a symbol of length l.
uint32_t EntradaDe(int s, int l, DescompresorFlujoTabla::Alfabeto alfabeto)
{
    using T = DescompresorFlujoTabla;
    uint32_t e = T::kValida | static_cast<uint32_t>(l);
    switch (alfabeto) {
    case T::SIMBOLOS: return e | static_cast<uint32_t>(s) << 16;
    case T::LITERALES:
        if (s < 256) return e | T::kLiteral | static_cast<uint32_t>(s) << 16;
        if (s == kFinBloque) return e | T::kFin;
        if (s <= 285)
            return e | T::kCoincidencia | uint32_t(kExtraLongitud[s - 257]) << 5 |
                   uint32_t(kBaseLongitud[s - 257]) << 16;
        return e;
    case T::DISTANCIAS:
        if (s < kCodigosDistancia)
            return e | T::kCoincidencia | uint32_t(kExtraDistancia[s]) << 5 | uint32_t(kBaseDistancia[s]) << 16;
        return e;
    }
    return e;
}

}  // namespace

DescompresorFlujoTabla::Resultado DescompresorFlujoTabla::Construye(const uint8_t* longitudes, int n, int primarios,
                                                                    Alfabeto alfabeto)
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
        const uint32_t valor = EntradaDe(s, l, alfabeto);
        if (l <= primarios) {
            for (uint32_t i = inv; i <= mascaraPrimaria; i += 1u << l) entradas[i] = valor;
            continue;
        }
        const uint32_t prefijo = inv & mascaraPrimaria;
        if (!(entradas[prefijo] & kEnlace)) {
            const auto inicio = static_cast<uint32_t>(entradas.size());
            entradas[prefijo] = kEnlace | static_cast<uint32_t>(bitsSecundarios) | inicio << 16;
            entradas.resize(entradas.size() + (std::size_t{1} << bitsSecundarios), 0);
        }
        const uint32_t inicio = Valor(entradas[prefijo]);
        for (uint32_t i = inv >> primarios; i < (1u << bitsSecundarios); i += 1u << (l - primarios))
            entradas[inicio + i] = valor;
    }
    exacta = libres == 0;
    if (libres > 0 && !(maxLongitud <= 1 && cuenta[1] <= 1)) return INCOMPLETA;
    return COMPLETA;
}
