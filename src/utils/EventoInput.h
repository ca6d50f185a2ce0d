// The input event: one record of the input event queue, as every part that takes input receives
// it (the screens, the window toolkit, the key mapping, the input recorder). The queue, the
// double-click recognition and the recording of these records belong to the program's input
// manager; the record itself is plain and kept here, at the lowest library that takes input, so
// that the toolkit and the program share the one definition.
#pragma once

#include <cstdint>

struct EventoInput {
    int32_t tipo = 0;  // event type, grouped by bit (below)
    int32_t param1 = 0;  // key code, character code or x
    int32_t param2 = 0;  // auto-repeat flag (key events, low byte) or y
    int32_t param3 = 0;  // wheel amount; 0 for the other types
    int32_t modificadores = 0;  // MOD_SHIFT | MOD_CONTROL | MOD_ALT
    int32_t clase = 0;  // 0 input event; 1 mouse capture lost; 2 mouse left the window
};

// Event types and the bits that group them.
constexpr int32_t EVT_GRUPO_TECLADO = 0x100, EVT_GRUPO_RATON = 0x200, EVT_GRUPO_DISPOSITIVO = 0x400,
                  EVT_GRUPO_COMANDO = 0x800;
constexpr int32_t EVT_TECLA_PULSADA = 257, EVT_TECLA_SOLTADA = 258, EVT_CARACTER = 259;
constexpr int32_t EVT_RATON_MOVIDO = 513, EVT_IZQUIERDO_PULSADO = 514, EVT_CENTRAL_PULSADO = 515,
                  EVT_DERECHO_PULSADO = 516, EVT_IZQUIERDO_SOLTADO = 517, EVT_DERECHO_SOLTADO = 518,
                  EVT_CENTRAL_SOLTADO = 519, EVT_IZQUIERDO_DOBLE = 520, EVT_CENTRAL_DOBLE = 521,
                  EVT_DERECHO_DOBLE = 522, EVT_RUEDA = 523;
constexpr int32_t EVT_DISPOSITIVO_PULSADA = 1025, EVT_DISPOSITIVO_SOLTADA = 1026, EVT_COMANDO = 2049;

// Modifier bits, sampled when the event was built.
constexpr int32_t MOD_SHIFT = 1, MOD_CONTROL = 2, MOD_ALT = 4;

// A key-down that the keyboard repeated while the key was held.
inline bool IsRepeticion(const EventoInput& evento) { return (evento.param2 & 0xFF) != 0; }
