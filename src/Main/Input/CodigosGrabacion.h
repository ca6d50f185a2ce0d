// The input event and the four-letter codes by which recordings name its types. The record itself
// is the toolkit's (screens and windows take the same one); everything that builds, queues,
// records or plays events includes this header.
#pragma once

#include <cstdint>

#include "utils/EventoInput.h"

// Kinds of queue record.
constexpr int32_t CLASE_EVENTO = 0, CLASE_PERDIDA_CAPTURA = 1, CLASE_SALIDA_RATON = 2;

// The four-letter code of an event type in a recording ("KYDN" for 257 ...), or null when the type
// is not recorded (device keys, unknown types).
const char* CodigoGrabacionEvento(int32_t tipo);
// The event type of a recording line's first four characters; 0 when they name no playable event
// ("JVKE" is written for command events but never played).
int32_t TipoEventoDeCodigo(const char* linea);
