// Reading of the background model and its node look-ups. Every count is checked against the bytes
// left in the file before anything is allocated, and every vertex, material and face index
// against what it indexes; a file that fails any check leaves no model.
#include "EngineGrafico/Escena/GEFondo3D.h"

#include "EngineGrafico/Escena/FicheroCargaDinamica.h"
#include "EngineGrafico/Grafico2D/GEFiltroColor.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "data/Fichero.h"
#include "data/SistemaFicheros.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

int32_t GEFondo3D::nivelFiltro = 0;
uint32_t GEFondo3D::modoRelleno = 1;
uint8_t GEFondo3D::ajusteSecundario = 0;

namespace {

constexpr int32_t kCapacidadEsquinas = 4000;
constexpr int64_t kBytesNodo = 48;
// The least a material takes: its skip count, width, height and palette.
constexpr int64_t kMinimoMaterial = 12 + 768;

struct FormaFichero {
    char etiqueta[4];
    bool compacta;
};
constexpr FormaFichero kFormas[] = {{{'N', 'I', 'B', 'M'}, false}, {{'1', 'I', 'B', 'M'}, true}};

uint32_t U32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

float F32(const uint8_t* p)
{
    const uint32_t b = U32(p);
    float v;
    std::memcpy(&v, &b, 4);
    return v;
}

bool LeeExacto(Fichero& f, void* destino, int64_t n, int64_t& resto)
{
    if (n < 0 || n > resto || n > INT32_MAX) return false;
    if (f.Lee(destino, int32_t(n)) != int32_t(n)) return false;
    resto -= n;
    return true;
}

bool LeeU32(Fichero& f, uint32_t& v, int64_t& resto)
{
    uint8_t b[4];
    if (!LeeExacto(f, b, 4, resto)) return false;
    v = U32(b);
    return true;
}

// A float coordinate in 1/4096 units, truncated toward zero and kept in 16 bits as a 32-bit
// integer stored into 16 bits would be; what is not a number, or lies beyond 32 bits, is 0 or
// pinned.
int16_t CoordenadaFija(float v)
{
    const double d = double(v) * 4096.0;
    int64_t e = 0;
    if (d >= 2147483647.0)
        e = INT32_MAX;
    else if (d <= -2147483648.0)
        e = INT32_MIN;
    else if (d == d)
        e = int64_t(d);
    return int16_t(uint16_t(uint64_t(e) & 0xFFFF));
}

}  // namespace

void GEFondo3D::Libera()
{
    vertices.clear();
    normales.clear();
    caras.clear();
    indices.clear();
    coordenadas.clear();
    nodos.clear();
    materiales.Libera();
    sellos.clear();
    vista.clear();
    listaPrimera.clear();
    listaSegunda.clear();
    nivelFiltrado = 0;
}

int32_t GEFondo3D::Carga(const char* nombre, const GEFiltroColor* filtro, float escala)
{
    Libera();
    if (!IsRutaDatosSegura(nombre) || g_SistemaFicheros == nullptr) return 1;
    std::unique_ptr<Fichero> f(g_SistemaFicheros->Abre(nombre, MODO_LECTURA));
    if (!f) return 1;
    const int32_t r = Lee(*f, filtro, escala);
    f->Cierra();
    return r == LEE_BIEN && IsCargado() ? 0 : 1;
}

int32_t GEFondo3D::Lee(Fichero& f, const GEFiltroColor* filtro, float escala)
{
    Libera();
    const int64_t tamano = f.Tamano(), posicion = f.Posicion();
    int64_t resto = tamano > posicion ? tamano - posicion : 0;
    uint8_t etiqueta[4];
    if (!LeeExacto(f, etiqueta, 4, resto)) return LEE_SIN_ETIQUETA;
    const FormaFichero* forma = nullptr;
    for (const FormaFichero& k : kFormas)
        if (std::memcmp(k.etiqueta, etiqueta, 4) == 0) forma = &k;
    if (forma == nullptr) return LEE_MAL;

    int32_t r = LEE_MAL;
    uint32_t numVertices = 0, numCaras = 0;
    if (LeeU32(f, numVertices, resto) && LeeU32(f, numCaras, resto) && int64_t(numVertices) * 12 <= resto &&
        int64_t(numCaras) * (forma->compacta ? 2 : 8) <= resto - int64_t(numVertices) * 12) {
        std::vector<uint8_t> bytes(size_t(numVertices) * 12);
        if (LeeExacto(f, bytes.data(), int64_t(bytes.size()), resto)) {
            vertices.resize(size_t(numVertices) * 3);
            for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = F32(&bytes[i * 4]) * escala;
            caras.resize(numCaras);
            r = LeeCaras(f, forma->compacta, resto);
        }
    }
    if (r == LEE_BIEN && forma->compacta) r = LeeNodos(f, resto);
    if (r == LEE_BIEN) r = LeeMateriales(f, filtro, resto);
    if (r == LEE_BIEN && !forma->compacta) {
        Nodo base;
        std::strcpy(base.nombre, "Base");
        base.finCara = numCaras;
        nodos.push_back(base);
    }
    if (r != LEE_BIEN) {
        Libera();
        return r;
    }
    CalculaNormales();
    mascaraNodos = ~uint64_t(0);
    mascaraSegunda = 0;
    nivelFiltrado = filtro != nullptr ? 1 : 0;
    return LEE_BIEN;
}

int32_t GEFondo3D::LeeCaras(Fichero& f, bool compacta, int64_t& resto)
{
    const uint32_t numVertices = GetNumVertices();
    const int64_t cabeza = compacta ? 2 : 8, porEsquina = compacta ? 6 : 12;
    indices.reserve(kCapacidadEsquinas);
    coordenadas.reserve(size_t(kCapacidadEsquinas) * 2);
    std::vector<uint8_t> bytes;
    for (Cara& c : caras) {
        uint8_t b[8];
        if (!LeeExacto(f, b, cabeza, resto)) return LEE_MAL;
        const uint32_t n = compacta ? b[0] : U32(b);
        c.material = compacta ? b[1] : U32(b + 4);
        // A face needs a corner; more than 255 cannot be held (nor drawn).
        if (n == 0 || n > 255 || int64_t(n) * porEsquina > resto) return LEE_MAL;
        bytes.resize(size_t(n * porEsquina));
        if (!LeeExacto(f, bytes.data(), int64_t(bytes.size()), resto)) return LEE_MAL;
        c.numEsquinas = n;
        c.primeraEsquina = uint32_t(indices.size());
        // Stored last corner first.
        for (uint32_t k = n; k-- > 0;) {
            const uint8_t* p = &bytes[size_t(k * porEsquina)];
            const uint32_t v = compacta ? U16(p) : U32(p);
            if (v >= numVertices) return LEE_MAL;
            indices.push_back(v);
            if (compacta) {
                coordenadas.push_back(int16_t(U16(p + 2)));
                coordenadas.push_back(int16_t(U16(p + 4)));
            } else {
                coordenadas.push_back(CoordenadaFija(F32(p + 4)));
                coordenadas.push_back(CoordenadaFija(F32(p + 8)));
            }
        }
    }
    indices.shrink_to_fit();
    coordenadas.shrink_to_fit();
    return LEE_BIEN;
}

int32_t GEFondo3D::LeeNodos(Fichero& f, int64_t& resto)
{
    uint32_t n = 0;
    if (!LeeU32(f, n, resto) || n > uint32_t(MAX_NODOS) || int64_t(n) * kBytesNodo > resto) return LEE_MAL;
    nodos.resize(n);
    for (Nodo& nodo : nodos) {
        uint8_t b[kBytesNodo];
        if (!LeeExacto(f, b, kBytesNodo, resto)) return LEE_MAL;
        // A name that fills its field has no zero byte: all 32 characters are its name.
        std::memcpy(nodo.nombre, b, 32);
        nodo.nombre[32] = '\0';
        for (int i = 0; i < 3; ++i) nodo.posicion[i] = F32(b + 32 + 4 * i);
        // The record is the node as held: the face range in two 16-bit values.
        nodo.primeraCara = U16(b + 44);
        nodo.finCara = U16(b + 46);
        if (nodo.primeraCara > nodo.finCara || nodo.finCara > caras.size()) return LEE_MAL;
    }
    return LEE_BIEN;
}

int32_t GEFondo3D::LeeMateriales(Fichero& f, const GEFiltroColor* filtro, int64_t& resto)
{
    uint32_t n = 0;
    if (!LeeU32(f, n, resto) || n > uint32_t(INT32_MAX) || int64_t(n) * kMinimoMaterial > resto) return LEE_MAL;
    if (materiales.Crea(int32_t(n)) != 0) return LEE_MAL;
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t saltos = 0, ancho = 0, alto = 0;
        if (!LeeU32(f, saltos, resto) || int64_t(saltos) * 4 > resto - (kMinimoMaterial - 4)) return LEE_MAL;
        if (f.Busca(int32_t(saltos * 4), BUSCA_ACTUAL) != 0) return LEE_MAL;
        resto -= int64_t(saltos) * 4;
        if (!LeeU32(f, ancho, resto) || !LeeU32(f, alto, resto)) return LEE_MAL;
        if (ancho > 256 || alto > 256) return LEE_MAL;
        const int32_t slot = materiales.AnadeMaterial(int32_t(ancho), int32_t(alto), true);
        GETextura* t = materiales.GetMaterial(slot);
        if (t == nullptr || t->paleta == nullptr) return LEE_MAL;
        GEPaleta& paleta = *t->paleta;
        if (!LeeExacto(f, paleta.GetRGB(), 768, resto)) return LEE_MAL;
        if (filtro != nullptr) {
            if (paleta.SetNumNiveles(2) != 0 || paleta.CalculaNivel(g_FormatoRGB565, 1.0f, 1.0f, 1.0f, 0, 0, -1) != 0 ||
                paleta.CalculaNivelFiltro(g_FormatoRGB565, *filtro, 1.0f, 1, 0, -1) != 0)
                return LEE_MAL;
        } else if (paleta.CalculaNivel(g_FormatoRGB565, 1.0f, 1.0f, 1.0f, 0, 0, -1) != 0) {
            return LEE_MAL;
        }
        for (uint32_t y = 0; y < alto; ++y)
            if (!LeeExacto(f, t->texels + size_t(y) * GETextura::kPaso, ancho, resto)) return LEE_MAL;
    }
    // Every face must name a material of the file.
    for (const Cara& c : caras)
        if (c.material >= n) return LEE_MAL;
    materiales.Entrelaza();
    return LEE_BIEN;
}

void GEFondo3D::CalculaNormales()
{
    normales.assign(caras.size() * 3, 0.0f);
    for (size_t i = 0; i < caras.size(); ++i) {
        const Cara& c = caras[i];
        // A face of fewer than three corners has no plane (and is never drawn).
        if (c.numEsquinas < 3) continue;
        const float* a = GetVertice(indices[c.primeraEsquina]);
        const float* b = GetVertice(indices[c.primeraEsquina + 1]);
        const float* d = GetVertice(indices[c.primeraEsquina + 2]);
        const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const float v[3] = {d[0] - a[0], d[1] - a[1], d[2] - a[2]};
        const float n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
        const float l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        if (!(l > 0.0f) || !std::isfinite(l)) continue;
        for (int k = 0; k < 3; ++k) normales[i * 3 + k] = n[k] / l;
    }
}

int32_t GEFondo3D::BuscaNodo(const char* nombre) const
{
    if (!IsCargado() || nombre == nullptr) return -1;
    for (size_t i = 0; i < nodos.size(); ++i)
        if (NombresIgualesSinCaso(nodos[i].nombre, nombre, sizeof nodos[i].nombre)) return int32_t(i);
    return -1;
}

int32_t GEFondo3D::BuscaNodoCercano(const float p[3]) const
{
    if (!IsCargado()) return -1;
    int32_t mejor = -1;
    float distancia = 0.0f;
    for (size_t i = 0; i < nodos.size(); ++i) {
        const float* q = nodos[i].posicion;
        const float d = (q[0] - p[0]) * (q[0] - p[0]) + (q[1] - p[1]) * (q[1] - p[1]) + (q[2] - p[2]) * (q[2] - p[2]);
        if (mejor < 0 || d < distancia) {
            mejor = int32_t(i);
            distancia = d;
        }
    }
    return mejor;
}
