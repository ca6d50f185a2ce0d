// The route a follower walks: the start leg, then N further legs, each a route step with the
// polygon edge its waypoint lies on and the waypoint itself. N = 0 walks from the origin straight
// to the destination. The Camino builder fills it from a route search's result.
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Navegacion/LocalizacionMapa.h"
#include "base/Vectores.h"

class PoligonoMapa;
class TramoPoligono;

// One leg: the step, the edge its waypoint lies on (none for the exit of a transition), the
// sub-segment of that edge on a polygon divided into convex pieces (-1 none) and the waypoint.
struct EtapaCamino : LocalizacionMapa {
    TramoPoligono* tramo = nullptr;
    int32_t subtramo = -1;
    Vector3D punto;

    // A blank leg: a floor step on no polygon, no passage, normal posture, no edge.
    void Vacia() { *this = EtapaCamino(); }
};

class Camino {
public:
    Camino() = default;
    Camino(const Camino&) = delete;
    Camino& operator=(const Camino&) = delete;

    // Frees the legs and clears the points, flags and length; `count` 0 keeps N as it was, 1
    // leaves N = 0, a larger count makes count-1 blank legs (N = count-1). 1 when the legs cannot
    // be had (the route is then left empty), else 0.
    int32_t CreaEtapas(int32_t cuenta);
    // Back to an empty route: blank start leg, no legs, no points, configured.
    void Reinicia();
    // Frees the legs.
    void Libera();

    int32_t GetNumEtapas() const { return static_cast<int32_t>(numEtapas); }
    // Leg i for i = 0..N (0 is the start leg); null outside.
    EtapaCamino* GetEtapa(int32_t i);
    const EtapaCamino* GetEtapa(int32_t i) const { return const_cast<Camino*>(this)->GetEtapa(i); }
    // The length walked: origin, each leg's waypoint, destination; the segment after a leg
    // through a door into another scenario counts 0. Computed once, then cached.
    float GetLongitud();

    uint8_t configurado = 0;
    EtapaCamino etapa0;  // the start leg (its edge and waypoint stay blank)
    Vector3D origen;
    Vector3D destino;
    PoligonoMapa* poligonoDestino = nullptr;
    uint8_t usuarioEscala = 0;  // the search's ladder-user mark: the follower stops the motor first
    uint8_t conSubtramos = 0;  // some leg has an edge sub-segment
    uint8_t recto = 0;  // built from a straight search result
    uint8_t longitudCalculada = 0;
    uint8_t reservado = 0;
    float longitud = 0.0f;
    int32_t palabra = 0;

private:
    uint32_t numEtapas = 0;
    std::unique_ptr<EtapaCamino[]> etapas;
};
