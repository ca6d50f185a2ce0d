#include "data/DescompresorFlujo.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#include "data/CRC32.h"
#include "data/CompresorFlujoCodigos.h"
#include "data/Fichero.h"

using namespace CodigosDeflate;

namespace {

constexpr uint32_t kHistoria = 32768;  // how far back a match may reach
constexpr uint32_t kPieza = 32768;  // decoded, checked and handed out at a time
constexpr uint32_t kHolgura = 512;  // past a piece: room for the word copies of the fast loop
constexpr uint32_t kTamEntrada = 32768;
constexpr uint32_t kMinRapida = 16;  // input bytes the fast loop needs for one step
constexpr int kBitsLiteral = 10;
constexpr int kBitsDistancia = 8;

inline uint64_t Lee64(const uint8_t* p)
{
    uint64_t v = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&v, p, 8);
    } else {
        for (int i = 0; i < 8; ++i) v |= uint64_t(p[i]) << (8 * i);
    }
    return v;
}

inline uint64_t Mascara(uint32_t n) { return (uint64_t{1} << n) - 1; }

// Copies a match forward byte after byte, as LZ77 defines it (the source may overlap the copy);
// with a distance of 8 or more, by 8-byte words, writing up to 7 bytes past the end.
inline void CopiaCoincidencia(uint8_t* out, uint32_t distancia, uint32_t longitud)
{
    const uint8_t* src = out - distancia;
    if (distancia >= 8) {
        uint8_t* const fin = out + longitud;
        do {
            uint64_t v;
            std::memcpy(&v, src, 8);
            std::memcpy(out, &v, 8);
            out += 8;
            src += 8;
        } while (out < fin);
    } else if (distancia == 1) {
        std::memset(out, *src, longitud);
    } else {
        for (uint32_t i = 0; i < longitud; ++i) out[i] = src[i];
    }
}

}  // namespace

int32_t DescompresorFlujo::Abre(Fichero* flujo)
{
    origen = flujo;
    estado = FALLIDO;
    if (flujo == nullptr) return 1;
    restante = static_cast<int64_t>(flujo->Tamano()) - flujo->Posicion() - 4;
    uint8_t c[4];
    if (restante < 0 || flujo->Lee(c, 4) != 4) return 1;
    crcGuardado = c[0] | (c[1] << 8) | (c[2] << 16) | (static_cast<uint32_t>(c[3]) << 24);
    entrada.assign(kTamEntrada, 0);
    ventana.assign(kHistoria + kPieza + kHolgura, 0);
    posEntrada = cuentaEntrada = 0;
    bits = 0;
    cuentaBits = 0;
    escritura = lectura = entregable = 0;
    producidos = 0;
    copiaLongitud = copiaDistancia = almacenadoRestante = 0;
    crc = ActualizaCRC32(estadoCRC, nullptr, 0);
    fase = CABECERA;
    bloqueFinal = false;
    estado = LEYENDO;
    return 0;
}

uint32_t DescompresorFlujo::Lee(void* buffer, uint32_t cuenta)
{
    auto* destino = static_cast<uint8_t*>(buffer);
    uint32_t entregados = 0;
    while (entregados < cuenta) {
        if (lectura < entregable) {
            const uint32_t k = std::min(entregable - lectura, cuenta - entregados);
            std::memcpy(destino + entregados, ventana.data() + lectura, k);
            lectura += k;
            entregados += k;
            continue;
        }
        if (estado != LEYENDO) break;
        // Everything decoded has been handed out: keep only the last 32 KB as history.
        if (escritura > kHistoria) {
            std::memmove(ventana.data(), ventana.data() + escritura - kHistoria, kHistoria);
            escritura = lectura = entregable = kHistoria;
        }
        DecodificaPaso();
    }
    return entregados;
}

void DescompresorFlujo::FallaCon(const char* aviso)
{
    if (aviso != nullptr) std::fputs(aviso, stderr);
    estado = FALLIDO;
}

bool DescompresorFlujo::LeeEntrada()
{
    if (restante <= 0) return false;
    const uint32_t quedan = cuentaEntrada - posEntrada;
    std::memmove(entrada.data(), entrada.data() + posEntrada, quedan);
    posEntrada = 0;
    cuentaEntrada = quedan;
    const auto pedidos = static_cast<int32_t>(std::min<int64_t>(restante, kTamEntrada - quedan));
    const int32_t leidos = origen->Lee(entrada.data() + quedan, pedidos);
    if (leidos <= 0) {
        restante = 0;
        return false;
    }
    restante -= leidos;
    cuentaEntrada += static_cast<uint32_t>(std::min(leidos, pedidos));
    return true;
}

bool DescompresorFlujo::Rellena()
{
    while (cuentaBits <= 56) {
        if (posEntrada == cuentaEntrada && !LeeEntrada()) return false;
        // Whole bytes that fit, several at a time when the buffer holds them.
        const uint32_t caben = static_cast<uint32_t>(64 - cuentaBits) / 8;
        const uint32_t n = std::min(caben, cuentaEntrada - posEntrada);
        uint64_t v = 0;
        for (uint32_t i = 0; i < n; ++i) v |= static_cast<uint64_t>(entrada[posEntrada + i]) << (8 * i);
        bits |= v << cuentaBits;
        cuentaBits += static_cast<int>(8 * n);
        posEntrada += n;
    }
    return true;
}

bool DescompresorFlujo::TomaBits(int n, uint32_t& valor)
{
    if (cuentaBits < n) Rellena();
    if (cuentaBits < n) {
        FallaCon();  // the data ends inside a block
        return false;
    }
    valor = static_cast<uint32_t>(bits & Mascara(uint32_t(n)));
    bits >>= n;
    cuentaBits -= n;
    return true;
}

uint32_t DescompresorFlujo::TomaEntrada(const DescompresorFlujoTabla& tabla)
{
    using T = DescompresorFlujoTabla;
    if (cuentaBits < kMaxBits) Rellena();
    const uint32_t e = tabla.Entrada(bits);
    if (!(e & T::kValida) || int(T::Longitud(e)) > cuentaBits) {
        FallaCon();  // no such code, or the data ends inside it
        return 0;
    }
    bits >>= T::Longitud(e);
    cuentaBits -= int(T::Longitud(e));
    return e;
}

bool DescompresorFlujo::LeeCabeceraBloque()
{
    uint32_t final = 0, tipo = 0;
    if (!TomaBits(1, final) || !TomaBits(2, tipo)) return false;
    bloqueFinal = final != 0;
    if (tipo == 0) {
        uint32_t descarte = 0, longitud = 0, complemento = 0;
        if (!TomaBits(cuentaBits % 8, descarte) || !TomaBits(16, longitud) || !TomaBits(16, complemento)) return false;
        if (longitud != (~complemento & 0xFFFF)) {
            FallaCon();
            return false;
        }
        almacenadoRestante = longitud;
        fase = ALMACENADO;
        return true;
    }
    if (tipo == 1) {
        uint8_t lon[288];
        std::fill(lon, lon + 144, 8);
        std::fill(lon + 144, lon + 256, 9);
        std::fill(lon + 256, lon + 280, 7);
        std::fill(lon + 280, lon + 288, 8);
        tablaLiteral.Construye(lon, 288, kBitsLiteral, DescompresorFlujoTabla::LITERALES);
        std::fill(lon, lon + 32, 5);
        tablaDistancia.Construye(lon, 32, kBitsDistancia, DescompresorFlujoTabla::DISTANCIAS);
        fase = HUFFMAN;
        return true;
    }
    if (tipo == 2 && LeeCodigosDinamicos()) {
        fase = HUFFMAN;
        return true;
    }
    FallaCon();
    return false;
}

bool DescompresorFlujo::LeeCodigosDinamicos()
{
    uint32_t hlit = 0, hdist = 0, hclen = 0;
    if (!TomaBits(5, hlit) || !TomaBits(5, hdist) || !TomaBits(4, hclen)) return false;
    hlit += 257;
    hdist += 1;
    hclen += 4;
    if (hlit > kCodigosLiteral || hdist > kCodigosDistancia) return false;
    uint8_t lonLon[kCodigosLongitud] = {};
    for (uint32_t i = 0; i < hclen; ++i) {
        uint32_t v = 0;
        if (!TomaBits(3, v)) return false;
        lonLon[kOrdenLongitudes[i]] = static_cast<uint8_t>(v);
    }
    DescompresorFlujoTabla tablaLongitudes;
    if (tablaLongitudes.Construye(lonLon, kCodigosLongitud, kMaxBitsLongitud) != DescompresorFlujoTabla::COMPLETA ||
        !tablaLongitudes.IsExacta())
        return false;

    uint8_t lon[kCodigosLiteral + kCodigosDistancia] = {};
    const uint32_t total = hlit + hdist;
    for (uint32_t i = 0; i < total;) {
        const uint32_t e = TomaEntrada(tablaLongitudes);
        if (e == 0) return false;
        const uint32_t s = DescompresorFlujoTabla::Valor(e);
        if (s < 16) {
            lon[i++] = static_cast<uint8_t>(s);
            continue;
        }
        uint32_t repite = 0, valor = 0;
        if (s == 16) {
            if (i == 0 || !TomaBits(2, repite)) return false;
            repite += 3;
            valor = lon[i - 1];
        } else if (s == 17) {
            if (!TomaBits(3, repite)) return false;
            repite += 3;
        } else {
            if (!TomaBits(7, repite)) return false;
            repite += 11;
        }
        if (i + repite > total) return false;
        std::fill(lon + i, lon + i + repite, static_cast<uint8_t>(valor));
        i += repite;
    }
    if (lon[kFinBloque] == 0) return false;  // a block that cannot end

    const auto r = tablaLiteral.Construye(lon, static_cast<int>(hlit), kBitsLiteral, DescompresorFlujoTabla::LITERALES);
    if (r != DescompresorFlujoTabla::COMPLETA) {
        if (r == DescompresorFlujoTabla::INCOMPLETA) FallaCon(" incomplete literal tree\n");
        return false;
    }
    const auto rd = tablaDistancia.Construye(lon + hlit, static_cast<int>(hdist), kBitsDistancia,
                                             DescompresorFlujoTabla::DISTANCIAS);
    if (rd != DescompresorFlujoTabla::COMPLETA) {
        if (rd == DescompresorFlujoTabla::INCOMPLETA) FallaCon(" incomplete distance tree\n");
        return false;
    }
    return true;
}

void DescompresorFlujo::CopiaAlmacenado(uint32_t limite)
{
    while (almacenadoRestante > 0 && escritura < limite) {
        // Whole bytes still in the bit buffer first, then straight from the input.
        if (cuentaBits >= 8) {
            ventana[escritura++] = static_cast<uint8_t>(bits);
            bits >>= 8;
            cuentaBits -= 8;
            --almacenadoRestante;
            ++producidos;
            continue;
        }
        if (posEntrada == cuentaEntrada && !LeeEntrada()) {
            FallaCon();  // the data ends inside the block
            return;
        }
        const uint32_t k = std::min({almacenadoRestante, limite - escritura, cuentaEntrada - posEntrada});
        std::memcpy(ventana.data() + escritura, entrada.data() + posEntrada, k);
        escritura += k;
        posEntrada += k;
        almacenadoRestante -= k;
        producidos += k;
    }
    if (almacenadoRestante == 0) fase = bloqueFinal ? FINAL : CABECERA;
}

void DescompresorFlujo::DecodificaRapido(uint32_t limite)
{
    using T = DescompresorFlujoTabla;
    uint8_t* const base = ventana.data();
    uint8_t* out = base + escritura;
    // Any literal or match fits before the end of the piece while out is at or below this.
    const uint8_t* const tope = base + limite - kMaxCoincidencia;
    const uint64_t antes = producidos - escritura;  // bytes decoded before the window's start
    const uint32_t* const lit = tablaLiteral.Datos();
    const uint32_t* const dis = tablaDistancia.Datos();
    const uint64_t mLit = Mascara(kBitsLiteral), mDis = Mascara(kBitsDistancia);
    uint64_t b = bits;
    uint32_t n = static_cast<uint32_t>(cuentaBits);
    const uint8_t* in = entrada.data() + posEntrada;
    const uint8_t* finEntrada = entrada.data() + cuentaEntrada;
    while (out <= tope) {
        if (finEntrada - in < kMinRapida) {
            posEntrada = static_cast<uint32_t>(in - entrada.data());
            if (!LeeEntrada() || cuentaEntrada - posEntrada < kMinRapida) break;
            in = entrada.data() + posEntrada;
            finEntrada = entrada.data() + cuentaEntrada;
        }
        // At least 56 bits after this; one step takes at most 15 + 5 + 15 + 13 = 48.
        b |= Lee64(in) << n;
        in += (63 - n) >> 3;
        n |= 56;
        uint32_t e = lit[b & mLit];
        if (e & T::kEnlace) e = lit[T::Valor(e) + ((b >> kBitsLiteral) & Mascara(T::Longitud(e)))];
        if (e & T::kLiteral) {
            b >>= T::Longitud(e);
            n -= T::Longitud(e);
            *out++ = static_cast<uint8_t>(T::Valor(e));
            continue;
        }
        if (!(e & T::kCoincidencia)) {
            if (e & T::kFin) {
                b >>= T::Longitud(e);
                n -= T::Longitud(e);
                fase = bloqueFinal ? FINAL : CABECERA;
            } else {
                FallaCon();  // no such code, or a symbol a block may not use
            }
            break;
        }
        b >>= T::Longitud(e);
        n -= T::Longitud(e);
        const uint32_t longitud = T::Valor(e) + static_cast<uint32_t>(b & Mascara(T::Extra(e)));
        b >>= T::Extra(e);
        n -= T::Extra(e);
        uint32_t d = dis[b & mDis];
        if (d & T::kEnlace) d = dis[T::Valor(d) + ((b >> kBitsDistancia) & Mascara(T::Longitud(d)))];
        if (!(d & T::kCoincidencia)) {
            FallaCon();
            break;
        }
        b >>= T::Longitud(d);
        n -= T::Longitud(d);
        const uint32_t distancia = T::Valor(d) + static_cast<uint32_t>(b & Mascara(T::Extra(d)));
        b >>= T::Extra(d);
        n -= T::Extra(d);
        if (distancia > antes + uint64_t(out - base)) {
            FallaCon();  // reaches before the first byte
            break;
        }
        CopiaCoincidencia(out, distancia, longitud);
        out += longitud;
    }
    // The bytes past the counted bits are the next ones of the input, read again later.
    bits = b & Mascara(n);
    cuentaBits = static_cast<int>(n);
    posEntrada = static_cast<uint32_t>(in - entrada.data());
    escritura = static_cast<uint32_t>(out - base);
    producidos = antes + escritura;
}

void DescompresorFlujo::DecodificaPaso()
{
    using T = DescompresorFlujoTabla;
    const uint32_t inicio = escritura;
    const uint32_t limite = escritura + kPieza;
    while (estado == LEYENDO && escritura < limite && fase != FINAL) {
        if (copiaLongitud > 0) {
            const uint32_t n = std::min(copiaLongitud, limite - escritura);
            const uint32_t desde = escritura - copiaDistancia;
            if (copiaDistancia >= n)
                std::memcpy(ventana.data() + escritura, ventana.data() + desde, n);
            else
                for (uint32_t i = 0; i < n; ++i) ventana[escritura + i] = ventana[desde + i];
            escritura += n;
            copiaLongitud -= n;
            producidos += n;
            continue;
        }
        if (fase == CABECERA) {
            LeeCabeceraBloque();
            continue;
        }
        if (fase == ALMACENADO) {
            CopiaAlmacenado(limite);
            continue;
        }
        DecodificaRapido(limite);
        if (estado != LEYENDO || fase != HUFFMAN || escritura >= limite) continue;
        // Near the end of the input or of the piece: one symbol, every bit checked.
        const uint32_t e = TomaEntrada(tablaLiteral);
        if (e == 0) break;
        if (e & T::kLiteral) {
            ventana[escritura++] = static_cast<uint8_t>(T::Valor(e));
            ++producidos;
            continue;
        }
        if (e & T::kFin) {
            fase = bloqueFinal ? FINAL : CABECERA;
            continue;
        }
        if (!(e & T::kCoincidencia)) {
            FallaCon();
            break;
        }
        uint32_t extra = 0;
        if (!TomaBits(int(T::Extra(e)), extra)) break;
        const uint32_t longitud = T::Valor(e) + extra;
        const uint32_t d = TomaEntrada(tablaDistancia);
        if (d == 0) break;
        if (!(d & T::kCoincidencia) || !TomaBits(int(T::Extra(d)), extra)) {
            FallaCon();
            break;
        }
        const uint32_t distancia = T::Valor(d) + extra;
        if (distancia > producidos) {
            FallaCon();  // reaches before the first byte
            break;
        }
        copiaLongitud = longitud;
        copiaDistancia = distancia;
    }
    if (estado != LEYENDO) return;
    if (escritura > inicio) crc = ActualizaCRC32(estadoCRC, ventana.data() + inicio, escritura - inicio);
    if (fase == FINAL) {
        if (crc != crcGuardado) {
            FallaCon();
            return;
        }
        estado = TERMINADO;
    }
    entregable = escritura;
}
