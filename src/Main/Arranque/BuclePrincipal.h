// The main loop and the small global requests that steer it from anywhere in the program.
#pragma once

#include <cstdint>

// Asks the program to end: at the end of every loop turn in which the request is set the quit
// message is posted, and the loop ends after the turn that takes it. Never cleared.
void PedirSalida();
bool IsSalidaPedida();

// Asks for a screenshot of the next drawn frame.
void PideCaptura();
bool IsCapturaPedida();

// Switches frame recording on or off. The prefix (a folder and file prefix, up to 259 characters)
// names the frames "<prefix>RDnnffff.BMP"; the recording number nn is the first from 1 upward whose
// frame 0 does not exist yet, and the frame count restarts at 0.
void ActivaGrabacionFotogramas(bool activa, const char* prefijo);

struct EstadoGrabacionFotogramas {
    bool activa = false;
    char prefijo[260] = {};
    int32_t numero = 0;
    int32_t fotograma = 0;
};
const EstadoGrabacionFotogramas& GetGrabacionFotogramas();

// The scenario viewer asks that the next drawn frame is not presented (it switches what it shows);
// cleared after each drawn turn.
void SaltaSiguienteVolcado();

// Drains the waiting window messages, as the loop does, for code that runs for a long time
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
