// The route search: how a creature of a mobility class, with a word of movement capabilities, gets
// from a point on a floor polygon to a point on another. It tries the straight line first; else it
// runs a best-first search (cost so far plus an estimate) over the floor polygons and their convex
// pieces, where a step crosses an edge or uses a passage: a ladder, a door into another scenario, a
// transfer, a fence, a ledge to climb or a cliff to jump down. The answer fills a `ResultadoRuta`.
//
// Nodes come from a pool sized once (`Inicializa`, twice the largest polygon count of the scenes),
// so a search allocates nothing but the result's steps; visited polygons and pieces carry the
// scenes' visit stamp, advanced once per search. Requests that found nothing are remembered
// (`MemoriaFallosRuta`) until the map changes (`ReiniciaContadores`).
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Navegacion/EntornoBuscador.h"
#include "Juego/Navegacion/LocalizacionMapa.h"
#include "Juego/Navegacion/MemoriaFallosRuta.h"
#include "base/Vectores.h"

class Bicho;
class FlagsMovimiento;
class PoligonoMapa;
class ResultadoRuta;
class TramoPoligono;

// One search's request.
struct PeticionBusqueda {
    Vector3D inicio;
    PoligonoMapa* poligonoInicio = nullptr;
    int32_t piezaInicio = -1;
    int32_t modoInicio = 0;  // 0 normal, 2 on a ladder
    Vector3D destino;
    PoligonoMapa* poligonoDestino = nullptr;
    int32_t piezaDestino = -1;
    ResultadoRuta* resultado = nullptr;
    int32_t clase = 0;
    uint32_t capacidades = 0;
    const FlagsMovimiento* flags = nullptr;
    uint8_t selectorPuerta = 1;  // 1: an open door blocks the door passage; 0: a held one does
    uint8_t marcaUsuarioEscala = 0;
    uint8_t fueraMapa = 0;  // polygons outside the map may be crossed
    float limiteCoste = -1.0f;  // negative: none
    Bicho* bicho = nullptr;
};

// One search node.
struct NodoBusqueda {
    float g = 0.0f;
    float h = 0.0f;
    NodoBusqueda* padre = nullptr;
    int32_t profundidad = 1;
    // The edge (of the parent's polygon) or list entry by which the node was reached; -1 none.
    int32_t indicePaso = -1;
    int32_t subtramo = -1;
    int32_t pieza = -1;
    uint8_t porTramo = 0;  // reached by crossing an edge of the parent's polygon
    Bicho* objeto = nullptr;  // the ladder of a ladder node, the marker of a marker node
    LocalizacionMapa localizacion;

    // The open structure: the place in the heap (-1 when not open), the insertion order that
    // breaks ties, the next node of the same polygon and piece, and the bucket of that chain (-1
    // none).
    int32_t posicion = -1;
    uint32_t orden = 0;
    NodoBusqueda* mismaClave = nullptr;
    int32_t cubeta = -1;
};

class Buscador {
public:
    explicit Buscador(EntornoBuscador* entorno = nullptr) : entorno(entorno) {}
    ~Buscador() { Libera(); }
    Buscador(const Buscador&) = delete;
    Buscador& operator=(const Buscador&) = delete;

    void SetEntorno(EntornoBuscador* nuevo) { entorno = nuevo; }
    EntornoBuscador* GetEntorno() const { return entorno; }
    // Frees any previous buffers and takes a node pool of that capacity; 1 when it cannot be had
    // (the search then finds nothing), else 0.
    int32_t Inicializa(int32_t capacidad);
    void Libera();
    int32_t GetCapacidad() const { return capacidad; }
    // Forgets the remembered failures: doors and polygon flags changed.
    void ReiniciaContadores() { memoria.Vacia(); }
    const MemoriaFallosRuta& GetMemoria() const { return memoria; }

    // The route search: 0 when a route was found (the result is filled), 1 when not. With
    // `filtroTipo`, only bichos of the kinds a path tool moves are searched for, a bicho of kind 2
    // starts from the ladder it is on, and bichos of kinds 14 and 15 get the ladder-user mark.
    int32_t CompruebaMovimiento(Bicho* bicho, PoligonoMapa* poligonoInicio, const Vector3D& inicio,
                                PoligonoMapa* poligonoDestino, const Vector3D& destino, ResultadoRuta* resultado,
                                int32_t clase, uint32_t capacidades, const FlagsMovimiento* flags,
                                uint8_t selectorPuerta, bool filtroTipo, float limiteCoste);
    // The straight line alone, between two polygons of one scene; 0 when it works (a direct result),
    // else 1 after remembering the failure.
    int32_t CompruebaMovimientoDirecto(Bicho* bicho, PoligonoMapa* poligonoInicio, const Vector3D& inicio,
                                       PoligonoMapa* poligonoDestino, const Vector3D& destino, ResultadoRuta* resultado,
                                       int32_t clase, uint32_t capacidades, const FlagsMovimiento* flags,
                                       uint8_t selectorPuerta);

    // How many nodes the last search made (for the benchmarks and the developer overlay).
    int32_t GetNodosUsados() const { return usados; }

private:
    enum class Recta { Alcanza, Busca };

    // ---- Buscador.cpp ----
    bool Admite(Bicho* bicho, bool filtroTipo, BichoRuta& datos) const;
    FalloRuta FalloDe(const PeticionBusqueda& p) const;
    bool PuedeRecordar(const PeticionBusqueda& p) const;
    Recta LineaRecta(bool ajustaTransfer, bool pruebaAnfibio);
    bool TrazaLinea(TramoPoligono** parada, Vector3D* puntoParada) const;
    bool RecorreCruces(bool anfibio) const;
    void LlenaDirecto();
    int32_t LlenaRecta();
    int32_t Busca();
    bool PrimerNodo();
    bool IsObjetivo(const NodoBusqueda& n);
    int32_t ConstruyeResultado(const NodoBusqueda& objetivo);

    // The open structure: a binary heap ordered by g + h, the newest first among equal totals.
    bool Antes(const NodoBusqueda* a, const NodoBusqueda* b) const;
    void Sube(int32_t i);
    void Baja(int32_t i);
    NodoBusqueda* Primero() const { return numAbiertos > 0 ? abiertos[0] : nullptr; }
    void QuitaPrimero();
    void IniciaPeticion(Bicho* bicho, PoligonoMapa* poligonoInicio, const Vector3D& inicio,
                        PoligonoMapa* poligonoDestino, const Vector3D& destino, ResultadoRuta* resultado, int32_t clase,
                        uint32_t capacidades, const FlagsMovimiento* flags, uint8_t selectorPuerta);
    NodoBusqueda* InsertaAbierto(const NodoBusqueda& nodo);
    void AbrePasoDesde(NodoBusqueda* n, int32_t tipo, int32_t indice, Bicho* objeto);
    NodoBusqueda* BuscaAbierto(const PoligonoMapa* poligono, int32_t pieza) const;
    void MejoraNodo(NodoBusqueda* abierto, const NodoBusqueda& mejor);
    uint32_t Clave(const PoligonoMapa* poligono, int32_t pieza) const;

    // ---- BuscadorExpansion.cpp ----
    void Expande(NodoBusqueda* n);
    void ExpandePoligono(NodoBusqueda* n);
    void PruebaEscalaTramo(NodoBusqueda* n, int32_t i);
    void PruebaEncarama(NodoBusqueda* n, int32_t i);
    void PruebaAcantilado(NodoBusqueda* n, int32_t i);
    void PruebaCruce(NodoBusqueda* n, int32_t i);
    void CruzaTramo(NodoBusqueda* n, int32_t i, int32_t s);
    void PruebaMarcasEscala(NodoBusqueda* n);
    void PruebaTransfer(NodoBusqueda* n);
    void PruebaPuerta(NodoBusqueda* n);
    void PruebaVallas(NodoBusqueda* n);
    void ExpandePaso(NodoBusqueda* n);
    // Adds a node standing on a polygon after a passage, entered at `punto`.
    void AnadeSalidaPaso(NodoBusqueda* n, PoligonoMapa* poligono, const Vector3D& punto);
    float CosteTramo(const NodoBusqueda& padre, const NodoBusqueda& nuevo) const;
    float Estimacion(const NodoBusqueda& nuevo) const;
    bool IsPuertaAbierta(const PuertaRuta& puerta) const;

    EntornoBuscador* entorno = nullptr;
    std::unique_ptr<NodoBusqueda[]> nodos;
    std::unique_ptr<NodoBusqueda*[]> abiertos;
    // Buckets of open nodes by polygon and piece, valid when their stamp is the search's.
    // A chain of the nodes made for one key, valid while its stamp is the search's, and how many
    // of them are open floor or transfer nodes (the ones an open lookup answers), so that a
    // lookup of a closed polygon reads no chain.
    struct Cubeta {
        NodoBusqueda* primero = nullptr;
        uint32_t sello = 0;
        int32_t abiertos = 0;
    };
    std::unique_ptr<Cubeta[]> cubetas;
    uint32_t mascaraCubetas = 0;
    uint32_t sello = 0;
    int32_t capacidad = 0;
    int32_t usados = 0;
    int32_t numAbiertos = 0;
    uint32_t orden = 0;
    // The highest cost of any node made in a search with a cost limit.
    float costeMaximo = 0.0f;

    PeticionBusqueda peticion;
    BichoRuta datosBicho;
    MemoriaFallosRuta memoria;
};
