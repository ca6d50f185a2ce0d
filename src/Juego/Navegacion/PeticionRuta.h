// A route over a scenario's manoeuvre graph: the edges to drive, in driving order, and the nodes
// they pass, from where the drive starts on the first edge to where it ends on the last one. The
// manoeuvre route search fills it; a vehicle's route follower drives it.
#pragma once

#include <cstdint>
#include <vector>

class FlujoGrabaCarga;
class GrafoManiobras;
struct AristaManiobras;
struct NodoManiobras;

class PeticionRuta {
public:
    // Frees both arrays, clears every field, no scenario, configured. 0.
    int32_t Reinicia();
    // The node or edge identifier array, n zeroed ids; 1 for a negative n or when memory runs out.
    int32_t CreaNodos(int32_t n);
    int32_t CreaAristas(int32_t n);
    // The node sequence from the edge list: one edge gives its two ends; several give the end of
    // the first edge it does not share with the second, every node consecutive edges share, and
    // the far end of the last. 1 when the graph is missing or an edge or a shared node is not found.
    int32_t CalculaNodos();
    // The node two edges share (first ends, first of 1 with second of 2, second of 1 with first of
    // 2, both second ends, in that order), with each edge's far end; null when they share none.
    static NodoManiobras* NodoComun(const AristaManiobras* arista1, const AristaManiobras* arista2,
                                    NodoManiobras** lejos1, NodoManiobras** lejos2);
    // Whether no inner entry of the edge list equals one of its neighbours.
    bool IsSinRepeticiones() const;
    // The graph's record of the edge at index i; null without a graph or for an unknown id.
    AristaManiobras* GetArista(int32_t i) const;
    // Configured, and the first edge belongs to a group: whether some edge is missing, belongs to
    // no group or to another group than the first.
    bool IsFueraDeGrupo() const;

    // The save block, one routine both ways: configured flag; when set, the state, the edge count,
    // the edges' presence word and identifiers, the node count, the nodes' presence word and
    // identifiers, the scenario, start position, target point and the two parameters. The graph
    // is not saved: its owner finds it again from the scenario. On load a count that is negative,
    // beyond the bytes present or without its array, or nodes that are not one more than the edges,
    // fail (1), the request left reset.
    int32_t Graba(int32_t direccion, FlujoGrabaCarga* flujo);

    int32_t GetNumNodos() const { return int32_t(nodos.size()); }
    int32_t GetNumAristas() const { return int32_t(aristas.size()); }

    uint8_t configurada = 0;
    int32_t estado = 0;
    std::vector<int32_t> nodos;  // node ids, one more than the edges
    std::vector<int32_t> aristas;  // edge ids in driving order
    int32_t escenario = -1;
    float posicionInicio[3] = {};
    float puntoDestino[3] = {};
    float parametroInicio = 0.0f;
    float parametroDestino = 0.0f;
    // The graph the route was searched on (set by the search, found again from the scenario by
    // the owner after a load).
    GrafoManiobras* grafo = nullptr;
};
