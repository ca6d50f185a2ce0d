// The named values of a bicho's words: which of its twelve state words holds what, the bits of
// those words that the bicho itself and its close parts set or read, the drivable kinds, the
// collision classes (the sides come from `Comun/Bandos.h`). Bits not named here belong to the
// parts of the game that set them (behaviours, motors, interface), which name them beside their
// code.
#pragma once

#include <cstdint>

#include "Juego/Comun/Bandos.h"

// ---- The twelve state words (`Bicho::estados`), by index --------------------------------------
enum PalabraEstadoBicho : int32_t {
    PALABRA_COMPOR_1 = 0,  // words 1, 2, 5, 8 and 9 are kept for the behaviours
    PALABRA_COMPOR_2 = 1,
    PALABRA_INTERFAZ = 2,  // the label and voice codes of the interface
    PALABRA_CONDUCIBLES = 3,  // the kinds of vehicle and mount the bicho can drive ("PUEDE_CONDUCIR")
    PALABRA_COMPOR_5 = 4,
    PALABRA_CRIATURA = 5,  // creature state
    PALABRA_CRIATURA_2 = 6,  // creature state, second word
    PALABRA_COMPOR_8 = 7,
    PALABRA_COMPOR_9 = 8,
    PALABRA_DIBUJO = 9,  // drawing flags: the highlight state
    PALABRA_ENTIDAD = 10,  // entity state
    PALABRA_ZONA = 11,  // the selection zone's word
    NUM_PALABRAS_ESTADO = 12,
};

// ---- Interface word: a bicho with none of these bits set, and a non-zero word, may show the
// information page of its kind.
constexpr uint32_t INTERFAZ_SIN_ROTULO_1 = 0x1;
constexpr uint32_t INTERFAZ_SIN_ROTULO_2 = 0x10000;
constexpr uint32_t INTERFAZ_SIN_ROTULO_3 = 0x80000;
constexpr uint32_t INTERFAZ_SIN_ROTULO_4 = 0x100000;
constexpr uint32_t INTERFAZ_SIN_ROTULO_5 = 0x200000;

// ---- Creature state ----
constexpr uint32_t CRIATURA_OBJETO_FUERA_DE_MOCHILA = 0x4;  // a taken item stays out of the backpack
constexpr uint32_t CRIATURA_CUENTA_COMO_ALIADO_1 = 0x100;  // either makes a non-allied bicho count as an ally
constexpr uint32_t CRIATURA_CUENTA_COMO_ALIADO_2 = 0x200;
constexpr uint32_t CRIATURA_FUERA_DE_COMBATE = 0x8000000;

// ---- Creature state, second word ----
constexpr uint32_t CRIATURA2_BIT_VISTA = 0x2;  // read with the creature state by sight and item tests

// ---- Drawing flags ----
constexpr uint32_t DIBUJO_MARCA_OSCURA = 0x1;  // steady mark (80, 0, 0)
constexpr uint32_t DIBUJO_MARCA_ROJA = 0x2;  // steady mark (216, 24, 8)
constexpr uint32_t DIBUJO_MARCA_ROJA_2 = 0x4;  // steady mark (216, 24, 8)
constexpr uint32_t DIBUJO_MARCA_CIAN = 0x8;  // steady mark (0, 176, 176)
constexpr uint32_t DIBUJO_PARPADEO = 0x20;  // blinks while the blink counter is above 0
constexpr uint32_t DIBUJO_FLASH = 0x40;  // one burst
constexpr uint32_t DIBUJO_DESTELLO_ROJO = 0x80;  // red pulse while the flash counter is above 0
constexpr uint32_t DIBUJO_NUNCA_FLASHEABLE = 0x100;  // "NUNCA_FLASHEABLE"

// The highlight modes passed to the graphics.
constexpr int32_t RESALTADO_RAFAGA = 1;
constexpr int32_t RESALTADO_FIJO = 3;
constexpr int32_t RESALTADO_PARPADEO = 4;

// ---- Entity state ----
constexpr uint32_t ENTIDAD_VISTO = 0x2;  // seen during this tick (set by other bichos' vision)
constexpr uint32_t ENTIDAD_VISTO_ANTES = 0x4;  // seen during the previous tick
constexpr uint32_t ENTIDAD_POSTURA_BAJA = 0x80;  // the logical posture is lying or crouched
constexpr uint32_t ENTIDAD_ILUMINADO = 0x800;  // lit by a light at night
constexpr uint32_t ENTIDAD_COLOCADO = 0x4000;  // the bicho has been given a position
constexpr uint32_t ENTIDAD_ARMA_LARGA = 0x10000;  // a sniper: may take up the long weapon
constexpr uint32_t ENTIDAD_SIN_ARMA_UTIL = 0x40000;  // holds no usable weapon of its first kind
constexpr uint32_t ENTIDAD_VISTA_COMPARTIDA = 0x200000;  // shares its vision group's sightings
constexpr uint32_t ENTIDAD_GRANADERO = 0x1000000;  // a soldier who carries grenades
constexpr uint32_t ENTIDAD_DESPACHANDO_ORDENES = 0x2000000;  // the player behaviour is dispatching orders
constexpr uint32_t ENTIDAD_PARTES_PARADAS = 0x4000000;  // the tick runs only the behaviour
constexpr uint32_t ENTIDAD_LIBERANDOSE = 0x8000000;  // being freed
constexpr uint32_t ENTIDAD_VELOCIDADES_PREFIJADAS = 0x10000000;  // "VELOCIDADES_PREFIJADAS"
constexpr uint32_t ENTIDAD_NO_RECIBE_BALAS = 0x40000000;  // "NO_RECIBE_IMPACTOS_DE_BALA"

// ---- Zone word ----
constexpr uint32_t ZONA_RESALTE_TENUE = 0x2;  // the dim highlight colour
constexpr uint32_t ZONA_FIJA = 0x8;  // the selection zone stays where it is

// ---- Drivable kinds ("PUEDE_CONDUCIR", names compared without regard to case) ----
struct TipoConducible {
    const char* nombre;
    uint32_t bit;
};
inline constexpr TipoConducible TIPOS_CONDUCIBLES[] = {
    {"WILLIS", 0x1},
    {"TANQUE", 0x2},
    {"ZODIAK", 0x4},
    {"CAMION", 0x8},
    {"CANON", 0x10},
    {"ASCENSOR", 0x20},
    {"PATRULLERA", 0x40},
    {"LANCHA_MOTORA", 0x80},
    {"NIDO_AMETRALLADORAS", 0x100},
    {"SILLA", 0x200},
    {"SILLA_ALIADA", 0x400},
    {"MESA", 0x800},
    {"CAMA", 0x1000},
    {"GLOBO", 0x2000},
    {"BARCAZA", 0x4000},
    {"ELEFANTE", 0x8000},
    {"CABALLO", 0x10000},
    {"AVIONETA", 0x20000},
    {"MONTA_ALEMAN", 0x40000000},
    {"MONTA", 0x80000000},
};

// ---- Collision classes ("TIPOCOLISION", names compared exactly); lower is more solid ----
enum TipoColision : int32_t {
    COLISION_CONSTRUCCION = 0,
    COLISION_EXPLOSION = 1,
    COLISION_VEHICULO_PESADO = 2,
    COLISION_VEHICULO = 3,
    COLISION_PEATON = 4,
    COLISION_OTRO = 5,  // any other name
    COLISION_POR_DEFECTO = 6,  // no key
    COLISION_ATRAVESABLE = 7,
};
