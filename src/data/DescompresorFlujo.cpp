#include "data/DescompresorFlujo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "data/CRC32.h"
#include "data/CompresorFlujoCodigos.h"
#include "data/Fichero.h"

using namespace CodigosDeflate;

namespace {

constexpr uint32_t kTamVentana = 32768;
constexpr uint32_t kMascaraVentana = kTamVentana - 1;
constexpr uint32_t kTamEntrada = 32768;
constexpr int kBitsLiteral = 9;
constexpr int kBitsDistancia = 6;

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
    ventana.assign(kTamVentana, 0);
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
        if (escritura == kTamVentana) escritura = lectura = entregable = 0;
        DecodificaPaso();
    }
    return entregados;
}

void DescompresorFlujo::FallaCon(const char* aviso)
{
    if (aviso != nullptr) std::fputs(aviso, stderr);
    estado = FALLIDO;
}

bool DescompresorFlujo::Rellena()
{
    while (cuentaBits <= 56) {
        if (posEntrada == cuentaEntrada) {
            if (restante <= 0) return false;
            const auto pedidos = static_cast<int32_t>(std::min<int64_t>(restante, kTamEntrada));
            const int32_t leidos = origen->Lee(entrada.data(), pedidos);
            if (leidos <= 0) {
                restante = 0;
                return false;
            }
            restante -= leidos;
            cuentaEntrada = static_cast<uint32_t>(std::min(leidos, pedidos));
            posEntrada = 0;
        }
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
    valor = static_cast<uint32_t>(bits & ((uint64_t{1} << n) - 1));
    bits >>= n;
    cuentaBits -= n;
    return true;
}

inline int DescompresorFlujo::TomaSimbolo(const DescompresorFlujoTabla& tabla)
{
    if (cuentaBits < kMaxBits) Rellena();
    int longitud = 0;
    const int simbolo = tabla.Decodifica(static_cast<uint32_t>(bits), longitud);
    if (simbolo < 0 || longitud > cuentaBits) {
        FallaCon();  // no such code, or the data ends inside it
        return -1;
    }
    bits >>= longitud;
    cuentaBits -= longitud;
    return simbolo;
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
        tablaLiteral.Construye(lon, 288, kBitsLiteral);
        std::fill(lon, lon + 32, 5);
        tablaDistancia.Construye(lon, 32, kBitsDistancia);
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
        const int s = TomaSimbolo(tablaLongitudes);
        if (s < 0) return false;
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

    const auto r = tablaLiteral.Construye(lon, static_cast<int>(hlit), kBitsLiteral);
    if (r != DescompresorFlujoTabla::COMPLETA) {
        if (r == DescompresorFlujoTabla::INCOMPLETA) FallaCon(" incomplete literal tree\n");
        return false;
    }
    const auto rd = tablaDistancia.Construye(lon + hlit, static_cast<int>(hdist), kBitsDistancia);
    if (rd != DescompresorFlujoTabla::COMPLETA) {
        if (rd == DescompresorFlujoTabla::INCOMPLETA) FallaCon(" incomplete distance tree\n");
        return false;
    }
    return true;
}

void DescompresorFlujo::DecodificaPaso()
{
    const uint32_t inicio = escritura;
    while (estado == LEYENDO && escritura < kTamVentana && fase != FINAL) {
        if (copiaLongitud > 0) {
            const uint32_t n = std::min(copiaLongitud, kTamVentana - escritura);
            uint32_t desde = (escritura - copiaDistancia) & kMascaraVentana;
            if (desde + n <= kTamVentana && (desde + n <= escritura || desde >= escritura + n)) {
                std::memcpy(ventana.data() + escritura, ventana.data() + desde, n);  // no overlap, no wrap
                escritura += n;
            } else {
                for (uint32_t i = 0; i < n; ++i) {
                    ventana[escritura++] = ventana[desde];
                    desde = (desde + 1) & kMascaraVentana;
                }
            }
            copiaLongitud -= n;
            producidos += n;
            continue;
        }
        if (fase == CABECERA) {
            LeeCabeceraBloque();
            continue;
        }
        if (fase == ALMACENADO) {
            uint32_t byte = 0;
            if (almacenadoRestante == 0)
                fase = bloqueFinal ? FINAL : CABECERA;
            else if (TomaBits(8, byte)) {
                ventana[escritura++] = static_cast<uint8_t>(byte);
                ++producidos;
                --almacenadoRestante;
            }
            continue;
        }
        const int s = TomaSimbolo(tablaLiteral);
        if (s < 0) break;
        if (s < kFinBloque) {
            ventana[escritura++] = static_cast<uint8_t>(s);
            ++producidos;
            continue;
        }
        if (s == kFinBloque) {
            fase = bloqueFinal ? FINAL : CABECERA;
            continue;
        }
        if (s > 285) {
            FallaCon();
            break;
        }
        uint32_t extra = 0;
        if (!TomaBits(kExtraLongitud[s - 257], extra)) break;
        const uint32_t longitud = kBaseLongitud[s - 257] + extra;
        const int d = TomaSimbolo(tablaDistancia);
        if (d < 0) break;
        if (d >= kCodigosDistancia || !TomaBits(kExtraDistancia[d], extra)) {
            FallaCon();
            break;
        }
        const uint32_t distancia = kBaseDistancia[d] + extra;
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
