// A node-and-edge rail graph of one scenario: nodes with a position and the edges that meet them,
// edges with two end nodes, a manoeuvre mark and a group number. This file holds the records and
// the operations on one graph that searches and the world share: the scenario binding, the visit
// stamp every search advances before it marks edges, the numbering of connected groups of
// manoeuvre edges, and the list of listed edge keys the world's save keeps.
#pragma once

#include <cstdint>
#include <memory>

#include "base/CListaSimple.h"
#include "base/Vectores.h"

class GrafoRailes;
class AristaGrafoRailes;

class NodoGrafoRailes {
public:
    int32_t id = -1;  // "ID"
    GrafoRailes* grafo = nullptr;
    Vector3D posicion;
    uint32_t numAristas = 0;
    std::unique_ptr<AristaGrafoRailes*[]> aristas;

    // True when every edge that meets the node is a manoeuvre edge.
    bool IsSoloManiobras() const;
};

class AristaGrafoRailes {
public:
    int32_t clave = -1;  // "ID"
    int32_t grupo = -1;
    uint8_t maniobras = 0;  // "MANIOBRAS"
    NodoGrafoRailes* nodoA = nullptr;  // "NODO0"
    int32_t idA = -1;
    NodoGrafoRailes* nodoB = nullptr;  // "NODO1"
    int32_t idB = -1;
    uint32_t visita[2] = {0, 0};  // the visit marks of side 0 and side 1
    uint8_t sinListar = 1;

    // A side is visited when its mark equals the stamp of the graph owning end A's node; an edge
    // whose end A was not resolved holds no marks and never reads as visited.
    void MarcaVisita(int32_t lado);
    bool IsVisitada(int32_t lado) const;
};

class GrafoRailes {
public:
    GrafoRailes() = default;
    GrafoRailes(const GrafoRailes&) = delete;
    GrafoRailes& operator=(const GrafoRailes&) = delete;

    // Before a reading: frees the arrays, clears the scenario, sets up, stamp 1.
    void Reinicia();
    // Makes room for the records a reader fills (after `Reinicia`); 1 when they cannot be had.
    int32_t Reserva(uint32_t nodos, uint32_t aristas);

    void SetEscenario(int32_t numero);
    // Advances the visit stamp; after the last value it starts again at 1 with every mark cleared.
    void SiguienteVisita();
    // Numbers the connected groups of manoeuvre edges 0, 1, 2... in the order of their first edge.
    void NumeraGrupos();
    // Gives the number to the edge and to every manoeuvre edge reachable from it through nodes
    // where only manoeuvre edges meet. Edges without a resolved end A are left alone: they cannot
    // hold the visit marks that stop the walk.
    void InundaGrupo(AristaGrafoRailes* arista, int32_t grupo);
    // Lists an edge's key once (nothing while the list is being walked or when no node can be had).
    void AnadeClaveLista(int32_t clave);
    // Unlists a listed key (its edge becomes unlisted again, so it may be listed later).
    void QuitaClaveLista(int32_t clave);
    // Whether the edges of the two keys share an end (false when either key is absent).
    bool ComparteExtremo(int32_t clave1, int32_t clave2);
    // Whether one of the first node's edges ends at the second node (false when either is absent).
    bool SonAdyacentes(int32_t id1, int32_t id2);

    AristaGrafoRailes* BuscaArista(int32_t clave);
    NodoGrafoRailes* BuscaNodo(int32_t id);

    uint8_t preparado = 0;
    int32_t escenario = -1;
    uint8_t escenarioDado = 0;
    uint32_t numNodos = 0;
    std::unique_ptr<NodoGrafoRailes[]> nodos;
    uint32_t numAristas = 0;
    std::unique_ptr<AristaGrafoRailes[]> aristas;
    uint32_t visita = 1;
    CListaSimple<int32_t> clavesListadas;
};
