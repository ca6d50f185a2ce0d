#include "EngineGrafico/Escena/GESuperficieAgua.h"

#include "EngineGrafico/Escena/GEAguaEscenario.h"
#include "data/Fichero.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

uint32_t U32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
float F32(const uint8_t* p)
{
    const uint32_t v = U32(p);
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}

int32_t Satura(double v)
{
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return int32_t(v);
}

// A texture position in 16.16, wrapped to the 256 texels of the texture.
uint32_t Fijo(float t)
{
    if (!std::isfinite(t)) return 0;
    // From 2^31 on a float is a multiple of 256: no fraction and a whole number of turns.
    if (std::fabs(t) >= 2147483648.0f) return 0;
    if (t < 0.0f && t > -1.0f / 1048576.0f) {
        // So near 0 from below, t + 256 rounds in a double (to 256 itself for the nearest).
        const double x = double(t) - 256.0 * std::floor(double(t) / 256.0);
        return uint32_t(x * 65536.0) & 0xFFFFFF;
    }
    // Elsewhere t - 256 * floor(t / 256) is exact, and its 16.16 value is floor(t * 65536) modulo
    // 2^24: one conversion, floored by hand.
    const double x = double(t) * 65536.0;
    int64_t i = int64_t(x);
    if (double(i) > x) --i;
    return uint32_t(uint64_t(i)) & 0xFFFFFF;
}

// The phase `valores` clock values after `inicial`, `paso` degrees a value (in a double, so that
// the product stays exact enough over any count the clock reaches).
float Fase(float inicial, float paso, int64_t valores)
{
    return float(std::fmod(double(inicial) + double(paso) * double(valores), 360.0));
}

inline uint16_t Mezcla(uint16_t d, uint16_t c) { return uint16_t(((d >> 1) & 0x7BEF) + ((c >> 1) & 0x7BEF)); }

// n textured pixels from texture position (u, v), stepping (du, dv) a pixel: written, or blended
// 50% with what is there.
template <bool ConMezcla>
void Texturiza(uint16_t* d, int32_t n, uint32_t u, uint32_t v, uint32_t du, uint32_t dv, const uint16_t* tabla,
               const uint8_t* texeles)
{
    for (int32_t k = 0; k < n; ++k, u += du, v += dv) {
        const uint16_t c = tabla[texeles[((v >> 8) & 0xFF00) | ((u >> 16) & 0xFF)]];
        d[k] = ConMezcla ? Mezcla(d[k], c) : c;
    }
}

}  // namespace

void GESuperficieAgua::Libera()
{
    vertices.clear();
    triangulos.clear();
    primerItem.clear();
    sinUsoFilas.clear();
    items.clear();
    tablaColor = nullptr;
    texturaDatos = nullptr;
    ultimaFilaUsada = ultimoItem = -1;
    columnaMinima = 0;
    columnaMaxima = -1;
}

int32_t GESuperficieAgua::Lee(GEAguaEscenario* datosAgua, Fichero& flujo)
{
    Libera();
    agua = datosAgua;
    uint8_t c[TAM_CABECERA];
    if (flujo.Lee(c, TAM_CABECERA) != TAM_CABECERA) return 1;
    std::memcpy(nombre, c, 8);
    nombre[8] = 0;
    numVertices = U32(c + 8);
    numTriangulos = U32(c + 12);
    numItems = U32(c + 16);
    sinUso = U32(c + 20);
    const uint32_t filas = U32(c + 24), primera = U32(c + 28);
    textura = U32(c + 32);
    if (filas > INT32_MAX || primera > INT32_MAX) return 1;
    relojCarga = agua != nullptr ? agua->reloj : 0;
    numFilas = int32_t(filas);
    primeraFila = int32_t(primera);
    factorDeriva[0] = agua != nullptr && agua->avanceAgua ? 1.0f : 0.0f;
    factorDeriva[1] = 0.0f;
    if (numVertices == 0 || numTriangulos == 0 || numFilas == 0 || numItems == 0) return 0;

    const int64_t tam = int64_t(numVertices) * TAM_VERTICE + int64_t(numTriangulos) * TAM_TRIANGULO +
                        int64_t(numFilas) * TAM_FILA + int64_t(numItems) * TAM_ITEM;
    const int64_t quedan = int64_t(flujo.Tamano()) - flujo.Posicion();
    if (tam > quedan || tam > INT32_MAX) return 1;
    if (agua == nullptr || textura >= uint32_t(agua->GetNumTexturas())) return 1;
    std::vector<uint8_t> bloque(static_cast<size_t>(tam));
    if (flujo.Lee(bloque.data(), int32_t(tam)) != int32_t(tam)) return 1;

    const uint8_t* p = bloque.data();
    vertices.resize(numVertices);
    for (Vertice& v : vertices) {
        v.columna = F32(p), v.fila = F32(p + 4), v.u = F32(p + 8), v.v = F32(p + 12);
        v.pasoX = F32(p + 16) * 0.3f, v.pasoY = F32(p + 20) * 0.3f;
        v.extra[0] = U32(p + 32), v.extra[1] = U32(p + 36);
        v.reposoU = v.u, v.reposoV = v.v;
        v.faseX = v.faseInicialX = float(agua->FaseAleatoria());
        v.faseY = v.faseInicialY = float(agua->FaseAleatoria());
        p += TAM_VERTICE;
    }
    triangulos.resize(numTriangulos);
    for (Triangulo& t : triangulos) {
        for (int k = 0; k < 3; ++k) {
            const uint32_t o = U32(p + 4 * k);
            if (o % TAM_VERTICE != 0 || o / TAM_VERTICE >= numVertices) {
                Libera();
                return 1;
            }
            t.vertice[k] = int32_t(o / TAM_VERTICE);
        }
        t.dx02 = F32(p + 44), t.filas02 = F32(p + 48), t.dx01 = F32(p + 52), t.filas01 = F32(p + 56);
        t.guardado60 = U32(p + 60);
        t.filas21 = F32(p + 64);
        t.guardado68 = U16(p + 68);
        t.segundaArista = p[72];
        std::memcpy(t.guardado73, p + 73, 3);
        p += TAM_TRIANGULO;
    }
    primerItem.resize(size_t(numFilas) + 1);
    sinUsoFilas.resize(size_t(numFilas));
    uint64_t total = 0;
    for (int32_t r = 0; r < numFilas; ++r) {
        sinUsoFilas[size_t(r)] = U32(p);
        primerItem[size_t(r)] = uint32_t(total);
        total += U32(p + 4);
        if (total > numItems) {
            Libera();
            return 1;
        }
        p += TAM_FILA;
    }
    primerItem[size_t(numFilas)] = uint32_t(total);
    items.resize(numItems);
    for (Item& it : items) {
        it.triangulo = U16(p);
        it.primera = int16_t(U16(p + 2));
        it.ultima = int16_t(U16(p + 4));
        if (it.triangulo >= numTriangulos) {
            Libera();
            return 1;
        }
        p += TAM_ITEM;
    }
    columnaMinima = INT32_MAX;
    columnaMaxima = INT32_MIN;
    for (uint32_t i = 0; i < total; ++i) {
        columnaMinima = std::min<int32_t>(columnaMinima, items[i].primera);
        columnaMaxima = std::max<int32_t>(columnaMaxima, items[i].ultima);
    }
    if (total == 0) columnaMinima = 0, columnaMaxima = -1;
    return 0;
}

void GESuperficieAgua::SeleccionaNivel(int32_t nivel, const uint16_t* tabla)
{
    tablaColor = nullptr;
    texturaDatos = nullptr;
    if (!IsConDatos() || agua == nullptr) return;
    tablaColor = tabla != nullptr && nivel != 0 ? tabla : agua->GetNivelPaleta(textura, nivel);
    texturaDatos = agua->GetTextura(textura);
}

void GESuperficieAgua::PreparaFrame(bool noche, int32_t filaColor) { SeleccionaNivel(noche ? 1 : filaColor, nullptr); }

void GESuperficieAgua::Avanza()
{
    if (agua == nullptr) return;
    deriva[0] = float(agua->reloj) * factorDeriva[0];
    deriva[1] = float(agua->reloj) * factorDeriva[1];
}

void GESuperficieAgua::ActualizaVertice(Vertice& v, int32_t reloj)
{
    if (v.sello == reloj) return;
    v.sello = reloj;
    const int64_t valores = int64_t(reloj) - relojCarga;
    v.faseX = Fase(v.faseInicialX, v.pasoX, valores);
    v.faseY = Fase(v.faseInicialY, v.pasoY, valores);
    constexpr double kRadianes = 3.14159265358979323846 / 180.0;
    v.u = float(std::cos(double(v.faseX) * kRadianes) * 7.0) + v.reposoU + deriva[0];
    v.v = float(std::cos(double(v.faseY) * kRadianes) * 5.0) + v.reposoV + deriva[1];
}

void GESuperficieAgua::ActualizaTriangulo(Triangulo& t, int32_t reloj)
{
    t.sello = reloj;
    for (int32_t k : t.vertice) ActualizaVertice(vertices[size_t(k)], reloj);
    const Vertice &a = vertices[size_t(t.vertice[0])], &b = vertices[size_t(t.vertice[1])],
                  &c = vertices[size_t(t.vertice[2])];
    const double d = double(t.dx01) * t.filas02 - double(t.dx02) * t.filas01;
    auto porColumna = [&](float s0, float s1, float s2) {
        return d != 0.0 ? Satura(65536.0 * (double(s1 - s0) * t.filas02 - double(s2 - s0) * t.filas01) / d) : 0;
    };
    t.duColumna = porColumna(a.u, b.u, c.u);
    t.dvColumna = porColumna(a.v, b.v, c.v);
    t.duFila02 = t.filas02 != 0.0f ? (c.u - a.u) / t.filas02 : 0.0f;
    t.dvFila02 = t.filas02 != 0.0f ? (c.v - a.v) / t.filas02 : 0.0f;
    if (t.segundaArista) {
        t.duFila21 = t.filas21 != 0.0f ? (b.u - c.u) / t.filas21 : 0.0f;
        t.dvFila21 = t.filas21 != 0.0f ? (b.v - c.v) / t.filas21 : 0.0f;
        if (t.duFila21 == 0.0f && t.dvFila21 == 0.0f) t.duFila21 = 1.0f;
    }
    t.ultimaFila = -1;
}

bool GESuperficieAgua::PreparaRect(int32_t x, int32_t y, int32_t ancho, int32_t alto)
{
    if (!IsConDatos() || agua == nullptr || ancho <= 0 || alto <= 0) return false;
    const int64_t r0 = std::max<int64_t>(y, primeraFila);
    const int64_t r1 = std::min<int64_t>(int64_t(y) + alto, int64_t(primeraFila) + numFilas);
    if (r0 >= r1 || int64_t(x) > columnaMaxima || int64_t(x) + ancho <= columnaMinima) return false;
    const int32_t reloj = agua->reloj;
    for (int64_t f = r0; f < r1; ++f) {
        const size_t r = size_t(f - primeraFila);
        for (uint32_t i = primerItem[r]; i < primerItem[r + 1]; ++i) {
            Triangulo& t = triangulos[items[i].triangulo];
            if (t.sello != reloj) ActualizaTriangulo(t, reloj);
        }
    }
    return true;
}

int32_t GESuperficieAgua::BuscaItem(int32_t r, int32_t columna)
{
    const uint32_t a = primerItem[size_t(r)], b = primerItem[size_t(r) + 1];
    uint32_t i = a;
    if (ultimaFilaUsada == r && ultimoItem >= int32_t(a) && ultimoItem < int32_t(b) &&
        items[size_t(ultimoItem)].primera <= columna)
        i = uint32_t(ultimoItem);
    while (i < b && items[i].ultima < columna) ++i;
    if (i >= b || items[i].primera > columna) return -1;
    ultimaFilaUsada = r;
    ultimoItem = int32_t(i);
    return int32_t(i);
}

void GESuperficieAgua::TexturaEn(const Item& it, int32_t fila, int32_t columna, uint32_t& u, uint32_t& v)
{
    Triangulo& t = triangulos[it.triangulo];
    if (t.ultimaFila != fila || fila > INT16_MAX) {
        const Vertice& v0 = vertices[size_t(t.vertice[0])];
        const Vertice& v2 = vertices[size_t(t.vertice[2])];
        if (t.segundaArista && float(fila) >= v2.fila) {
            t.uFila = v2.u + (float(fila) - v2.fila) * t.duFila21;
            t.vFila = v2.v + (float(fila) - v2.fila) * t.dvFila21;
        } else {
            t.uFila = v0.u + (float(fila) - v0.fila) * t.duFila02;
            t.vFila = v0.v + (float(fila) - v0.fila) * t.dvFila02;
        }
        t.ultimaFila = int16_t(std::min(fila, int32_t(INT16_MAX)));
        t.uFijo = Fijo(t.uFila);
        t.vFijo = Fijo(t.vFila);
    }
    const uint32_t paso = uint32_t(columna - it.primera);
    u = t.uFijo + paso * uint32_t(t.duColumna);
    v = t.vFijo + paso * uint32_t(t.dvColumna);
}

int32_t GESuperficieAgua::ColumnaSiguiente(int32_t fila, int32_t columna) const
{
    const int64_t r = int64_t(fila) - primeraFila;
    if (!IsConDatos() || r < 0 || r >= numFilas) return INT32_MAX;
    for (uint32_t i = primerItem[size_t(r)]; i < primerItem[size_t(r) + 1]; ++i)
        if (items[i].ultima >= columna && items[i].ultima >= items[i].primera)
            return std::max<int32_t>(columna, items[i].primera);
    return INT32_MAX;
}

void GESuperficieAgua::TramosFila(int32_t fila, int32_t ancho, std::vector<TramoColumnas>& tramos) const
{
    if (IsConDatos()) {
        const int64_t r = int64_t(fila) - primeraFila;
        if (r < 0 || r >= numFilas || tablaColor == nullptr || texturaDatos == nullptr) return;
        for (uint32_t i = primerItem[size_t(r)]; i < primerItem[size_t(r) + 1]; ++i)
            if (items[i].ultima >= items[i].primera) tramos.push_back({items[i].primera, items[i].ultima});
        return;
    }
    for (int32_t c = 0; c < ancho;) {
        const int32_t a = std::max(c, ColumnaSiguiente(fila, c));
        if (a >= ancho) return;
        int32_t b = a;
        while (b + 1 < ancho && ColumnaSiguiente(fila, b + 1) == b + 1) ++b;
        tramos.push_back({a, b});
        c = b + 1;
    }
}

void GESuperficieAgua::PintaTramo(bool mezcla, int32_t fila, int32_t columna, int32_t& cuenta, uint16_t*& destino)
{
    if (cuenta <= 0 || tablaColor == nullptr || texturaDatos == nullptr) return;
    const int64_t r = int64_t(fila) - primeraFila;
    if (r < 0 || r >= numFilas || columna < columnaMinima || columna > columnaMaxima) return;
    while (cuenta > 0) {
        const int32_t i = BuscaItem(int32_t(r), columna);
        if (i < 0) return;
        const Item& it = items[size_t(i)];
        const Triangulo& t = triangulos[it.triangulo];
        const int32_t n = std::min<int32_t>(cuenta, it.ultima - columna + 1);
        uint32_t u, v;
        TexturaEn(it, fila, columna, u, v);
        const uint32_t du = uint32_t(t.duColumna), dv = uint32_t(t.dvColumna);
        if (mezcla)
            Texturiza<true>(destino, n, u, v, du, dv, tablaColor, texturaDatos);
        else
            Texturiza<false>(destino, n, u, v, du, dv, tablaColor, texturaDatos);
        destino += n;
        cuenta -= n;
        columna += n;
    }
}

void GESuperficieAgua::PintaTramoEscalado(bool mezcla, int32_t fila, uint32_t paso, int32_t inicio, int32_t largo,
                                          int32_t& cuenta, uint32_t& posicion, uint16_t*& destino)
{
    if (cuenta <= 0 || paso == 0 || tablaColor == nullptr || texturaDatos == nullptr) return;
    const int64_t r = int64_t(fila) - primeraFila;
    if (r < 0 || r >= numFilas) return;
    const int64_t finRun = int64_t(inicio) + largo - 1;
    // The walk in locals: the references handed in may not be kept in registers across stores.
    int32_t n = cuenta;
    uint32_t pos = posicion;
    uint16_t* d = destino;
    while (n > 0) {
        const int32_t columna = int32_t(pos >> 16);
        if (columna < inicio || columna > finRun || columna < columnaMinima || columna > columnaMaxima) break;
        const int32_t i = BuscaItem(int32_t(r), columna);
        if (i < 0) break;
        const Item& it = items[size_t(i)];
        const Triangulo& t = triangulos[it.triangulo];
        const int64_t fin = std::min<int64_t>(it.ultima, finRun);
        uint32_t u0, v0;
        TexturaEn(it, fila, it.primera, u0, v0);
        const uint32_t du = uint32_t(t.duColumna), dv = uint32_t(t.dvColumna), primera = uint32_t(it.primera);
        const uint16_t* const tabla = tablaColor;
        const uint8_t* const texeles = texturaDatos;
        for (; n > 0; --n, pos += paso, ++d) {
            const int32_t c = int32_t(pos >> 16);
            if (c > fin) break;
            const uint32_t k = uint32_t(c) - primera;
            const uint32_t u = u0 + k * du, v = v0 + k * dv;
            const uint16_t color = tabla[texeles[((v >> 8) & 0xFF00) | ((u >> 16) & 0xFF)]];
            *d = mezcla ? Mezcla(*d, color) : color;
        }
    }
    cuenta = n;
    posicion = pos;
    destino = d;
}
