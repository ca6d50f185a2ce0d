// What the world hands ladders and hooks when a character comes to them, and what it asks of
// doors on the way. The door queries belong to the door behaviour, which hands them over
// (`g_ServiciosPuertaAcceso`); while one is absent, the routine that needs it refuses.
#pragma once

#include <cstdint>

#include "Juego/Geometria/DatosTramosAcceso.h"

class Bicho;
class TramoPoligono;

// Events sent to ladders and hooks.
enum EventoAcceso : int32_t {
    EVENTO_ESCALA_TRAMO = 62,  // the edge point record
    EVENTO_ESCALA_PUERTA = 63,  // the door
    EVENTO_ESCALA_ENTRADA = 64,  // the character
    EVENTO_ESCALA_PERSONAJE = 65,  // the character
    EVENTO_GANCHO_TRAMO = 68,  // the edge point record
    EVENTO_GANCHO_PUERTA = 69,  // the door
    EVENTO_GANCHO_ENTRADA = 70,  // the character
    EVENTO_GANCHO_PERSONAJE = 71,  // the character
    EVENTO_GANCHO_PERSONAJE_B = 72,  // the character, coming from the far side
};

struct ServiciosPuertaAcceso {
    // The door's first special volume is present and active.
    bool (*volumenActivo)(const Bicho* puerta) = nullptr;
    // Its other-side volume is active and within reach of height.
    bool (*otroLadoAlcanzable)(const Bicho* puerta) = nullptr;
    // Its other-side volume is present and active.
    bool (*otroLadoActivo)(const Bicho* puerta) = nullptr;
};
extern ServiciosPuertaAcceso g_ServiciosPuertaAcceso;
