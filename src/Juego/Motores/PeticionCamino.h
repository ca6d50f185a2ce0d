// A climbing character's facade path request: the route across facades it owns, the end action
// waiting at the route's end (climbing onto a fence, moving onto a pole, leaving over the top) and
// its object. Requests come from a global pool (10 while a mission runs); freeing one moves the
// last into its slot.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Motores/SeguidorFachada.h"
#include "Juego/Navegacion/RutaFachada.h"

class Bicho;
class FlujoGrabaCarga;
class DescripcionFachada;

class PeticionCamino {
public:
    enum : int32_t { SIN_ACCION = 0, ACCION_VALLA = 1, ACCION_PALO = 2, ACCION_SALIDA = 3 };

    // Frees any previous route and makes an empty one. 0, or 1 when memory runs out.
    int32_t Inicializa();
    // Bound to the climber; 0, or 1 without one or before `Inicializa`.
    int32_t SetBicho(Bicho* nuevo);
    // Unbinds the climber; whether one was bound.
    bool QuitaBicho();
    // Stops, empties the route and frees it.
    void Libera();
    // Stopped: the follower stops, its state copied, the route emptied, no end action.
    void Detiene();
    // A route from the climber's place on its facade to the end point of `fachada` (where the
    // target facade's end action waits: a fence, a pole or the top), straightened and started. 0;
    // 1 without a position, a current facade, a target, a speed above 0, a bound climber on a
    // facade (physical state 37), an end action with its object (or leaving over the top), or when no route is found.
    int32_t CalculaEnFachada(const float posicion[3], DescripcionFachada* fachada, float velocidad);
    // The same with the climber's current facade as the target.
    int32_t CalculaEnFachadaActual(const float posicion[3], float velocidad);
    // A route to `posicion` on `fachada` for a climber on a facade or changing facade (physical
    // state 37 or 36), the position standing over floor in the
    // facade's scenario: the facade's animation is sped up when it is the current one (restored
    // otherwise); the route is searched when the target gives no end object, otherwise the climber
    // goes straight to the end point. Option bit 0 goes to the facade's end action. On failure
    // the follower stops, blocked (state 3). 0, or 1.
    int32_t Calcula(const float posicion[3], DescripcionFachada* fachada, float velocidad, uint32_t opciones);
    // One tick: the follower, and on arrival the end action, which runs until the motor reports
    // arrived or blocked.
    void Actualiza();

    // The save block, one routine both ways: configured flag (nothing follows when clear); the
    // bound flag, the state, the in-pool flag, the pool slot, the started flag, the end action's
    // running flag and kind; the route's presence word and, when present, its configured flag and
    // then its scenario, start facade, start and end points, step count, the steps' presence word
    // and each step (facade, side, crossing point, point on the new facade); the follower's
    // presence word and block; for the end actions 1 and 2 their object. On load the follower
    // gets the route again; the caller puts the request back into its pool slot. A load that
    // fails leaves the request unconfigured (1).
    int32_t Graba(int32_t direccion, FlujoGrabaCarga* flujo);

    SeguidorFachada& GetSeguidor() { return seguidor; }

    RutaFachada* GetRuta() const { return ruta.get(); }
    Bicho* GetBicho() const { return bicho; }

    uint8_t configurada = 0;
    uint8_t vinculada = 0;
    int32_t estado = 0;
    uint8_t enPool = 0;
    int32_t indicePool = -1;
    uint8_t iniciada = 0;
    uint8_t accionEnCurso = 0;
    int32_t accionFinal = SIN_ACCION;
    void* objetoFinal = nullptr;  // the end element's object: a fence (Bicho) or a gutter (Cable)

private:
    // Search, straightening and start of the follower, with the end action kept.
    int32_t Inicia(DescripcionFachada* actual, DescripcionFachada* destino, const float fin[3], float velocidad,
                   bool busca, int32_t accion, void* objeto);

    std::unique_ptr<RutaFachada> ruta;
    SeguidorFachada seguidor;
    Bicho* bicho = nullptr;
};

// The pool: 0, or 1 for a capacity of 0 or less or when memory runs out.
int32_t CreaPoolPeticionesCamino(int32_t capacidad);
void LiberaPoolPeticionesCamino();
// A new request in the pool; 1 when the pool does not exist, is full or memory runs out.
int32_t CreaPeticionCamino(PeticionCamino*& peticion);
// Frees the request (the last one moves into its slot; one the pool let go of is deleted alone)
// and clears the reference.
void LiberaPeticionCamino(PeticionCamino*& peticion);
// Puts a loaded request back into its slot (ignored beyond the capacity or on a taken slot).
int32_t PonPeticionEnPool(int32_t indice, PeticionCamino* peticion);
// A loaded request into its saved slot, or the first free one when that slot cannot take it: 0;
// 1 (not taken) when the pool does not exist or is full.
int32_t DevuelvePeticionAlPool(PeticionCamino* peticion);
int32_t GetNumPeticionesCamino();
// The requests the pool let go of when it was freed or made anew and that their holders have not
// freed yet.
int32_t GetNumPeticionesCaminoSueltas();
PeticionCamino* GetPeticionCamino(int32_t indice);
