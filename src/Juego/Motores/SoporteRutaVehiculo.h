// A vehicle driver's route support: the route request over the scenario's manoeuvre graph and the
// follower that drives it, for one vehicle. Supports come from a global pool (20 while a mission
// runs); freeing one moves the last into its slot.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Motores/SeguidorManiobras.h"
#include "Juego/Navegacion/PeticionRuta.h"

class Bicho;
class FlujoGrabaCarga;
class BancoGrafosManiobra;
class PoligonoMapa;
struct AristaManiobras;
class GrafoManiobras;

class SoporteRutaVehiculo {
public:
    virtual ~SoporteRutaVehiculo() = default;
    // Frees any previous parts, makes the request and the follower and resets the request. 0, or
    // 1 when anything fails (all freed).
    int32_t Inicializa();
    // Binds the follower to the vehicle; 0 and bound, or 1.
    int32_t SetVehiculo(Bicho* vehiculo);
    // Forgets a vehicle that went away (unbound; stopping then touches no motor).
    void QuitaVehiculo();
    // A route from the vehicle's edge to the graph edge nearest `posicion` (in the scenario of
    // `poligono`), searched within the vehicle's group of manoeuvre edges when it is on one and
    // again without it when that route leaves the group; the follower starts on it. 0, or 1.
    int32_t PideRuta(PoligonoMapa* poligono, const float posicion[3], float velocidad, uint32_t opcion);
    // The same towards parameter `t` of a given edge (which must have both nodes). Virtual, as is
    // `Detiene`, so that the rail follower's tests can stand a recording support in.
    virtual int32_t PideRutaAArista(AristaManiobras* arista, float t, float velocidad, uint32_t opcion);
    // Steps the follower; following ends when it no longer drives.
    void Actualiza();
    // Stops the follower, copies its state, following off, the request reset.
    virtual void Detiene();
    void Pausa();
    void Reanuda();
    // After a load: the request back to the follower (and to its scenario's graph), the support
    // back into its saved pool slot, or into the first free one when another support holds that
    // slot or it lies beyond the pool. 1 when the pool does not exist or is full: the support is
    // then not the pool's.
    int32_t TrasCargar(bool cargando);
    // The save block, one routine both ways: configured flag; when set, the bound flag, the
    // state, the request's presence word and block, the follower's presence word and block, the
    // in-pool flag, the pool slot, the following and paused flags. The vehicle is the follower's.
    // A load that fails leaves the support unconfigured and unbound (1); the caller then runs
    // `TrasCargar` only on success.
    int32_t Graba(int32_t direccion, FlujoGrabaCarga* flujo);

    int32_t GetEstado() const { return estado; }
    bool IsSiguiendo() const { return siguiendo != 0; }
    PeticionRuta* GetPeticion() const { return peticion.get(); }
    SeguidorManiobras* GetSeguidor() const { return seguidor.get(); }

    uint8_t configurado = 0;
    uint8_t vinculado = 0;
    int32_t estado = 0;
    uint8_t enPool = 0;
    int32_t indicePool = -1;
    uint8_t siguiendo = 0;
    uint8_t pausado = 0;

private:
    // The search from the vehicle's present edge and the start of the follower, shared by both
    // requests.
    int32_t Conduce(AristaManiobras* destino, float t, const float punto[3], PoligonoMapa* poligono, float velocidad,
                    uint32_t opcion, int32_t filtro, int32_t clave, GrafoManiobras* grafoDestino);

    std::unique_ptr<PeticionRuta> peticion;
    std::unique_ptr<SeguidorManiobras> seguidor;
    Bicho* vehiculo = nullptr;
};

// The world's manoeuvre graphs the supports search, handed over by the running mission (null
// when none).
void SetBancoGrafosSoportes(const BancoGrafosManiobra* banco);

// The pool: 0, or 1 when memory runs out.
int32_t CreaPoolSoportesRuta(int32_t capacidad);
void LiberaPoolSoportesRuta();
// A new support in the pool; 1 when the pool is full or memory runs out.
int32_t CreaSoporteRutaVehiculo(SoporteRutaVehiculo*& soporte);
// Frees the support (the last one moves into its slot) and clears the reference.
void LiberaSoporteRutaVehiculo(SoporteRutaVehiculo*& soporte);
// Puts a loaded support into its slot, the pool then owning it: 0; 1 (not taken) when the slot is
// out of range or holds another support.
int32_t PonSoporteEnPool(int32_t indice, SoporteRutaVehiculo* soporte);
int32_t GetNumSoportesRuta();
SoporteRutaVehiculo* GetSoporteRuta(int32_t indice);
// Whether the pool holds this support (an owner whose pool was freed first must not free it).
bool IsSoporteEnPool(const SoporteRutaVehiculo* soporte);
