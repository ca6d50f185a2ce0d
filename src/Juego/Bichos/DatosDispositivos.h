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
    int32_t escenario = 0;
    uint32_t giro = 0;  // binary angles of the camera
    uint32_t inclinacion = 0;
    float zoom = 1.0f;
};

// The switch kinds a switch is of and a character may throw (the "INTERRUPTORES" names).
constexpr uint32_t INTERRUPTOR_NULO = 0x0;
constexpr uint32_t INTERRUPTOR_RUEDA = 0x1;
constexpr uint32_t INTERRUPTOR_PALANCA = 0x2;
constexpr uint32_t INTERRUPTOR_GENERICO = 0x4;

// The bits of a switch's request and view word.
constexpr uint32_t INTERRUPTOR_PIDE_CAMBIO = 0x1;  // thrown, or a mission event asked for a change
constexpr uint32_t INTERRUPTOR_CON_VISTA = 0x2;  // a view of its own or taken from a sibling
constexpr uint32_t INTERRUPTOR_HERMANO_ENCIENDE = 0x4;
constexpr uint32_t INTERRUPTOR_HERMANO_APAGA = 0x8;

struct DatosInterruptor {
    uint32_t mascara = INTERRUPTOR_GENERICO;  // "TIPO_INTERRUPTOR"
    uint8_t vistaLarga = 0;  // the view is shown the long time
    uint8_t encendido = 0;  // siblings read it
    VistaDispositivo vista;
    uint32_t flags = 0;
};

// The kind bit of a switch-kind name (case ignored); 0 for a name outside the table or none.
uint32_t GetTipoInterruptor(const char* nombre);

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
