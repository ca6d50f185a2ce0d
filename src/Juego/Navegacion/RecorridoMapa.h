// A walker over the mission's invasion map, held by the patrol or soldier that wanders along it.
// At every node it takes the edge of that node used least recently (the lowest rest counter) that
// it may walk now, and tells its owner what to do to get to the edge's far node (`PasoRecorrido`).
// It does not turn straight back unless nothing else is open; at a dead end it walks back along
// the edge it came by.
#pragma once

#include <cstdint>

#include "Juego/Navegacion/MI_Mapa.h"
#include "base/Vectores.h"

class Bicho;
class FlujoGrabaCarga;
class PoligonoMapa;
class Posicion;

// What the owner is asked to do.
enum TipoPasoRecorrido : int32_t {
    PASO_RECORRIDO_NADA = 0,
    PASO_RECORRIDO_ANDAR = 1,  // walk to the node
    PASO_RECORRIDO_TRANSFER = 2,  // go through the object
    PASO_RECORRIDO_ALAMBRADA = 3,  // cross the fence
    PASO_RECORRIDO_POSICION = 4,  // take the waiting position
    PASO_RECORRIDO_RUTA = 5,  // follow the named route
};

struct PasoRecorrido {
    int32_t tipo = PASO_RECORRIDO_NADA;
    Vector3D posicion;  // the far node's position and floor
    PoligonoMapa* poligono = nullptr;
    Bicho* objeto = nullptr;  // kinds 2 and 3
    Posicion* posicionEspera = nullptr;  // kind 4
    char nombreRuta[TAM_NOMBRE_RUTA_ARISTA] = {};  // kind 5; empty for the others
};

// What `RecorridoMapa::GrabaCarga` answers besides 0 (a current edge after the load).
constexpr int32_t RECORRIDO_SIN_ARISTA = 1;
constexpr int32_t RECORRIDO_ERROR_FLUJO = 2;

class RecorridoMapa {
public:
    // Starts at the node of that name, or at the first node when none has it: the current edge
    // is the node's first edge, taken as if the walker had just come along it to the node. 0
    // when started, 1 when there is no such edge.
    int32_t Inicia(MI_Mapa* grafo, const char* nombreNodo);
    // Fills the order for the next edge and moves on to it.
    void Avanza(PasoRecorrido& paso);
    // Fills the order for the next edge without moving on (`GuardaAnterior` moves on).
    void Siguiente(PasoRecorrido& paso);
    void GuardaAnterior();

    // Saves (non-zero) or loads (0) the identifiers of the current and next edges (-1 for none);
    // a load looks them up in `grafo` (by default the running world's map). 0 when there is a
    // current edge afterwards, `RECORRIDO_SIN_ARISTA` when not, `RECORRIDO_ERROR_FLUJO` when the
    // stream fails.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo, MI_Mapa* grafo);
    // The walker's record in its owner's block: its started byte, then, when started, the two
    // direction indices and the edges (`GrabaCarga`). A load starts from an empty walker; one
    // whose current edge is gone is not started. 0, or 1 when the stream fails or a value is
    // impossible.
    int32_t GrabaCargaRegistro(int32_t direccion, FlujoGrabaCarga* flujo, MI_Mapa* grafo);
    int32_t GrabaCargaRegistro(int32_t direccion, FlujoGrabaCarga* flujo);

    // Forgets the graph, the edges and their directions; the started flag stays.
    void Vacia();
    bool IsIniciado() const { return iniciado != 0; }
    MI_Mapa* GetGrafo() const { return grafo; }
    AristaMapa* GetAristaActual() const { return actual; }
    AristaMapa* GetAristaSiguiente() const { return siguiente; }
    int32_t GetDireccionActual() const { return direccionActual; }
    int32_t GetDireccionSiguiente() const { return direccionSiguiente; }

private:
    // Whether the walker may take the edge in that direction now; for waiting positions,
    // `posicionLibre` gets the index of the first free one.
    bool Admite(const AristaMapa& arista, int32_t direccion, int32_t& posicionLibre) const;

    MI_Mapa* grafo = nullptr;
    AristaMapa* actual = nullptr;
    AristaMapa* siguiente = nullptr;
    int32_t direccionActual = 0;
    int32_t direccionSiguiente = 0;
    uint8_t iniciado = 0;
};

// The running world's invasion map, null without a world or a map. Defined by the world.
MI_Mapa* GetMapaInvasionMundoEnCurso();
