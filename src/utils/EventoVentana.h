// The input event as the window toolkit receives it. The toolkit sits below the program's input
// manager, so it keeps its own copy of the few fields it reads; the screens that embed a window
// manager copy their input event into this record field by field (`tipo`, the three parameters
// and the modifiers carry the same values and meanings).
#pragma once

#include <cstdint>

struct EventoVentana {
    int32_t tipo = 0;           // event type, grouped by bit (0x100 keys, 0x200 mouse, 0x400 device keys)
    int32_t param1 = 0;         // key code, character code or x
    int32_t param2 = 0;         // auto-repeat flag in the low byte (key events) or y
    int32_t param3 = 0;         // wheel amount
    int32_t modificadores = 0;  // MOD_SHIFT | MOD_CONTROL | MOD_ALT

    // Types and groups, as the input manager numbers them.
    static constexpr int32_t GRUPO_TECLADO = 0x100, GRUPO_RATON = 0x200, GRUPO_DISPOSITIVO = 0x400;
    static constexpr int32_t TECLA_PULSADA = 257, TECLA_SOLTADA = 258, CARACTER = 259;
    static constexpr int32_t RATON_MOVIDO = 513, IZQUIERDO_PULSADO = 514, DERECHO_PULSADO = 516,
                             IZQUIERDO_SOLTADO = 517, DERECHO_SOLTADO = 518, IZQUIERDO_DOBLE = 520,
                             DERECHO_DOBLE = 522;
    static constexpr int32_t DISPOSITIVO_PULSADA = 1025;
    static constexpr int32_t MOD_SHIFT = 1, MOD_CONTROL = 2, MOD_ALT = 4;

    bool IsRepeticion() const { return (param2 & 0xFF) != 0; }
};
