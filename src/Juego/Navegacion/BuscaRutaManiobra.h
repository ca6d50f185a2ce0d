// The manoeuvre route search: on a scenario's manoeuvre graph, the chain of edges from the edge a
// vehicle is on to a target edge, best first by cost plus estimate. Each search node stands for
// an edge driven with the vehicle facing one of its ends; two edges are chained only where their
// tangents meet within a cosine of 0.94, and leaving an edge through the node behind the vehicle
// (a reversal) costs that step twice. An edge is entered at most once per facing in a search
// (the graph's visit stamp marks it), and the search nodes come from a pool sized at set-up, so a
// search allocates nothing but the route's arrays at the end.
#pragma once

#include <cstdint>

class GeometriaEscenario;
class PeticionRuta;
class PoligonoMapa;
struct AristaManiobras;
struct NodoManiobras;

struct NodoBusquedaManiobra {
    float g = 0.0f;
    float h = 0.0f;
    float parametroEntrada = 0.0f;  // 0 entered at its first node, 1 at its second
    uint8_t direccion = 0;  // the end the vehicle faces: 0 the first node, 1 the second
    NodoBusquedaManiobra* padre = nullptr;
    NodoBusquedaManiobra* anterior = nullptr;
    NodoBusquedaManiobra* siguiente = nullptr;
    int32_t profundidad = 0;  // 1 for the start node
    uint8_t invertido = 0;  // entered at its second node
    AristaManiobras* arista = nullptr;
};

class BuscaRutaManiobra {
public:
    // Flag bit 0: the target edge is reached as soon as it is entered, and joints may lead back
    // through the node behind the vehicle.
    static constexpr uint32_t kLlegaAlEntrar = 0x1;
    // The largest pool a set-up accepts; more is refused as memory the search cannot have.
    static constexpr int32_t kMaxNodos = 1 << 22;

    // Frees the old pool and makes one of that capacity. 0; 1 when it cannot be had (the search
    // then has no pool and every search fails until a set-up succeeds).
    static int32_t Inicializa(int32_t capacidad);
    static void Libera();
    static bool IsInicializado();
    static int32_t GetCapacidad();

    // The route from `parametroInicio` on `inicio`, facing its end `direccionInicio`, to
    // `parametroDestino` on `destino`, written into the request (its header, edge ids and node
    // list). `geometria` places the edges' midpoints on the floor for the estimate (without one the
    // higher node's height is used). 0 when found, 1 otherwise.
    static int32_t Busca(AristaManiobras* inicio, float parametroInicio, int32_t direccionInicio,
                         const float posicionInicio[3], PoligonoMapa* poligonoInicio, AristaManiobras* destino,
                         float parametroDestino, const float puntoDestino[3], PoligonoMapa* poligonoDestino,
                         PeticionRuta* peticion, uint32_t flags, const GeometriaEscenario* geometria = nullptr);

    // The joint test: both edges whole and meeting at `nodoUnion`; the tangent leaving `desde` there
    // and the one entering `hacia` with a cosine within 0.94..1.06; with `kLlegaAlEntrar` that is
    // enough, otherwise the joint must not be the node behind (the first node for turn flag 0,
    // the second for 1).
    static bool IsUnionManiobraValida(const AristaManiobras* desde, const AristaManiobras* hacia,
                                      const NodoManiobras* nodoUnion, int32_t giro, uint32_t flags);
};
