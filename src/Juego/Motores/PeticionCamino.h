// A climbing character's facade path request: the route across facades it owns, the end action
// waiting at the route's end (climbing onto a fence, moving onto a pole, leaving over the top) and
// its object. Requests come from a global pool (10 while a mission runs); freeing one moves the
// last into its slot.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Navegacion/RutaFachada.h"

class Bicho;
class DescripcionFachada;
struct Vector3D;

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
    // Stopped: the route emptied, no end action.
    void Detiene();

    // The facade route towards a point on a facade, and towards leaving the character's facade at
    // the target facade's end point, started: 0, or 1 when refused (the state then reads 3).
    int32_t Calcula(const Vector3D* posicion, DescripcionFachada* fachada, float velocidad, int32_t opciones);
    int32_t CalculaEnFachada(const Vector3D* posicion, DescripcionFachada* fachada, float velocidad);
    // One tick of the route; the state reads 1 while it runs, 2 arrived, 3 failed.
    void Actualiza();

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
    Bicho* objetoFinal = nullptr;

private:
    std::unique_ptr<RutaFachada> ruta;
    Bicho* bicho = nullptr;
};

// The pool: 0, or 1 for a capacity of 0 or less or when memory runs out.
int32_t CreaPoolPeticionesCamino(int32_t capacidad);
void LiberaPoolPeticionesCamino();
// A new request in the pool; 1 when the pool does not exist, is full or memory runs out.
int32_t CreaPeticionCamino(PeticionCamino*& peticion);
// Frees the request (the last one moves into its slot) and clears the reference.
void LiberaPeticionCamino(PeticionCamino*& peticion);
// Puts a loaded request back into its slot (ignored beyond the capacity or on a taken slot).
void PonPeticionEnPool(int32_t indice, PeticionCamino* peticion);
int32_t GetNumPeticionesCamino();
PeticionCamino* GetPeticionCamino(int32_t indice);
