// An occupancy zone: a flat cylinder on the floor that records, tick by tick, which creatures
// stand in it (a doorway that must know whether someone is in it). The world owns its zones,
// gives each an id from its counter, finds them by id and empties their occupant lists every
// tick; the movement code adds the creatures that overlap a zone of their scenario.
#pragma once

#include <cstdint>

#include "Juego/Mapa/VolumenColision.h"
#include "base/CLista.h"

class Bicho;
class FlujoGrabaCarga;
class PoligonoMapa;

class ZonaOcupacion {
public:
    // Stores the values, takes the floor under the position in that scenario of the running world,
    // makes the volume a cylinder and marks the zone valid: 0, or 1 when the volume cannot be made.
    int32_t Inicia(int32_t escenarioDado, const float posicionDada[3], float radio, float altura, int32_t idDado);
    void Libera() { valida = 0; }
    void VaciaOcupantes() { ocupantes.Vacia(); }
    // Appends the creature unless it is there already or the list is being walked.
    void AnadeOcupante(Bicho* criatura);
    bool IsOcupante(Bicho* criatura) { return ocupantes.Contiene(criatura); }
    // One routine for both directions (GRABA saves, CARGA loads): the valid byte and three zero
    // bytes, the id, the position, the scenario, the volume, the occupant count and each occupant,
    // then the floor polygon. 0, or 1 on a failure (a count out of range included).
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    uint8_t valida = 0;
    int32_t id = 0;
    float posicion[3] = {};
    int32_t escenario = -1;
    VolumenColision volumen;
    CLista<Bicho*> ocupantes;
    PoligonoMapa* poligono = nullptr;
};
