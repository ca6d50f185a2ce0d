// The process signals the game answers: SIGINT and SIGTERM end it through its normal close
// path, SIGUSR1 (sent by a second instance) brings its window forward. The handlers only set
// lock-free atomics; the main thread reads them when it takes events.
#pragma once

#include <cstdint>

namespace plataforma {

void InstalaSenalesSalida();
void RestauraSenalesSalida();
// SIGUSR1 is installed as soon as the instance lock is ours, since from then on a second
// instance may send it (its default action would end the program).
void InstalaSenalActivacion();

// Whether SIGINT or SIGTERM arrived since the handlers were installed.
bool SalidaPorSenal();
// True once, the first time it is asked after a quit signal: the close event to deliver.
bool TomaCierrePorSenal();
// Forgets the signals received so far (start of a new run).
void OlvidaSenales();

// How many activation requests arrived in total, and whether new ones arrived since the last call.
int32_t PeticionesActivacionRecibidas();
bool TomaPeticionActivacion();

}  // namespace plataforma
