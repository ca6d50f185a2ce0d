// The kind data the scenery devices publish and the player's device actions read: a switch
// (behaviour kind 68) and a telephone (kind 97). The devices' own behaviours fill them in and react
// to the events the actions send: 46 to a used switch, 236 with the call record to a telephone
// picked up, 237 to one hung up.
#pragma once

#include <cstdint>

#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "Juego/Comun/PosMundo.h"

class Bicho;

// A place a device asks the inset view to show while it is used: a position request of `tipo`
// (0: the device names no view).
struct VistaDispositivo {
    int32_t tipo = 0;
    PosMundo posicion;
};

// The switch kinds a switch is of and a character may throw (the "INTERRUPTORES" names).
constexpr uint32_t INTERRUPTOR_NULO = 0x0;
constexpr uint32_t INTERRUPTOR_RUEDA = 0x1;
constexpr uint32_t INTERRUPTOR_PALANCA = 0x2;
constexpr uint32_t INTERRUPTOR_GENERICO = 0x4;

struct DatosInterruptor {
    uint32_t mascara = INTERRUPTOR_GENERICO;
    uint8_t vistaLarga = 0;  // the view is shown the long time
    VistaDispositivo vista;
};

struct DatosTelefono {
    uint8_t enUso = 0;  // a call is under way
    uint8_t sonando = 0;
    Bicho* bichoHermano = nullptr;  // the paired telephone, whose view is shown while talking
    VistaDispositivo vista;
};

// The record a telephone receives with the pick-up event.
struct LlamadaTelefono {
    Bicho* llamante = nullptr;
    uint8_t puedoMandarAPunto = 0;
};

// What a telephone tells the one who answered it when a good call ends: go to that place.
struct MensajeTelefono {
    int32_t numero = 0;
    PosicionObjetivo posicion;
};

// The view a device of those kinds names; null for another bicho or one that names none.
const VistaDispositivo* GetVistaDispositivo(const Bicho* b);
