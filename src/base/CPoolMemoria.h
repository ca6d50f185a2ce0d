// Fixed-size element pools. Small records that are created and dropped all the time (list nodes
// above all) come from a pool instead of the heap: the pool grows by whole blocks, hands out freed
// elements first and gives memory back to the heap only when it is released as a whole or
// compacted.
#pragma once

#include <cstddef>
#include <cstdint>

class CPoolMemoria {
public:
    CPoolMemoria() = default;
    ~CPoolMemoria();
    CPoolMemoria(const CPoolMemoria&) = delete;
    CPoolMemoria& operator=(const CPoolMemoria&) = delete;

    // Releases what the pool held, then allocates its first block. Sizes are rounded up so that
    // every element can hold the free-list link and is aligned for pointers and 64-bit values.
    // Returns 0 on success, 1 when the sizes are unusable or the first block cannot be allocated.
    int Inicializa(int32_t tamElemento, int32_t elementosPorBloque);
    // An element, or null when the pool is not initialised or a new block cannot be allocated.
    void* Pide();
    // Gives an element back (null is ignored). It must come from this pool and not be free yet.
    void Libera(void* elemento);
    // Frees every block; the pool is then not initialised. Returns 0.
    int LiberaTodo();
    // Gives back to the heap the blocks whose elements are all free (the first block stays).
    void Compacta();

    struct Bloque {
        char* inicio;
        Bloque* siguiente;
    };
    const Bloque* BuscaBloque(const void* direccion) const;
    bool Contiene(const void* direccion) const { return BuscaBloque(direccion) != nullptr; }
    int32_t GetIndice(const void* inicioBloque, const void* direccion) const;

    bool IsInicializado() const { return inicializado; }
    int32_t GetTamElemento() const { return tamElemento; }
    int32_t GetElementosPorBloque() const { return elementosPorBloque; }
    int32_t GetNumBloques() const;
    // Elements handed out and not given back yet (0 once the pool is released).
    int32_t GetEnUso() const { return enUso; }
    // Changes every time the pool's memory is released, so that holders of elements can tell
    // that their elements are gone (a list that outlived a release of the node pool).
    uint32_t GetGeneracion() const { return generacion; }

private:
    static void* SiguienteLibre(void* elemento);
    static void PonSiguienteLibre(void* elemento, void* siguiente);
    bool NuevoBloque();

    bool inicializado = false;
    int32_t tamBloque = 0;
    int32_t tamElemento = 0;
    int32_t elementosPorBloque = 0;
    Bloque* bloques = nullptr;  // newest first
    void* libres = nullptr;  // free list
    Bloque* actual = nullptr;  // block still being carved
    char* siguiente = nullptr;  // next element to carve from it
    uint32_t generacion = 0;
    int32_t enUso = 0;
};

// The seven pools of the program, alive from start-up to exit. Element sizes are those of the
// records they hold on a 64-bit build (pointer-sized fields): the node pool holds `NodoAnillo`.
extern CPoolMemoria g_PoolNodosLista;  // nodes of every CLista
extern CPoolMemoria g_PoolEventosMundo;  // small records of the world's events
// The second pool under the name the world's deferred lists use: it gives the nodes of their
// queues of pending requests.
inline CPoolMemoria& g_PoolNodosOperacion = g_PoolEventosMundo;
extern CPoolMemoria g_PoolReservado1;  // reserved
extern CPoolMemoria g_PoolMotorPeatones;  // records of the pedestrian motor
extern CPoolMemoria g_PoolEventosRuido;  // noise events of the world
extern CPoolMemoria g_PoolReservado2;  // reserved
extern CPoolMemoria g_PoolReservado3;  // reserved

constexpr int32_t ELEMENTOS_BLOQUE_NODOS = 4000;

// Initialises the seven pools in order; answers the result of the last one.
int InicializaPools();
void LiberaPools();
void CompactaPools();
// Makes sure the node pool is ready (lists may be filled before start-up, e.g. in tests);
// answers whether it is initialised.
bool AseguraPoolNodos();
// Per-pool report at shutdown: nothing to report.
void InformePool(const CPoolMemoria& pool);
