// The program's clock: a monotonic counter in nanoseconds that the headless driver may stop and
// move by hand, so that tests and recordings see exactly the time they ask for.
#pragma once

namespace plataforma {

// `Milisegundos` counts from here (called by `Inicia`).
void PonOrigenMilisegundos();

}  // namespace plataforma
