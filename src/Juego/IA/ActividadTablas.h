// The fixed tables of the soldier's activities: the 146 phase rows every activity applies when it
// changes phase, the owner's activity masks per state, activity, script command and sub-kind, and
// the 42 activities with how each one starts.
#pragma once

#include <cstdint>

constexpr int32_t NUM_FASES_ACTIVIDAD = 146;
constexpr int32_t NUM_ACTIVIDADES = 42;
constexpr int32_t NUM_ESTADOS_SOLDADO = 19;
constexpr int32_t NUM_TIPOS_COMANDO = 22;

// What a phase does to the vision cone on entry.
enum ConoFase : int32_t {
    CONO_BARRE = 1,
    CONO_DETIENE = 2,
    CONO_IGUAL = 3,
};

struct FilaFase {
    int32_t cono;
    // The stimulus kind whose priority becomes the senses' threshold.
    int32_t tipoUmbral;
    // The kinds the senses ignore during the phase, ending in 0.
    const int32_t* ignorados;
};

// The row of a phase; null outside 0..145.
const FilaFase* GetFilaFase(int32_t fase);

// The owner's activity masks; 0 for a number outside its table.
uint32_t MascaraEstado(int32_t estado);
uint32_t MascaraActividad(int32_t actividad);
uint32_t MascaraComando(int32_t tipo);
uint32_t MascaraEstado5(int32_t tipo);
uint32_t MascaraEstado8(int32_t tipo);

// How an activity starts: whether its start keeps a drawn weapon (never waits for the holster),
// and whether it is carried out here. The others start through the same protocol and, unable to
// act, give up with a shrug.
struct FilaActividad {
    uint8_t conservaArma;
    uint8_t disponible;
};
// The row of an activity 1..42; null outside.
const FilaActividad* GetFilaActividad(int32_t actividad);
