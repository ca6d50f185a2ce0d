// The facade route search: the chain of climbable facades, through their side connections, from
// the facade a climber is on to a target facade, best first by cost plus estimate. The cost of a
// step runs between the midpoints of the connections crossed; the estimate is the straight
// distance between the facades' reference points. Only facades marked as read (flag 0x10000) are
// entered, each at most once per search; the search nodes come from a pool sized at set-up, and a
// search that outgrows it fails rather than answer with part of a chain.
#pragma once

#include <cstdint>

class DescripcionFachada;
struct RutaFachada;

struct NodoBusquedaFachada {
    float g = 0.0f;
    float h = 0.0f;
    NodoBusquedaFachada* padre = nullptr;
    NodoBusquedaFachada* anterior = nullptr;
    NodoBusquedaFachada* siguiente = nullptr;
    int32_t profundidad = 0;  // 1 for the start node
    int32_t conexion = 0;
    DescripcionFachada* fachada = nullptr;
};

class BuscaCaminoGrafo {
public:
    // The largest pool a set-up accepts; more is refused as memory the search cannot have.
    static constexpr int32_t kMaxNodos = 1 << 20;

    // Makes the pool (and the facade unfolding buffer) anew. 0; 1 when either cannot be had.
    static int32_t Inicializa(int32_t capacidad);
    static void Libera();
    static bool IsInicializado();

    // The chain from `inicio` (the climber at `posicion`) to `destino` (ending at `punto`): the
    // route's scenario, points and start facade, and one step per further facade. 0 when found;
    // 1 when not set up, an input is missing, no chain exists, the pool is outgrown or the steps
    // cannot be had.
    static int32_t Busca(const float posicion[3], DescripcionFachada* inicio, const float punto[3],
                         DescripcionFachada* destino, RutaFachada* ruta);
    // The midpoint of the first connection of `desde` whose neighbour is `hacia` (its right
    // connections first, then its left ones); false when none.
    static bool MedioConexion(const DescripcionFachada& desde, const DescripcionFachada* hacia, float medio[3]);
};
