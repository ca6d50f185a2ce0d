// The manoeuvre graph of one scenario: the guide lines ("rails") that computer-driven vehicles
// follow, laid out by hand as nodes and edges, each edge a cubic Hermite curve from its first
// node to its second with given end tangents. The world reads every scenario's graph from the
// mission's "RAILES_NUEVOS" list into its bank of graphs (`BancoGrafosManiobra`).
//
//   "RAILES_NUEVOS" ( [ .ESCENARIO Patio
//                       .NODOS ( [ .ID 1 .POS ( 0 0 0 ) ] [ .ID 2 .POS ( 100 0 0 ) ] )
//                       .ARISTAS ( [ .TIPO NORMAL .ID 7 .NODO0 1 .NODO1 2 .R1 ( 100 0 ) .R4 ( 100 0 ) ] ) ] )
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class FlujoGrabaCarga;
class NodoDatos;
class BancoGrafosManiobra;
class GrafoManiobras;
struct AristaManiobras;

// A cubic Hermite curve in the plane: x(t) = a3 t^3 + a2 t^2 + a1 t + a0, y(t) likewise, for t
// in 0..1, sampled in steps of about one unit of chord length.
class CurvaCubica {
public:
    static constexpr float kSinLongitud = 3.4028235e38f;

    // Clears everything: valid, not computed, no cached length. 0.
    int32_t Inicializa(float densidadNueva);
    void Invalida() { valida = 0; }
    // From P0 to P1 with tangents T0 and T1 (x, y pairs).
    void Ajusta(const float p0[2], const float p1[2], const float t0[2], const float t1[2]);
    // The point and the derivative at t; either output may be null.
    void Evalua(float t, float punto[2], float derivada[2]) const;
    // The same at t = i times the step size.
    void EvaluaPaso(uint32_t i, float punto[2], float derivada[2]) const;
    // The step number nearest to parameter t.
    uint32_t PasoDeParametro(float t) const;
    // For t in 0..1 the plain evaluation. Beyond either end with a next curve: the overshoot's
    // distance (chord length times t - 1, or times -t) over the next curve's length sampled every
    // 0.25 is the parameter evaluated on the next curve (`movido`); without one, t is clamped to
    // 0 or 1 (`recortado`).
    void EvaluaConSiguiente(float t, CurvaCubica* siguiente, float punto[2], float derivada[2], bool& movido,
                            bool& recortado) const;
    // The polyline length through the samples at step, 2 step, ... (while at most 1), from P0 and
    // closing at t = 1; the last result is cached with its step. kSinLongitud when not computed.
    float Longitud(float paso);
    // The sample (t = 0, s, 2 s, ... while below 1) nearest to a point, the first on ties: its
    // squared distance (kSinLongitud without a sample), point and parameter.
    float DistanciaCuadradaAPunto(const float punto[2], float s, float* cercano = nullptr,
                                  float* parametro = nullptr) const;
    float DistanciaAPunto(const float punto[2], float s, float* cercano = nullptr, float* parametro = nullptr) const;
    // The parameter beyond t whose point lies `radio` away from the point at t (squared distance
    // within 0.01 of the squared radius), searched from an offset of 0.1 in steps of 0.1 that
    // halve when a try goes beyond; a clamped try short of the radius ends it, as do 4000 tries.
    // t itself when nothing was found (or t outside 0..1, or a negative radius).
    float ParametroADistancia(float t, float radio, CurvaCubica* siguiente, bool& movido, bool& recortado) const;
    float ParametroADistanciaSinSiguiente(float t, float radio) const;
    // The first sample parameter (stepping by `paso` from 0) whose point lies at least `distancia`
    // from P0; at most 1, and 0 for a distance of 0 or less.
    float ParametroEnDistanciaDesdeInicio(float distancia, float paso) const;
    // The chord length |P1 - P0|.
    float Cuerda() const;
    // Copies another curve, only when that one is valid; whether it did.
    bool Copia(const CurvaCubica& otra);
    // Saves (non-zero) or loads (0) the whole curve, field by field; 0, or 1 when the stream fails
    // or a loaded curve cannot be one (a flag beyond 1, no steps, a step size that does not match).
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsValida() const { return valida != 0; }
    bool IsCalculada() const { return calculada != 0; }
    uint32_t GetNumPasos() const { return numPasos; }

private:
    uint8_t valida = 0;
    uint8_t calculada = 0;
    float p0[2] = {}, p1[2] = {};
    float t0[2] = {}, t1[2] = {};
    float ax[4] = {}, ay[4] = {};  // a0..a3
    float densidad = 1.0f;
    float tamPaso = 0.0f;
    uint32_t numPasos = 0;
    float longitud = -1.0f;
    float pasoLongitud = 0.0f;
};

struct NodoManiobras {
    int32_t id = 0;  // "ID"
    int32_t escenario = -1;
    GrafoManiobras* grafo = nullptr;
    float posicion[3] = {};  // "POS"
    std::vector<AristaManiobras*> aristas;  // the normal edges that meet it
};

struct AristaManiobras {
    int32_t tipo = 0;  // 0 "NORMAL"; any other kind is never linked
    int32_t id = 0;  // "ID"
    int32_t grupo = -1;
    uint8_t maniobras = 0;  // "MANIOBRAS"
    NodoManiobras* nodo0 = nullptr;
    int32_t idNodo0 = 0;  // "NODO0"
    NodoManiobras* nodo1 = nullptr;
    int32_t idNodo1 = 0;  // "NODO1"
    float r1[2] = {};  // tangent at the first node
    float r4[2] = {};  // tangent at the second node
    float longitud = 0.0f;
    int32_t marcaAdelante = 0;
    int32_t marcaAtras = 0;
    uint8_t usable = 1;
};

class GrafoManiobras {
public:
    // The sampling step of the edges' lengths computed when the graph is read.
    static constexpr float kPasoLongitud = 0.0001f;

    GrafoManiobras() = default;
    ~GrafoManiobras() { Libera(); }
    GrafoManiobras(const GrafoManiobras&) = delete;
    GrafoManiobras& operator=(const GrafoManiobras&) = delete;

    // Frees the nodes, the edges and the kept list.
    void Libera();
    // Released, then loaded with no nodes or edges and the visit stamp at 1.
    void Reinicia();
    // n new nodes (without edges) or n new edges (as created); 1 for n of 0 or less or when
    // memory runs out, else 0.
    int32_t ReservaNodos(int32_t n);
    int32_t ReservaAristas(int32_t n);
    NodoManiobras* BuscaNodo(int32_t id);
    AristaManiobras* BuscaArista(int32_t id);
    // Position of the first node or edge with that identifier; -1 when none.
    int32_t GetIndiceNodo(int32_t id) const;
    int32_t GetIndiceArista(int32_t id) const;
    // The next visit stamp; on reaching -1 every edge's marks are cleared and it restarts at 1.
    int32_t AvanzaMarca();
    // The per-tick step the bank runs: the graph keeps no state that changes with time.
    void Actualiza() {}
    // Re-enters a saved key in the graph's list.
    void AnadeClave(int32_t clave) { claves.push_back(clave); }
    const std::vector<int32_t>& GetClaves() const { return claves; }

    // The curve of an edge (density 1.0, from its first node to its second, with "R1" and
    // "R4"); invalid for an edge without both nodes.
    static CurvaCubica CurvaDeArista(const AristaManiobras& arista);
    // The length of an edge's curve for a sampling step; kSinLongitud without both nodes.
    static float LongitudArista(const AristaManiobras& arista, float paso);
    // Filters of `BuscaAristaCercana`.
    enum : int32_t { FILTRO_TODAS = 0, FILTRO_SIN_MANIOBRAS = 1, FILTRO_MANIOBRAS_DEL_GRUPO = 2 };
    // The edge whose curve passes nearest to a point, each curve sampled at parameter steps of 0.01
    // and a later edge taken only when strictly nearer:
    // filter 1 skips manoeuvre edges, 2 those manoeuvre edges whose group word is not `clave`.
    // Gives the edge, the parameter of its nearest point and whether the curve there runs within
    // a quarter turn of `rumbo`. 0, or 1 when no edge qualifies or the parameter is outside 0..1.
    int32_t BuscaAristaCercana(const float punto[2], uint32_t rumbo, int32_t filtro, int32_t clave,
                               AristaManiobras*& arista, float& parametro, bool& mismoSentido);
    // Whether every edge that meets a node is a manoeuvre edge.
    static bool IsNodoSoloManiobras(const NodoManiobras& nodo);
    // The binary angle of a direction.
    static int32_t AnguloDeDireccion(float dx, float dy);

    bool IsCargado() const { return cargado != 0; }
    int32_t GetEscenario() const { return escenario; }
    void SetEscenario(int32_t e) { escenario = e; }
    int32_t GetMarca() const { return marca; }
    int32_t GetNumNodos() const { return int32_t(nodos.size()); }
    int32_t GetNumAristas() const { return int32_t(aristas.size()); }
    NodoManiobras* GetNodo(int32_t i) { return i >= 0 && i < GetNumNodos() ? &nodos[size_t(i)] : nullptr; }
    AristaManiobras* GetArista(int32_t i) { return i >= 0 && i < GetNumAristas() ? &aristas[size_t(i)] : nullptr; }

    // Reads one graph entry of the list (its arrays sized from "NODOS" and "ARISTAS"), links the
    // nodes to their normal edges and computes the edges' lengths. 0; 2 when the entry has no
    // nodes or no edges (the graph stays empty); 1 when memory runs out.
    int32_t LeeEntrada(const NodoDatos* entrada);
    // The node and edge counts of a graph entry, without reading it.
    static void CuentaEntrada(const NodoDatos* entrada, int32_t& numNodos, int32_t& numAristas);

private:
    int32_t Enlaza();

    uint8_t cargado = 0;
    int32_t escenario = -1;
    std::vector<NodoManiobras> nodos;
    std::vector<AristaManiobras> aristas;
    int32_t marca = 1;
    std::vector<int32_t> claves;
};

// The point at a distance ahead along an edge and the one after it (which may be missing; it
// runs forwards from its first node when `siguienteAdelante`): from `parametro` on `arista`, in
// the edge's direction when `adelante` (else against it), the parameter whose point lies `radio`
// away. Tries start at an offset of 0.1 in steps of 0.1, halved as for a single curve; a try past
// the edge's end carries the overshoot onto the next edge in proportion of the two lengths, or is
// clamped to the end without one (a clamped try short of the radius ends the search). Nothing is
// done unless the edge is given, the parameter lies in 0..1 and the radius and the step limit are
// above 0. Writes the last parameter tried (on the next edge when `enSiguiente`) and the final
// offset. At most 4000 tries, so that edges of no length cannot hold the search forever.
void AvanzaPorAristas(const AristaManiobras* arista, const AristaManiobras* siguiente, bool siguienteAdelante,
                      bool adelante, float radio, int32_t limitePasos, float& parametro, bool& enSiguiente,
                      float& desplazamiento);
// The tries of the last `AvanzaPorAristas`.
int32_t GetIntentosAvance();

class Bicho;
class GeometriaEscenario;
class PoligonoMapa;
// `GrafoManiobras::BuscaAristaCercana` for a bicho: its position and heading, in the graph of its
// scenario in the bank, every edge taken. 1 when its scenario has no graph.
int32_t BuscaAristaCercanaBicho(const BancoGrafosManiobra& banco, const Bicho& bicho, AristaManiobras*& arista,
                                float& parametro, bool& mismoSentido);
// The point of an edge's curve at t on the scenario's floor: its height from the floor polygon
// reached from the first node's position (the polygon under that node, then the straight walk
// over the floor to the point), that polygon, and the heading (the curve's direction, turned half
// a turn when `adelante` is clear). 0, or 1 when the edge has no nodes or no polygon is found.
int32_t EvaluaCurvaArista(const GeometriaEscenario& geometria, const AristaManiobras& arista, float t, bool adelante,
                          float punto[3], PoligonoMapa*& poligono, uint32_t& rumbo);

// Reads the "RAILES_NUEVOS" list into the bank (sized to its entry count first): each entry in
// order; an entry without nodes or edges stays an empty graph, named on the diagnostic output, and
// the entries after it are still read.
// 0, or 1 when memory runs out (the bank is then emptied).
int32_t LeeGrafosManiobra(const NodoDatos* lista, BancoGrafosManiobra& banco);
