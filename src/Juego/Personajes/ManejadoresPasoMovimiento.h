// The handlers a step of a movement command has besides its own step, as a user action names one
// when it asks the behaviour to run it on the command in progress
// (`ComporUsuario::ReejecutaPasoMovimiento`).
#pragma once

#include <cstdint>

enum TipoManejadorPaso : int32_t {
    MANEJADOR_PASO_CANCELA = 0,  // the command ends at once, the posture restored
    MANEJADOR_PASO_FRENA = 1,  // a walk or an approach comes to a smooth stop, then ends accomplished
    MANEJADOR_PASO_PAUSA = 2,
    MANEJADOR_PASO_REANUDA = 3,
};
