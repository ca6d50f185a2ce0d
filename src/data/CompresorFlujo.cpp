#include "data/CompresorFlujo.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "data/CRC32.h"
#include "data/Fichero.h"

using namespace CodigosDeflate;

namespace {

constexpr uint32_t kTamPieza = 32768;
constexpr uint32_t kTamVentana = 2 * kTamPieza;
constexpr uint32_t kMascaraVentana = kTamPieza - 1;
constexpr uint32_t kMascaraHash = 32767;
constexpr uint32_t kMinAnticipado = kMaxCoincidencia + kMinCoincidencia + 1;  // 262
constexpr uint32_t kMaxDistancia = kTamPieza - kMinAnticipado;  // 32506
constexpr uint32_t kLimiteDeslizar = kTamVentana - kMinAnticipado;  // slide from 65274
constexpr uint32_t kDemasiadoLejos = 4096;  // a 3-byte match farther back costs more than literals

struct ParametrosNivel {
    uint16_t buena, perezosa, suficiente, cadena;
};
constexpr ParametrosNivel kNiveles[10] = {
    {0, 0, 0, 0},    {4, 4, 8, 4},      {4, 5, 16, 8},     {4, 6, 32, 32},       {4, 4, 16, 16},
    {8, 16, 32, 32}, {8, 16, 128, 128}, {8, 32, 128, 256}, {32, 128, 258, 1024}, {32, 258, 258, 4096}};

// How many of the first `tope` bytes of `a` and `b` agree (at least 2 are known to agree);
// eight bytes at a time on little-endian machines.
uint32_t LongitudComun(const uint8_t* a, const uint8_t* b, uint32_t tope)
{
    uint32_t l = 2;
    if constexpr (std::endian::native == std::endian::little) {
        while (l + 8 <= tope) {
            uint64_t x, y;
            std::memcpy(&x, a + l, 8);
            std::memcpy(&y, b + l, 8);
            if (x != y) return l + static_cast<uint32_t>(std::countr_zero(x ^ y) / 8);
            l += 8;
        }
    }
    while (l < tope && a[l] == b[l]) ++l;
    return l;
}

}  // namespace

CompresorFlujo::CompresorFlujo() = default;

CompresorFlujo::~CompresorFlujo() { Cierra(); }

int32_t CompresorFlujo::Abre(Fichero* flujo)
{
    Cierra();
    if (flujo == nullptr) return 1;
    preparado.assign(kTamPieza, 0);
    ventana.assign(kTamVentana + kMaxCoincidencia + 8, 0);
    cabezas.assign(32768, 0);
    previos.assign(32768, 0);
    bloque = std::make_unique<CompresorFlujoBloque>();
    bloque->Reinicia(flujo);
    cuentaPreparado = 0;
    hash = posicion = anticipado = 0;
    inicioBloque = 0;
    inicioCoincidencia = previaCoincidencia = 0;
    longitud = previaLongitud = kMinCoincidencia - 1;
    literalPendiente = false;
    primeraPieza = true;
    destino = flujo;
    resultado = 0;
    inicioFichero = flujo->Posicion();
    const uint8_t ceros[4] = {};
    if (flujo->Escribe(ceros, 4) != 4) resultado = 1;
    SetNivel(6);
    activo = true;
    sinTerminar = true;
    return 0;
}

void CompresorFlujo::SetNivel(int32_t nivel)
{
    const ParametrosNivel& p = kNiveles[std::clamp(nivel, 0, 9)];
    buena = p.buena;
    perezosa = p.perezosa;
    suficiente = p.suficiente;
    maxCadena = p.cadena;
    std::fill(cabezas.begin(), cabezas.end(), 0);
    crc = ActualizaCRC32(estadoCRC, nullptr, 0);
}

void CompresorFlujo::Escribe(const void* bytes, uint32_t cuenta)
{
    if (!sinTerminar || bytes == nullptr || cuenta == 0) return;
    crc = ActualizaCRC32(estadoCRC, bytes, cuenta);
    const auto* p = static_cast<const uint8_t*>(bytes);
    while (cuenta > 0) {
        if (cuentaPreparado == 0 && cuenta >= kTamPieza) {
            ComprimePieza(p, kTamPieza);
            p += kTamPieza;
            cuenta -= kTamPieza;
            continue;
        }
        const uint32_t k = std::min(kTamPieza - cuentaPreparado, cuenta);
        std::memcpy(preparado.data() + cuentaPreparado, p, k);
        cuentaPreparado += k;
        p += k;
        cuenta -= k;
        if (cuentaPreparado == kTamPieza) {
            ComprimePieza(preparado.data(), kTamPieza);
            cuentaPreparado = 0;
        }
    }
}

int32_t CompresorFlujo::Termina()
{
    if (!sinTerminar) return resultado;
    sinTerminar = false;
    if (cuentaPreparado > 0) ComprimePieza(preparado.data(), cuentaPreparado);
    cuentaPreparado = 0;
    Procesa(true);
    if (literalPendiente) bloque->AnadeLiteral(ventana[posicion - 1], 0);
    literalPendiente = false;
    CierraBloque(true, posicion);
    bloque->VaciaSalida();
    if (bloque->IsError()) resultado = 1;

    // The CRC goes in the place kept at the start; the stream is then left at its end.
    const uint8_t le[4] = {static_cast<uint8_t>(crc), static_cast<uint8_t>(crc >> 8), static_cast<uint8_t>(crc >> 16),
                           static_cast<uint8_t>(crc >> 24)};
    const int32_t fin = destino->Posicion();
    if (destino->Busca(inicioFichero, BUSCA_INICIO) != 0 || destino->Escribe(le, 4) != 4 ||
        destino->Busca(fin, BUSCA_INICIO) != 0)
        resultado = 1;
    return resultado;
}

int32_t CompresorFlujo::Cierra()
{
    int32_t r = 0;
    if (activo) r = Termina();
    activo = false;
    sinTerminar = false;
    destino = nullptr;
    bloque.reset();
    preparado = {};
    ventana = {};
    cabezas = {};
    previos = {};
    return r;
}

void CompresorFlujo::ComprimePieza(const uint8_t* datos, uint32_t n)
{
    while (n > 0) {
        if (posicion >= kLimiteDeslizar) Desliza();
        const uint32_t fin = posicion + anticipado;
        const uint32_t k = std::min(kTamVentana - fin, n);
        std::memcpy(ventana.data() + fin, datos, k);
        if (primeraPieza) {
            hash = ventana[0];
            hash = ((hash << 5) ^ ventana[1]) & kMascaraHash;
            primeraPieza = false;
        }
        anticipado += k;
        datos += k;
        n -= k;
        Procesa(false);
    }
}

void CompresorFlujo::Desliza()
{
    // A block whose first bytes would leave the window is closed now if stored blocks suit it,
    // while those bytes are still here (the pending literal is not in the block yet).
    const uint32_t fin = posicion - (literalPendiente ? 1 : 0);
    if (!bloque->IsVacio() && int64_t{fin} - bloque->GetCubiertos() < int64_t{kTamPieza} && bloque->IsAlmacenable())
        CierraBloque(false, fin);
    std::memcpy(ventana.data(), ventana.data() + kTamPieza, kTamPieza);
    inicioCoincidencia = inicioCoincidencia >= kTamPieza ? inicioCoincidencia - kTamPieza : 0;
    previaCoincidencia = previaCoincidencia >= kTamPieza ? previaCoincidencia - kTamPieza : 0;
    posicion -= kTamPieza;
    inicioBloque -= kTamPieza;
    auto baja = [](uint16_t& v) { v = v >= kTamPieza ? static_cast<uint16_t>(v - kTamPieza) : 0; };
    std::for_each(cabezas.begin(), cabezas.end(), baja);
    std::for_each(previos.begin(), previos.end(), baja);
}

uint32_t CompresorFlujo::Inserta(uint32_t pos)
{
    hash = ((hash << 5) ^ ventana[pos + 2]) & kMascaraHash;
    const uint32_t cabeza = cabezas[hash];
    previos[pos & kMascaraVentana] = static_cast<uint16_t>(cabeza);
    cabezas[hash] = static_cast<uint16_t>(pos);
    return cabeza;
}

uint32_t CompresorFlujo::BuscaCoincidencia(uint32_t cadena)
{
    uint32_t eslabones = previaLongitud >= buena ? maxCadena >> 2 : maxCadena;
    const uint32_t tope = std::min<uint32_t>(kMaxCoincidencia, anticipado);
    const uint32_t basta = std::min(suficiente, anticipado);
    const uint32_t limite = posicion > kMaxDistancia ? posicion - kMaxDistancia : 0;
    const uint8_t* explora = ventana.data() + posicion;
    uint32_t mejor = previaLongitud;
    do {
        if (mejor >= tope) break;
        const uint8_t* m = ventana.data() + cadena;
        // Cheap rejections first: a better match must agree at its new last byte and the one
        // before, and at its first two.
        if (m[mejor] != explora[mejor] || m[mejor - 1] != explora[mejor - 1] || m[0] != explora[0] ||
            m[1] != explora[1])
            continue;
        const uint32_t l = LongitudComun(m, explora, tope);
        if (l > mejor) {
            inicioCoincidencia = cadena;
            mejor = l;
            if (l >= basta) break;
        }
    } while ((cadena = previos[cadena & kMascaraVentana]) > limite && cadena < posicion && --eslabones != 0);
    return std::min(mejor, anticipado);
}

// `fin` is where the block's last entry ends in the window; its bytes are offered for stored
// blocks when they are all still there.
void CompresorFlujo::CierraBloque(bool final, uint32_t fin)
{
    const int64_t inicio = int64_t{fin} - bloque->GetCubiertos();
    bloque->CierraBloque(final, inicio >= 0 ? ventana.data() + inicio : nullptr);
    inicioBloque = posicion;
}

void CompresorFlujo::Procesa(bool terminando)
{
    while (anticipado >= kMinAnticipado || (terminando && anticipado > 0)) {
        if (posicion >= kLimiteDeslizar) Desliza();
        uint32_t cabeza = 0;
        if (anticipado >= kMinCoincidencia) cabeza = Inserta(posicion);
        previaLongitud = longitud;
        previaCoincidencia = inicioCoincidencia;
        longitud = kMinCoincidencia - 1;
        if (cabeza != 0 && previaLongitud < perezosa && posicion - cabeza <= kMaxDistancia) {
            longitud = BuscaCoincidencia(cabeza);
            if (longitud == kMinCoincidencia && posicion - inicioCoincidencia > kDemasiadoLejos)
                longitud = kMinCoincidencia - 1;
        }
        const int64_t cubiertos = posicion - inicioBloque;
        if (previaLongitud >= kMinCoincidencia && longitud <= previaLongitud) {
            // The match found one byte earlier is at least as good: code it.
            const uint32_t ultimaInsercion = posicion + anticipado - kMinCoincidencia;
            const bool cerrar = bloque->AnadePar(posicion - 1 - previaCoincidencia, previaLongitud, cubiertos);
            anticipado -= previaLongitud - 1;
            for (uint32_t n = previaLongitud - 2; n > 0; --n)
                if (++posicion <= ultimaInsercion) Inserta(posicion);
            literalPendiente = false;
            longitud = kMinCoincidencia - 1;
            ++posicion;
            if (cerrar) CierraBloque(false, posicion);
        } else if (literalPendiente) {
            if (bloque->AnadeLiteral(ventana[posicion - 1], cubiertos)) CierraBloque(false, posicion);
            ++posicion;
            --anticipado;
        } else {
            literalPendiente = true;
            ++posicion;
            --anticipado;
        }
    }
}
