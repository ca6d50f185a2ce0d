// The mission's invasion map: a hand-made graph of named nodes (points on the floor of a scenario)
// joined by edges, read from the "MAPA_INVASION" section of the mission's world. Patrols wander
// over it with a walker (`RecorridoMapa`) that takes, at every node, the edge used least
// recently: each edge keeps a rest counter that every tick lowers and every use sets to the top.
// An edge may ask its walker to go through a door or transfer object, to cross a barbed-wire
// fence, to take one of several waiting positions or to follow a named route.
//
// The graph is read in two passes: `Lee` reads the nodes and the edges' ends; `CompruebaAristas`,
// once the bichos and the bank of positions exist, finds every edge's passage object or
// positions. The world owns one graph per mission.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/CLista.h"
#include "base/Vectores.h"

class AristaMapa;
class Bicho;
class EntornoMapaInvasion;
class FlujoGrabaCarga;
class NodoDatos;
class PoligonoMapa;
class Posicion;

// The direction bits of an edge's flag word: walked from A to B, from B to A, and the fence
// crossed from A to B, from B to A. Direction index d: 0 from A towards B, 1 from B towards A.
constexpr uint32_t ARISTA_IDA = 0x1;
constexpr uint32_t ARISTA_VUELTA = 0x2;
constexpr uint32_t ARISTA_ALAMBRADA_IDA = 0x4;
constexpr uint32_t ARISTA_ALAMBRADA_VUELTA = 0x8;
constexpr uint32_t ARISTA_FLAGS_CONOCIDOS = 0xF;

// What an edge asks of whoever walks it.
enum TipoPasoArista : int32_t {
    TIPO_PASO_PLANO = 0,
    TIPO_PASO_TRANSFER = 1,  // a door or transfer object
    TIPO_PASO_ALAMBRADA = 2,  // a barbed-wire fence
    TIPO_PASO_POSICIONES = 3,  // one of several waiting positions
    TIPO_PASO_RUTA = 4,  // a named route
};

// The rest counter of an edge: 0 rested, up to the maximum just used, or blocked for good.
constexpr int32_t CONTADOR_ARISTA_MAXIMO = 1024;
constexpr int32_t CONTADOR_ARISTA_BLOQUEADA = -1;
// A route name takes at most 31 characters.
constexpr uint32_t TAM_NOMBRE_RUTA_ARISTA = 32;

class NodoMapa {
public:
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;  // the floor under the position
    int32_t id = -1;  // "ID"
    std::string nombre;  // "TOKEN"
    CLista<AristaMapa*> aristas;  // the edges that touch the node, in reading order
};

class AristaMapa {
public:
    int32_t GetId() const { return id; }
    int32_t GetTipoPaso() const { return tipoPaso; }
    int32_t GetContador() const { return contador; }
    uint32_t GetFlags() const { return flags; }
    uint32_t GetNumPosiciones() const { return numPosiciones; }
    // The position i of the edge's list (an entry may be null); null out of range.
    Posicion* GetPosicion(uint32_t i) const { return i < numPosiciones ? posiciones[i] : nullptr; }
    const char* GetNombreRuta() const { return nombreRuta; }
    // Copies the route name into a buffer of `TAM_NOMBRE_RUTA_ARISTA` bytes.
    void CopiaNombreRuta(char* destino) const;
    const std::string& GetNombre() const { return nombre; }
    Bicho* GetObjeto() const { return objeto; }

    // Node A (0) or B (1); null for another index.
    NodoMapa* GetNodo(int32_t indice) const { return indice == 0 || indice == 1 ? nodos[indice] : nullptr; }
    // The node an edge walked in direction d heads for: B for 0, A for 1.
    NodoMapa* GetNodoLejano(int32_t direccion) const { return direccion == 0 ? nodos[1] : nodos[0]; }
    // The direction of a walk that starts at the node: 0 from A, 1 from anywhere else.
    int32_t GetDireccionDesde(const NodoMapa* nodo) const { return nodo == nodos[0] ? 0 : 1; }
    // The object a walk in direction d goes through: for a door walked from B, the door of the
    // other side (the door itself when it has none).
    Bicho* GetObjetoPaso(int32_t direccion) const;
    // The edge may be walked in direction d: its direction bit is set, and its object is no
    // barbed-wire fence, or the fence is broken, or the edge crosses it in that direction.
    bool IsTransitable(int32_t direccion) const;

    void SubeContador();
    // Lowers the counter by one; 0 and blocked stay.
    void BajaContador();
    void ContadorAlMaximo() { contador = CONTADOR_ARISTA_MAXIMO; }
    void Bloquea() { contador = CONTADOR_ARISTA_BLOQUEADA; }
    bool IsBloqueada() const { return contador == CONTADOR_ARISTA_BLOQUEADA; }

private:
    friend class MI_Mapa;

    // Drops the passage: object, positions, route name and fence bits.
    void QuitaPaso();

    uint32_t flags = 0;
    int32_t id = -1;  // "ID"
    NodoMapa* nodos[2] = {nullptr, nullptr};  // "NODO_A", "NODO_B"
    Bicho* objeto = nullptr;  // "TRANSFER", "ALAMBRADA_IDA" or "ALAMBRADA_VUELTA"
    char nombreRuta[TAM_NOMBRE_RUTA_ARISTA] = {};  // "RUTA"
    int32_t contador = 0;
    std::string nombre;  // "TOKEN"
    int32_t tipoPaso = TIPO_PASO_PLANO;
    uint32_t numPosiciones = 0;
    std::unique_ptr<Posicion*[]> posiciones;  // "POSICIONES", from the world's bank
    EntornoMapaInvasion* entorno = nullptr;
};

class MI_Mapa {
public:
    // The graph asks the scenarios, bichos and positions of `entorno`, which must outlive it.
    explicit MI_Mapa(EntornoMapaInvasion* entorno) : entorno(entorno) {}
    ~MI_Mapa() { Libera(); }
    MI_Mapa(const MI_Mapa&) = delete;
    MI_Mapa& operator=(const MI_Mapa&) = delete;

    // First pass: replaces the graph by the nodes of "NODOS" and the edges of "ARISTAS". 0, or
    // non-zero when either list is missing or a node or an edge failed (every one is still
    // read); the graph is loaded only on 0. A null section gives an empty, loaded graph.
    int32_t Lee(const NodoDatos* seccion);
    // One node: 0, or 1 when it has no "ID" or no floor lies under its position.
    int32_t LeeNodo(const NodoDatos* dato, NodoMapa& nodo);
    // One edge's ends, directions and identifier: 0, or 1 when it has no "ID" or an end names no
    // node. An edge whose two ends are the same node joins no node's list.
    int32_t LeeArista(const NodoDatos* dato, AristaMapa& arista);
    // Second pass over "ARISTAS": every edge's passage (`LeeTransfer`). 0, or 1 when the section
    // has no "ARISTAS", its entries do not match the edges read, or a route name is too long.
    int32_t CompruebaAristas(const NodoDatos* seccion);
    // One edge's passage, the first key present: "TRANSFER", "ALAMBRADA_IDA",
    // "ALAMBRADA_VUELTA", "POSICIONES", "RUTA". Names that match nothing leave the edge plain.
    // 0, or 1 for a route name longer than 31 characters (refused; the edge stays plain).
    int32_t LeeTransfer(const NodoDatos* dato, AristaMapa& arista);

    // Saves (non-zero) or loads (0) the state of the edges: their count, then from the last
    // edge to the first its route name, rest counter, flag word, passage kind and position
    // count. A load fails, changing nothing, when the count or an edge's position count differs
    // from the graph read, when the bytes left cannot hold the count, or a value is impossible.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    // Once per world tick: every rest counter above 0 is lowered by one.
    void ActualizaContadores();
    void Libera();

    // Look-ups from the last element to the first (of two equal keys the later one wins); null
    // when absent. Names compare with letter case.
    NodoMapa* BuscaNodo(int32_t id) const;
    AristaMapa* BuscaArista(int32_t id) const;
    NodoMapa* BuscaNodo(const char* nombre) const;
    AristaMapa* BuscaArista(const char* nombre) const;
    NodoMapa* GetNodo(uint32_t indice) const { return indice < numNodos ? &nodos[indice] : nullptr; }
    AristaMapa* GetArista(uint32_t indice) const { return indice < numAristas ? &aristas[indice] : nullptr; }
    uint32_t GetNumNodos() const { return numNodos; }
    uint32_t GetNumAristas() const { return numAristas; }
    bool IsCargado() const { return cargado != 0; }
    EntornoMapaInvasion* GetEntorno() const { return entorno; }

    // The name of the named node nearest to the bicho (horizontal distance) among those whose
    // floor is in the bicho's scenario; null when none.
    const char* BuscaNodoCercano(const Bicho* bicho) const;
    // The same for a point standing on a floor polygon; null without a polygon.
    const char* BuscaNodoCercano(const Vector3D& punto, const PoligonoMapa* suelo) const;

    // Blocks an edge for good, or every edge of a node; false when there is none of that key.
    bool BloqueaArista(const char* nombre);
    bool BloqueaArista(int32_t id);
    bool BloqueaAristasNodo(const char* nombre);
    bool BloqueaAristasNodo(int32_t id);

private:
    EntornoMapaInvasion* entorno = nullptr;
    std::unique_ptr<AristaMapa[]> aristas;
    uint32_t numAristas = 0;
    std::unique_ptr<NodoMapa[]> nodos;
    uint32_t numNodos = 0;
    uint8_t cargado = 0;
};
