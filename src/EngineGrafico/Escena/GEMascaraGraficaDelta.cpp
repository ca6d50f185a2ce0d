#include "EngineGrafico/Escena/GEMascaraGraficaDelta.h"

#include "EngineGrafico/Escena/FormatoMascaraDelta.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

using namespace formato_delta;

namespace {

constexpr int32_t kLadoMaximo = 16384;
// Drawing indices beyond this one decode their groups without keeping them.
constexpr int32_t kIndicesCache = 4096;

struct EntradaCache {
    const GEMascaraGraficaDelta* mascara = nullptr;
    int32_t grupo = -1;
    GrupoSpans spans;
};

// The span cache shared by every delta mask, freed with the last of them.
std::vector<EntradaCache>* g_Cache = nullptr;
int32_t g_MascarasVivas = 0;

bool LadosValidos(const GERect& r)
{
    return r.ancho > 0 && r.alto > 0 && r.ancho <= kLadoMaximo && r.alto <= kLadoMaximo;
}

}  // namespace

GEMascaraGraficaDelta::GEMascaraGraficaDelta() { ++g_MascarasVivas; }

GEMascaraGraficaDelta::~GEMascaraGraficaDelta()
{
    Libera();
    if (--g_MascarasVivas == 0) {
        delete g_Cache;
        g_Cache = nullptr;
    }
}

int32_t GEMascaraGraficaDelta::GetMascarasVivas() { return g_MascarasVivas; }

int32_t GEMascaraGraficaDelta::GetCapacidadCache() { return g_Cache != nullptr ? int32_t(g_Cache->size()) : 0; }

void GEMascaraGraficaDelta::Libera()
{
    propia.reset();
    tabla = grupos = nullptr;
    tamTabla = tamDatos = 0;
    // A cached group of this mask must not outlive its data.
    if (g_Cache != nullptr)
        for (EntradaCache& e : *g_Cache)
            if (e.mascara == this) e.mascara = nullptr;
}

int32_t GEMascaraGraficaDelta::Crea(const GERect& r, int32_t n)
{
    Activa();
    if (!LadosValidos(r) || n < 0) return 1;
    const int64_t t = TamTabla(r.alto);
    propia.reset(new (std::nothrow) uint8_t[size_t(t + n)]());
    if (!propia) return 1;
    rect = r;
    tabla = propia.get();
    grupos = tabla + t;
    tamTabla = t;
    tamDatos = n;
    RecortaRect(rect);
    return 0;
}

int32_t GEMascaraGraficaDelta::Enlaza(const GERect& r, const uint8_t* datos, int64_t tam)
{
    Activa();
    const int64_t t = TamTabla(r.alto);
    if (!LadosValidos(r) || datos == nullptr || tam < t) return 1;
    const uint8_t* g = datos + t;
    const int64_t n = tam - t;
    for (int32_t i = 0; i < (r.alto + FILAS_GRUPO - 1) / FILAS_GRUPO; ++i) {
        const uint32_t offset = LeeU32(datos + 4 * size_t(i));
        if (offset >= n) return 1;
        const uint8_t* p = g + offset;
        const int64_t disponibles = n - offset;
        const int32_t filas = std::min(FILAS_GRUPO, r.alto - FILAS_GRUPO * i);
        if (p[0] & 1) {
            GrupoSpans prueba;
            if (!DecodificaSpans(p, p + disponibles, filas, prueba, nullptr)) return 1;
        } else {
            int64_t ocupa;
            if (!TamBitmap(p, disponibles, r.ancho, ocupa)) return 1;
        }
    }
    rect = r;
    tabla = datos;
    grupos = g;
    tamTabla = t;
    tamDatos = n;
    RecortaRect(rect);
    return 0;
}

const uint8_t* GEMascaraGraficaDelta::Grupo(int32_t g) const { return grupos + LeeU32(tabla + 4 * size_t(g)); }

bool GEMascaraGraficaDelta::IsGrupoSpans(int32_t g) const
{
    return grupos != nullptr && g >= 0 && g < GetNumGrupos() && (Grupo(g)[0] & 1) != 0;
}

int32_t GEMascaraGraficaDelta::Prepara(int32_t indice, const GERect& dibujo)
{
    RecortaRect(dibujo);
    if (indice < 0 || indice >= kIndicesCache) return 0;
    if (g_Cache == nullptr) g_Cache = new (std::nothrow) std::vector<EntradaCache>;
    if (g_Cache == nullptr) return 0;
    if (int32_t(g_Cache->size()) <= indice) g_Cache->resize(size_t(indice) + 1);
    (*g_Cache)[size_t(indice)].mascara = nullptr;
    (*g_Cache)[size_t(indice)].grupo = -1;
    return 0;
}

void GEMascaraGraficaDelta::CodigosFila(int32_t indice, int32_t fila, int32_t columna, int32_t cuenta, uint8_t* d,
                                        bool combina) const
{
    const int32_t g = fila / FILAS_GRUPO, r = fila % FILAS_GRUPO;
    const uint8_t* p = Grupo(g);
    if (!(p[0] & 1)) {
        PintaBitmap(p, rect.ancho, r, columna, cuenta, d, combina);
        return;
    }
    EntradaCache* e = nullptr;
    if (g_Cache != nullptr && indice >= 0 && indice < int32_t(g_Cache->size())) e = &(*g_Cache)[size_t(indice)];
    if (e != nullptr && e->mascara == this && e->grupo == g) {
        PintaSpans(e->spans.filas[r], columna, cuenta, d);
        return;
    }
    GrupoSpans local;
    GrupoSpans& destino = e != nullptr ? e->spans : local;
    const int32_t filas = std::min(FILAS_GRUPO, rect.alto - FILAS_GRUPO * g);
    const uint8_t* fin = grupos + tamDatos;
    if (!DecodificaSpans(p, fin, filas, destino, nullptr)) {
        if (e != nullptr) e->mascara = nullptr;
        return;
    }
    if (e != nullptr) {
        e->mascara = this;
        e->grupo = g;
    }
    PintaSpans(destino.filas[r], columna, cuenta, d);
}

int32_t GEMascaraGraficaDelta::GeneraFila(int32_t indice, int32_t fila, int32_t x, int32_t n, uint8_t* bytes)
{
    if (n <= 0) return 0;
    std::memset(bytes, 0, size_t(n));
    int32_t mf, mc, desde, cuenta;
    if (grupos != nullptr && TramoVisible(fila, x, n, mf, mc, desde, cuenta))
        CodigosFila(indice, mf, mc, cuenta, bytes + desde, false);
    return 0;
}

int32_t GEMascaraGraficaDelta::AplicaFila(int32_t indice, int32_t fila, int32_t x, int32_t n, uint8_t* bytes)
{
    int32_t mf, mc, desde, cuenta;
    if (grupos != nullptr && TramoVisible(fila, x, n, mf, mc, desde, cuenta))
        CodigosFila(indice, mf, mc, cuenta, bytes + desde, true);
    return 0;
}
