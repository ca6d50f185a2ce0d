#include "data/CompresorFlujoBloque.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "data/Fichero.h"

using namespace CodigosDeflate;

namespace {

constexpr uint32_t kMaxEntradas = 32768;
constexpr uint32_t kTamPendiente = 16384;
constexpr uint32_t kHolguraPendiente = 2048;  // room for one put past the 16 KB mark

// Depth of every leaf of a Huffman tree over leaves sorted by ascending weight, built with the
// two-queue method: leaves and merged nodes both come out in weight order.
std::vector<int> ProfundidadesHojas(const std::vector<uint32_t>& pesosHojas)
{
    const int m = static_cast<int>(pesosHojas.size());
    std::vector<uint64_t> peso(2 * m - 1);
    std::vector<int> padre(2 * m - 1, 0);
    std::copy(pesosHojas.begin(), pesosHojas.end(), peso.begin());
    int hoja = 0, interno = m;
    auto tomaMenor = [&](int siguiente) {
        if (hoja < m && (interno >= siguiente || peso[hoja] <= peso[interno])) return hoja++;
        return interno++;
    };
    for (int nuevo = m; nuevo < 2 * m - 1; ++nuevo) {
        const int a = tomaMenor(nuevo);
        const int b = tomaMenor(nuevo);
        peso[nuevo] = peso[a] + peso[b];
        padre[a] = padre[b] = nuevo;
    }
    std::vector<int> profundidad(2 * m - 1, 0);
    for (int k = 2 * m - 3; k >= 0; --k) profundidad[k] = profundidad[padre[k]] + 1;
    profundidad.resize(m);
    return profundidad;
}

// Canonical codes of RFC 1951 from code lengths, reversed for output.
template <typename TCodigo>
void CodigosCanonicos(const uint8_t* longitudes, int n, TCodigo* codigos)
{
    uint32_t cuenta[kMaxBits + 1] = {};
    for (int i = 0; i < n; ++i) ++cuenta[longitudes[i]];
    cuenta[0] = 0;
    uint32_t siguiente[kMaxBits + 2] = {};
    uint32_t codigo = 0;
    for (int bits = 1; bits <= kMaxBits; ++bits) {
        codigo = (codigo + cuenta[bits - 1]) << 1;
        siguiente[bits] = codigo;
    }
    for (int i = 0; i < n; ++i) {
        const int l = longitudes[i];
        codigos[i].longitud = static_cast<uint8_t>(l);
        codigos[i].bits = l ? static_cast<uint16_t>(InvierteBits(siguiente[l]++, l)) : 0;
    }
}

}  // namespace

void LongitudesHuffman(const uint32_t* frecuencias, int n, int maxLongitud, uint8_t* longitudes)
{
    std::fill(longitudes, longitudes + n, 0);
    std::vector<int> simbolos;
    for (int i = 0; i < n; ++i)
        if (frecuencias[i]) simbolos.push_back(i);
    // A code needs two symbols; the reader refuses incomplete codes.
    for (int i = 0; i < n && simbolos.size() < 2; ++i)
        if (!frecuencias[i]) simbolos.push_back(i);
    auto frec = [&](int s) { return std::max<uint32_t>(frecuencias[s], 1); };
    std::stable_sort(simbolos.begin(), simbolos.end(),
                     [&](int a, int b) { return frec(a) != frec(b) ? frec(a) < frec(b) : a < b; });
    std::vector<uint32_t> pesos;
    for (int s : simbolos) pesos.push_back(frec(s));
    const std::vector<int> profundidad = ProfundidadesHojas(pesos);

    // Count leaves per length, folding the too-long ones into the longest allowed length, then
    // restore the Kraft sum: each step drops one leaf from the longest length and splits a
    // shorter leaf into two, which removes one unit of excess.
    std::vector<uint32_t> porLongitud(maxLongitud + 1, 0);
    for (int p : profundidad) ++porLongitud[std::min(p, maxLongitud)];
    uint64_t kraft = 0;
    for (int l = 1; l <= maxLongitud; ++l) kraft += static_cast<uint64_t>(porLongitud[l]) << (maxLongitud - l);
    while (kraft > (uint64_t{1} << maxLongitud)) {
        --porLongitud[maxLongitud];
        for (int l = maxLongitud - 1; l > 0; --l) {
            if (porLongitud[l]) {
                --porLongitud[l];
                porLongitud[l + 1] += 2;
                break;
            }
        }
        --kraft;
    }
    // Longest codes to the rarest symbols.
    size_t k = 0;
    for (int l = maxLongitud; l >= 1; --l)
        for (uint32_t c = 0; c < porLongitud[l]; ++c) longitudes[simbolos[k++]] = static_cast<uint8_t>(l);
}

CompresorFlujoBloque::CompresorFlujoBloque()
    : literales(kMaxEntradas), distancias(kMaxEntradas), pendiente(kTamPendiente + kHolguraPendiente)
{}

void CompresorFlujoBloque::Reinicia(Fichero* nuevoDestino)
{
    entradas = pares = bytesBloque = 0;
    std::fill(std::begin(frecLiteral), std::end(frecLiteral), 0);
    std::fill(std::begin(frecDistancia), std::end(frecDistancia), 0);
    acumulador = 0;
    bitsAcumulados = 0;
    cuentaPendiente = 0;
    destino = nuevoDestino;
    error = false;
}

bool CompresorFlujoBloque::AnadeLiteral(uint8_t c, int64_t cubiertos)
{
    literales[entradas] = c;
    distancias[entradas] = 0;
    ++entradas;
    ++bytesBloque;
    ++frecLiteral[c];
    return DebeCerrar(cubiertos);
}

bool CompresorFlujoBloque::AnadePar(uint32_t distancia, uint32_t longitud, int64_t cubiertos)
{
    literales[entradas] = static_cast<uint8_t>(longitud - kMinCoincidencia);
    distancias[entradas] = static_cast<uint16_t>(distancia);
    ++entradas;
    ++pares;
    bytesBloque += longitud;
    ++frecLiteral[CodigoDeLongitud(static_cast<int>(longitud))];
    ++frecDistancia[CodigoDeDistancia(static_cast<int>(distancia))];
    return DebeCerrar(cubiertos);
}

bool CompresorFlujoBloque::DebeCerrar(int64_t cubiertos) const
{
    // Every 4096 entries: close early when matches are rare yet the block already compresses
    // to less than half, so that the next block gets codes fitted to what follows.
    if ((entradas & 0xFFF) == 0) {
        uint64_t estimado = uint64_t{entradas} * 8;
        for (int d = 0; d < kCodigosDistancia; ++d) estimado += uint64_t{frecDistancia[d]} * (5 + kExtraDistancia[d]);
        estimado >>= 3;
        if (pares < entradas / 2 && static_cast<int64_t>(estimado) < cubiertos / 2) return true;
    }
    return entradas == kMaxEntradas - 1 || pares == kMaxEntradas;
}

void CompresorFlujoBloque::PonBits(uint32_t valor, int n)
{
    acumulador |= static_cast<uint64_t>(valor) << bitsAcumulados;
    bitsAcumulados += n;
    if (bitsAcumulados >= 32) {
        for (int i = 0; i < 4; ++i) pendiente[cuentaPendiente++] = static_cast<uint8_t>(acumulador >> (8 * i));
        acumulador >>= 32;
        bitsAcumulados -= 32;
        if (cuentaPendiente >= kTamPendiente) EscribePendiente();
    }
}

void CompresorFlujoBloque::EscribePendiente()
{
    if (cuentaPendiente == 0) return;
    const auto n = static_cast<int32_t>(cuentaPendiente);
    if (destino == nullptr || destino->Escribe(pendiente.data(), n) != n) error = true;
    cuentaPendiente = 0;
}

void CompresorFlujoBloque::VaciaSalida()
{
    while (bitsAcumulados > 0) {
        pendiente[cuentaPendiente++] = static_cast<uint8_t>(acumulador);
        acumulador >>= 8;
        bitsAcumulados = std::max(bitsAcumulados - 8, 0);
    }
    acumulador = 0;
    EscribePendiente();
}

void CompresorFlujoBloque::PreparaCodigos(Codigos& c) const
{
    uint32_t frec[kCodigosLiteral];
    std::copy(std::begin(frecLiteral), std::end(frecLiteral), frec);
    frec[kFinBloque] = 1;
    LongitudesHuffman(frec, kCodigosLiteral, kMaxBits, c.lonLit);
    LongitudesHuffman(frecDistancia, kCodigosDistancia, kMaxBits, c.lonDist);

    c.hlit = kCodigosLiteral;
    while (c.hlit > 257 && c.lonLit[c.hlit - 1] == 0) --c.hlit;
    c.hdist = kCodigosDistancia;
    while (c.hdist > 1 && c.lonDist[c.hdist - 1] == 0) --c.hdist;

    // Both length lists as one sequence, run-length coded with 16 (repeat the previous 3-6
    // times), 17 (3-10 zeros) and 18 (11-138 zeros).
    uint8_t secuencia[kCodigosLiteral + kCodigosDistancia];
    std::copy(c.lonLit, c.lonLit + c.hlit, secuencia);
    std::copy(c.lonDist, c.lonDist + c.hdist, secuencia + c.hlit);
    const int total = c.hlit + c.hdist;
    c.rle.clear();
    for (int i = 0; i < total;) {
        const uint8_t v = secuencia[i];
        int r = 1;
        while (i + r < total && secuencia[i + r] == v) ++r;
        i += r;
        if (v == 0) {
            while (r >= 11) {
                const int n = std::min(r, 138);
                c.rle.push_back({18, static_cast<uint8_t>(n - 11)});
                r -= n;
            }
            if (r >= 3) {
                c.rle.push_back({17, static_cast<uint8_t>(r - 3)});
                r = 0;
            }
        } else {
            c.rle.push_back({v, 0});
            --r;
            while (r >= 3) {
                const int n = std::min(r, 6);
                c.rle.push_back({16, static_cast<uint8_t>(n - 3)});
                r -= n;
            }
        }
        for (; r > 0; --r) c.rle.push_back({v, 0});
    }
    uint32_t frecLon[kCodigosLongitud] = {};
    for (const SimboloLongitud& s : c.rle) ++frecLon[s.codigo];
    LongitudesHuffman(frecLon, kCodigosLongitud, kMaxBitsLongitud, c.lonLon);
    c.hclen = kCodigosLongitud;
    while (c.hclen > 4 && c.lonLon[kOrdenLongitudes[c.hclen - 1]] == 0) --c.hclen;
}

uint64_t CompresorFlujoBloque::BitsDinamico(const Codigos& c) const
{
    uint64_t b = 3 + 5 + 5 + 4 + 3 * uint64_t(c.hclen);
    for (const SimboloLongitud& s : c.rle)
        b += c.lonLon[s.codigo] + (s.codigo == 16 ? 2 : s.codigo == 17 ? 3 : s.codigo == 18 ? 7 : 0);
    for (int i = 0; i < kCodigosLiteral; ++i) b += uint64_t(frecLiteral[i]) * c.lonLit[i];
    for (int i = 257; i < kCodigosLiteral; ++i) b += uint64_t(frecLiteral[i]) * kExtraLongitud[i - 257];
    for (int d = 0; d < kCodigosDistancia; ++d) b += uint64_t(frecDistancia[d]) * (c.lonDist[d] + kExtraDistancia[d]);
    return b + c.lonLit[kFinBloque];
}

uint64_t CompresorFlujoBloque::BitsAlmacenado() const
{
    // Each stored block: its 3 header bits, the padding to a byte, LEN and NLEN, the bytes.
    const uint64_t bloques = std::max<uint64_t>(1, (uint64_t{bytesBloque} + 65534) / 65535);
    const uint64_t primero = 3 + ((8 - (bitsAcumulados + 3) % 8) % 8);
    return primero + (bloques - 1) * 8 + bloques * 32 + uint64_t{bytesBloque} * 8;
}

bool CompresorFlujoBloque::IsAlmacenable() const
{
    if (entradas == 0) return false;
    Codigos c;
    PreparaCodigos(c);
    return BitsAlmacenado() <= BitsDinamico(c);
}

void CompresorFlujoBloque::CierraBloque(bool final, const uint8_t* crudos)
{
    Codigos c;
    PreparaCodigos(c);
    if (crudos != nullptr && entradas > 0 && BitsAlmacenado() < BitsDinamico(c))
        EscribeAlmacenado(final, crudos);
    else
        EscribeDinamico(final, c);
    entradas = pares = bytesBloque = 0;
    std::fill(std::begin(frecLiteral), std::end(frecLiteral), 0);
    std::fill(std::begin(frecDistancia), std::end(frecDistancia), 0);
}

void CompresorFlujoBloque::EscribeAlmacenado(bool final, const uint8_t* crudos)
{
    uint32_t quedan = bytesBloque;
    do {
        const uint32_t n = std::min<uint32_t>(quedan, 65535);
        quedan -= n;
        PonBits(final && quedan == 0 ? 1u : 0u, 1);
        PonBits(0, 2);
        PonBits(0, (8 - bitsAcumulados % 8) % 8);
        PonBits(n, 16);
        PonBits(~n & 0xFFFF, 16);
        // Byte-aligned now: the accumulator's whole bytes, then the bytes themselves.
        while (bitsAcumulados > 0) {
            pendiente[cuentaPendiente++] = static_cast<uint8_t>(acumulador);
            acumulador >>= 8;
            bitsAcumulados -= 8;
        }
        for (uint32_t hecho = 0; hecho < n;) {
            if (cuentaPendiente >= kTamPendiente) EscribePendiente();
            const uint32_t k = std::min(n - hecho, kTamPendiente - cuentaPendiente);
            std::memcpy(pendiente.data() + cuentaPendiente, crudos + hecho, k);
            cuentaPendiente += k;
            hecho += k;
        }
        if (cuentaPendiente >= kTamPendiente) EscribePendiente();
        crudos += n;
    } while (quedan > 0);
}

void CompresorFlujoBloque::EscribeDinamico(bool final, const Codigos& c)
{
    Codigo codLit[kCodigosLiteral], codDist[kCodigosDistancia], codLon[kCodigosLongitud];
    CodigosCanonicos(c.lonLit, kCodigosLiteral, codLit);
    CodigosCanonicos(c.lonDist, kCodigosDistancia, codDist);
    CodigosCanonicos(c.lonLon, kCodigosLongitud, codLon);

    PonBits(final ? 1u : 0u, 1);
    PonBits(2, 2);
    PonBits(static_cast<uint32_t>(c.hlit - 257), 5);
    PonBits(static_cast<uint32_t>(c.hdist - 1), 5);
    PonBits(static_cast<uint32_t>(c.hclen - 4), 4);
    for (int i = 0; i < c.hclen; ++i) PonBits(c.lonLon[kOrdenLongitudes[i]], 3);
    for (const SimboloLongitud& s : c.rle) {
        PonCodigo(codLon[s.codigo]);
        if (s.codigo == 16)
            PonBits(s.extra, 2);
        else if (s.codigo == 17)
            PonBits(s.extra, 3);
        else if (s.codigo == 18)
            PonBits(s.extra, 7);
    }

    for (uint32_t i = 0; i < entradas; ++i) {
        const uint32_t d = distancias[i];
        if (d == 0) {
            PonCodigo(codLit[literales[i]]);
            continue;
        }
        const int longitud = literales[i] + kMinCoincidencia;
        const int cl = CodigoDeLongitud(longitud);
        PonCodigo(codLit[cl]);
        if (kExtraLongitud[cl - 257])
            PonBits(static_cast<uint32_t>(longitud - kBaseLongitud[cl - 257]), kExtraLongitud[cl - 257]);
        const int cd = CodigoDeDistancia(static_cast<int>(d));
        PonCodigo(codDist[cd]);
        if (kExtraDistancia[cd]) PonBits(d - kBaseDistancia[cd], kExtraDistancia[cd]);
    }
    PonCodigo(codLit[kFinBloque]);
}
