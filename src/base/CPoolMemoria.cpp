#include "base/CPoolMemoria.h"

#include <cstring>
#include <new>

#include "base/NodoAnillo.h"

CPoolMemoria g_PoolNodosLista;
CPoolMemoria g_PoolEventosMundo;
CPoolMemoria g_PoolReservado1;
CPoolMemoria g_PoolMotorPeatones;
CPoolMemoria g_PoolEventosRuido;
CPoolMemoria g_PoolReservado2;
CPoolMemoria g_PoolReservado3;

namespace {
// Every element must hold a free-list link and keep pointers and 64-bit values aligned.
constexpr int32_t ALINEACION = 8;
static_assert(sizeof(void*) <= ALINEACION);

int32_t RedondeaTamano(int32_t tam) { return (tam + ALINEACION - 1) / ALINEACION * ALINEACION; }
}  // namespace

CPoolMemoria::~CPoolMemoria() { LiberaTodo(); }

void* CPoolMemoria::SiguienteLibre(void* elemento)
{
    void* siguiente;
    std::memcpy(&siguiente, elemento, sizeof siguiente);
    return siguiente;
}

void CPoolMemoria::PonSiguienteLibre(void* elemento, void* siguiente)
{
    std::memcpy(elemento, &siguiente, sizeof siguiente);
}

int CPoolMemoria::Inicializa(int32_t tamPedido, int32_t porBloque)
{
    LiberaTodo();
    if (tamPedido <= 0 || porBloque <= 0 || tamPedido > INT32_MAX - ALINEACION) return 1;
    const int32_t tam = RedondeaTamano(tamPedido);
    if (porBloque > INT32_MAX / tam) return 1;

    tamElemento = tam;
    elementosPorBloque = porBloque;
    tamBloque = tam * porBloque;
    if (!NuevoBloque()) {
        tamElemento = elementosPorBloque = tamBloque = 0;
        return 1;
    }
    inicializado = true;
    return 0;
}

// Allocates a block record and its block, puts it at the head of the block list and makes it
// the block to carve from.
bool CPoolMemoria::NuevoBloque()
{
    Bloque* registro = new (std::nothrow) Bloque{nullptr, nullptr};
    if (!registro) return false;
    registro->inicio = new (std::nothrow) char[static_cast<size_t>(tamBloque)];
    if (!registro->inicio) {
        delete registro;
        return false;
    }
    registro->siguiente = bloques;
    bloques = registro;
    actual = registro;
    siguiente = registro->inicio;
    return true;
}

void* CPoolMemoria::Pide()
{
    if (!inicializado) return nullptr;
    if (libres) {
        void* elemento = libres;
        libres = SiguienteLibre(elemento);
        ++enUso;
        return elemento;
    }
    if (!actual && !NuevoBloque()) return nullptr;

    void* elemento = siguiente;
    siguiente += tamElemento;
    const intptr_t resto = actual->inicio + tamBloque - siguiente;
    if (resto < tamElemento) {  // no room for another element
        actual = nullptr;
        siguiente = nullptr;
    }
    ++enUso;
    return elemento;
}

void CPoolMemoria::Libera(void* elemento)
{
    if (!elemento) return;
    PonSiguienteLibre(elemento, libres);
    libres = elemento;
    --enUso;
}

int CPoolMemoria::LiberaTodo()
{
    if (!inicializado) return 0;
    while (bloques) {
        Bloque* siguiente = bloques->siguiente;
        delete[] bloques->inicio;
        delete bloques;
        bloques = siguiente;
    }
    libres = nullptr;
    actual = nullptr;
    siguiente = nullptr;
    inicializado = false;
    enUso = 0;
    ++generacion;
    return 0;
}

const CPoolMemoria::Bloque* CPoolMemoria::BuscaBloque(const void* direccion) const
{
    if (!inicializado) return nullptr;
    const uintptr_t d = reinterpret_cast<uintptr_t>(direccion);
    for (const Bloque* b = bloques; b; b = b->siguiente) {
        const uintptr_t inicio = reinterpret_cast<uintptr_t>(b->inicio);
        if (d >= inicio && d - inicio < static_cast<uintptr_t>(tamBloque)) return b;
    }
    return nullptr;
}

int32_t CPoolMemoria::GetIndice(const void* inicioBloque, const void* direccion) const
{
    if (tamElemento == 0) return 0;
    const intptr_t delta = reinterpret_cast<intptr_t>(direccion) - reinterpret_cast<intptr_t>(inicioBloque);
    return static_cast<int32_t>(delta / tamElemento);
}

int32_t CPoolMemoria::GetNumBloques() const
{
    int32_t n = 0;
    for (const Bloque* b = bloques; b; b = b->siguiente) ++n;
    return n;
}

// ---------------------------------------------------------------------------------------------
// The seven pools
// ---------------------------------------------------------------------------------------------

namespace {
struct DefinicionPool {
    CPoolMemoria* pool;
    int32_t tamElemento;
    int32_t elementosPorBloque;
};

// The list nodes take their own size; the other records are given twice the size they have with
// 32-bit pointers, so that any record of pointer-sized fields still fits on a 64-bit build.
const DefinicionPool POOLS[] = {
    {&g_PoolNodosLista, static_cast<int32_t>(sizeof(NodoAnillo)), ELEMENTOS_BLOQUE_NODOS},
    {&g_PoolEventosMundo, 32, 4000},
    {&g_PoolReservado1, 48, 200},
    {&g_PoolMotorPeatones, 40, 200},
    {&g_PoolEventosRuido, 144, 100},
    {&g_PoolReservado2, 112, 100},
    {&g_PoolReservado3, 56, 100},
};
}  // namespace

int InicializaPools()
{
    int resultado = 0;
    for (const DefinicionPool& d : POOLS) resultado = d.pool->Inicializa(d.tamElemento, d.elementosPorBloque);
    return resultado;
}

void LiberaPools()
{
    for (const DefinicionPool& d : POOLS) d.pool->LiberaTodo();
}

void CompactaPools()
{
    for (const DefinicionPool& d : POOLS) d.pool->Compacta();
}

bool AseguraPoolNodos()
{
    if (!g_PoolNodosLista.IsInicializado())
        g_PoolNodosLista.Inicializa(POOLS[0].tamElemento, POOLS[0].elementosPorBloque);
    return g_PoolNodosLista.IsInicializado();
}

void InformePool(const CPoolMemoria&) {}

// ---------------------------------------------------------------------------------------------
// Compaction
// ---------------------------------------------------------------------------------------------

namespace {
struct FilaCompacta {
    CPoolMemoria::Bloque* registro;
    char* inicio;
    int32_t libres;
    void* primero;  // the block's own free chain, in free-list order
    void* ultimo;
    bool vacio;
};
}  // namespace

void CPoolMemoria::Compacta()
{
    if (!inicializado || !libres) return;

    const int32_t n = GetNumBloques();
    FilaCompacta* filas = new (std::nothrow) FilaCompacta[static_cast<size_t>(n)];
    if (!filas) return;
    int32_t i = 0;
    for (Bloque* b = bloques; b; b = b->siguiente, ++i) filas[i] = {b, b->inicio, 0, nullptr, nullptr, false};

    // Hand every free element to the chain of the block that holds it.
    for (void* e = libres; e;) {
        void* siguiente = SiguienteLibre(e);
        const uintptr_t d = reinterpret_cast<uintptr_t>(e);
        for (int32_t f = 0; f < n; ++f) {
            const uintptr_t inicio = reinterpret_cast<uintptr_t>(filas[f].inicio);
            if (d < inicio || d - inicio >= static_cast<uintptr_t>(tamBloque)) continue;
            PonSiguienteLibre(e, nullptr);
            if (filas[f].ultimo)
                PonSiguienteLibre(filas[f].ultimo, e);
            else
                filas[f].primero = e;
            filas[f].ultimo = e;
            ++filas[f].libres;
            break;
        }
        e = siguiente;
    }

    bool algunoVacio = false;
    for (int32_t f = 0; f < n; ++f) {
        int32_t usados = elementosPorBloque;
        if (filas[f].registro == actual) usados = static_cast<int32_t>((siguiente - filas[f].inicio) / tamElemento);
        filas[f].vacio = filas[f].libres == usados;
        algunoVacio = algunoVacio || filas[f].vacio;
    }

    if (algunoVacio) {
        // Rebuild the block list from the oldest block up, so that it keeps its order; the
        // oldest block (the last row) is always kept.
        bloques = nullptr;
        for (int32_t f = n - 1; f >= 0; --f) {
            if (filas[f].vacio && f != n - 1) {
                if (filas[f].registro == actual) {
                    actual = nullptr;
                    siguiente = nullptr;
                }
                delete[] filas[f].inicio;
                delete filas[f].registro;
                filas[f].registro = nullptr;
                continue;
            }
            filas[f].registro->siguiente = bloques;
            bloques = filas[f].registro;
        }
    }

    // The free list again, from the chains of the kept blocks, the oldest block's chain first.
    libres = nullptr;
    void* cola = nullptr;
    for (int32_t f = n - 1; f >= 0; --f) {
        if (!filas[f].registro || !filas[f].primero) continue;
        if (cola)
            PonSiguienteLibre(cola, filas[f].primero);
        else
            libres = filas[f].primero;
        cola = filas[f].ultimo;
    }
    delete[] filas;
}
