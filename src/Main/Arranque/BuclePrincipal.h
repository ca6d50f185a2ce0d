// The main loop: each turn drains the platform's events, runs the frame and presents it. The small
// requests that steer it from anywhere in the program are in PeticionesBucle.h.
#pragma once

#include <cstdint>

#include "Main/Arranque/PeticionesBucle.h"

// Drains the waiting platform events, as the loop does, for code that runs for a long time
// outside the loop (the load screen). A quit message taken here still ends the loop. Then, while
// input is live, the mouse manager's per-frame step runs and 0 is answered; while it is recorded
// or played back nothing more runs and the input mode is answered.
int32_t BombeaMensajes();

// What the loop has done since the program started; read by tests and the developer overlay.
struct EstadisticasBucle {
    int64_t turnos = 0;
    int64_t turnosConPantalla = 0;  // turns in which the application drew a current screen
    int32_t ultimaPantalla = 0;  // the kind of the screen drawn last
};
const EstadisticasBucle& GetEstadisticasBucle();

// Clears the loop's requests and state, as at program load (the program may run more than once
// in one process, as tests do).
void ReiniciaEstadoBucle();

// Start-up's switches for the loop.
struct OpcionesBucle {
    bool pruebasPellam = false;  // the loop runs no updates and no application drawing
    bool headless = false;  // nothing draws: the loop yields a little every turn
};

// One loop turn; false once the quit message has been taken (that turn still ran whole).
bool EjecutaTurno(const OpcionesBucle& opciones);
// Runs the loop until a quit message has been taken.
void EjecutaBuclePrincipal(const OpcionesBucle& opciones);
