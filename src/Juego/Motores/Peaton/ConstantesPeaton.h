// The words, codes and limits the pedestrian motor shares with its callers and its data: its flag
// bits, the entity-word bits it reads, the floor rules, the capability word, the placement
// postures, the media, the torsion kinds, the default turn rates and the list of the animations it
// plays (which the demo data writes for its figures).
#pragma once

#include <cstdint>

// Bits of the motor's flag word the pedestrian motor uses (beside the base's).
constexpr uint32_t PEATON_CON_PASO = 0x01;  // the current state has a per-tick handler
constexpr uint32_t PEATON_CAIDO = 0x02;  // dying or dead
constexpr uint32_t PEATON_SIN_DERRIBOS = 0x04;  // knock-downs by contacts are refused
constexpr uint32_t PEATON_ATRAVIESA_ALAMBRADAS = 0x20;  // "ATRAVIESAALAMBRADAS"

// Bits of the owner's entity word (`PALABRA_ENTIDAD`) the motor reads.
constexpr uint32_t ENTIDAD_ENTRA_RESTRINGIDO = 0x400;  // may stand on restricted polygons
constexpr uint32_t ENTIDAD_CRUZA_ALAMBRADA_DE_PIE = 0x80000000;  // with the motor's wire-fence flag

// The floor rules: which polygons the character may step onto (all must be walkable).
enum ReglaSuelo : int32_t {
    REGLA_DE_PIE = 0,  // dry, not crouch-only, no wire fence
    REGLA_NADANDO = 1,  // water of any depth
    REGLA_AGACHADO = 2,  // dry, no wire fence
    REGLA_AGACHADO_ALAMBRADA = 3,  // dry
    REGLA_BUCEANDO = 4,  // water of any depth
    REGLA_DE_PIE_ALAMBRADA = 5,  // dry, not crouch-only
    NUM_REGLAS_SUELO = 6,
};

// The capability word: a bit is set when the owner's animation set holds every animation named
// for it (CapacidadesAnimacionPeaton in MotorPeaton.cpp). Bit 0x1000 is never set.
constexpr uint32_t CAP_SUBIR_ESCALERAS = 0x0001;
constexpr uint32_t CAP_BAJAR_ESCALERAS = 0x0002;
constexpr uint32_t CAP_CORRER_SUBIR_ESCALERAS = 0x0004;
constexpr uint32_t CAP_CORRER_BAJAR_ESCALERAS = 0x0008;
constexpr uint32_t CAP_MURO = 0x0010;
constexpr uint32_t CAP_COMIENZA_ANDAR_GIRO = 0x0020;
constexpr uint32_t CAP_QUIETO_GIRO = 0x0040;
constexpr uint32_t CAP_CORRER_GIRO = 0x0080;
constexpr uint32_t CAP_ESCALA = 0x0100;
constexpr uint32_t CAP_CORRER_FRENADA = 0x0200;
constexpr uint32_t CAP_ARRASTRARSE_GIRO = 0x0400;
constexpr uint32_t CAP_FACHADA_ENCARAMARSE_A_VALLA = 0x0800;
constexpr uint32_t CAP_FACHADA_PEGAR_POR_VALLA = 0x2000;
constexpr uint32_t CAP_FACHADA_SALIR_POR_ARRIBA = 0x4000;

constexpr uint32_t NUM_VARIACIONES_ANDAR_PEATON = 7;

// The postures `IrAPosicionEscenario` places a character in; any other value keeps its posture.
constexpr int32_t COLOCA_DE_PIE = 1;
constexpr int32_t COLOCA_BUCEANDO = 6;
constexpr int32_t COLOCA_AGACHADO = 11;  // rows of TablaVariacionesAndar

// The medium (`modoSuelo`): how the character moves while its activity is free.
enum ModoSueloPeaton : int32_t {
    SUELO_AGUA = 1,  // swimming
    SUELO_TIERRA = 2,  // upright
    SUELO_AGACHADO = 3,  // crouched or crawling
    SUELO_CUARTO = 4,  // a fourth body mode with its own walk and run codes
    SUELO_ANIMAL = 5,
};

// Torsion kinds of bendable animals ("ANIMALES_TORSIONABLES", "TIPO").
enum TipoTorsion : int32_t {
    TORSION_NINGUNA = 0,
    TORSION_MORSA = 1,
    TORSION_COCODRILO = 2,
};

// Binary angles (one degree is `GRADO_BINARIO`).
constexpr uint32_t VEL_ANGULAR_MAX_DEFECTO = 178956970;  // 15 degrees a tick
constexpr uint32_t ACEL_ANGULAR_DEFECTO = 59652323;  // 5 degrees
constexpr uint32_t VEL_ANGULAR_MAX_GIRO_ANDAR = 83513252;  // 7 degrees a tick, with CAP_COMIENZA_ANDAR_GIRO

// The animations the pedestrian motor plays, in groups: knock-downs and deaths, railings and
// drops, walking and turning, swimming, walls and ladders, windows, facades, poles and bars, hook
// ropes, doors; then the tripping animation of the wire code. The owner's animation set is asked
// for them by index; an owner without one simply lacks it.
constexpr int32_t NUM_ANIMACIONES_PEATON = 125;
extern const int32_t AnimacionesPeaton[NUM_ANIMACIONES_PEATON];
