#include "EngineGrafico/Grafico2D/GEColeccion.h"

#include "EngineGrafico/Grafico2D/GEMascara.h"

#include <cstddef>
#include <new>

namespace {
GEMascara* g_ArrayCompartido[GEColeccion::TAM_COMPARTIDO];
bool g_ArrayCompartidoEnUso = false;

bool SeSolapanEje(int64_t a, int64_t w, int64_t b, int64_t v) { return (a <= b && b < a + w) || (b <= a && a < b + v); }
}  // namespace

GEColeccion g_ColeccionGlobal;

bool SeSolapanRects(const GERect& a, const GERect& b)
{
    return SeSolapanEje(a.x, a.ancho, b.x, b.ancho) && SeSolapanEje(a.y, a.alto, b.y, b.alto);
}

GEColeccion::~GEColeccion() { DevuelveAlmacen(); }

bool GEColeccion::IsCompartida() const { return elementos == g_ArrayCompartido; }

void GEColeccion::DevuelveAlmacen()
{
    if (elementos == g_ArrayCompartido)
        g_ArrayCompartidoEnUso = false;
    else
        delete[] elementos;
    elementos = nullptr;
    cuenta = 0;
    capacidad = 0;
}

void GEColeccion::Libera()
{
    if (creada) DevuelveAlmacen();
    GEMascaraOclusion::Libera();
}

int32_t GEColeccion::Crea(uint32_t n, bool compartido)
{
    Inicia();
    cuenta = 0;
    elementos = nullptr;
    if (compartido && !g_ArrayCompartidoEnUso) {
        capacidad = TAM_COMPARTIDO;
        elementos = g_ArrayCompartido;
        g_ArrayCompartidoEnUso = true;
        return 0;
    }
    capacidad = n;
    if (n == 0) return 0;
    elementos = new (std::nothrow) GEMascara*[n];
    if (elementos == nullptr) {
        Libera();
        return 1;
    }
    return 0;
}

int32_t GEColeccion::Anade(GEMascara* elemento)
{
    if (elemento == nullptr || cuenta >= capacidad || !elemento->marcada) return 2;
    elementos[cuenta++] = elemento;
    return 0;
}

int32_t GEColeccion::Prepara(const GERect& rect)
{
    int32_t r = 0;
    for (uint32_t i = 0; i < cuenta && r == 0; ++i) r = elementos[i]->Prepara(static_cast<int32_t>(i), rect);
    return r;
}

int32_t GEColeccion::RellenaFila(int32_t fila, int32_t x, int32_t n, uint8_t* bytes, int32_t nivel)
{
    const int64_t s = int64_t(nivel) - nivelBase;
    if (cuenta == 0) {
        for (int32_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i & 1);
        return 0;
    }
    if (s < 0) return 0;
    // A finer level asks the elements for 2^s times the row, then keeps every 2^s-th byte. The
    // drawers never ask for more than the 4096-byte buffer holds; a shift that could not be
    // represented is refused the same way.
    if (s > 0 && RunDemasiadoLargo(n, static_cast<int32_t>(s))) return 0;
    const int32_t f = static_cast<int32_t>(uint32_t(fila) << s), c = static_cast<int32_t>(uint32_t(x) << s);
    const int32_t m = static_cast<int32_t>(uint32_t(n) << s);
    int32_t r = elementos[0]->EscribeFila(0, f, c, m, bytes);
    for (uint32_t i = 1; i < cuenta && r == 0; ++i)
        r = elementos[i]->CombinaFila(static_cast<int32_t>(i), f, c, m, bytes);
    if (s > 0)
        for (int32_t j = 0; j < n; ++j) bytes[j] = bytes[size_t(j) << s];
    return r;
}

int32_t GEColeccion::RellenaFilaEscalada(int32_t fila, int32_t x, int32_t n, uint8_t* bytes, float)
{
    return RellenaFila(fila, x, n, bytes, 0);
}

GEMascaraOclusion* GEColeccion::CreaSubMascara(const GERect& rect, int32_t)
{
    // The global collection is the target only while the shared array is free, and never for
    // itself (making it the target would empty the elements it is to copy).
    GEColeccion* destino = &g_ColeccionGlobal;
    if (g_ArrayCompartidoEnUso || this == &g_ColeccionGlobal) {
        destino = new (std::nothrow) GEColeccion;
        if (destino == nullptr) return nullptr;
    }
    if (destino->Crea(cuenta, true) != 0) {
        if (destino != &g_ColeccionGlobal) delete destino;
        return nullptr;
    }
    for (uint32_t i = 0; i < cuenta; ++i) {
        GEMascara* e = elementos[i];
        if (SeSolapanRects(e->rect, rect) && destino->cuenta < destino->capacidad && e->marcada)
            destino->elementos[destino->cuenta++] = e;
    }
    destino->nivelBase = nivelBase;
    destino->Prepara(rect);
    return destino;
}

void GEColeccion::LiberaSubMascara(GEMascaraOclusion* mascara)
{
    if (mascara == &g_ColeccionGlobal)
        g_ColeccionGlobal.Libera();
    else
        delete mascara;
}

void GEColeccion::VaciaElementos()
{
    if (creada) cuenta = 0;
}
