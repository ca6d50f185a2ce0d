// The application's developer switches and the two counters beside them, which the mission logic
// and the developer tools read and set: switch 1 invulnerable, 2 the player's characters
// invulnerable, 3 invisible, 4 under cover, 5 orders without the distance check; the sequence
// invulnerability of the briefing and interlude sequences; and the pause counter.
#pragma once

#include <cstdint>

struct InterruptoresDesarrollo {
    bool opciones[5] = {};  // switches 1 to 5
    uint8_t invulnerabilidadSecuencia = 0;
    bool cuentaPausa = false;  // while on, each pause uses up one of `contadorPausa`
    int32_t contadorPausa = 0;

    // Switch 1 to 5; false for any other number.
    bool Get(int32_t numero) const { return numero >= 1 && numero <= 5 && opciones[numero - 1]; }
    void Set(int32_t numero, bool activa)
    {
        if (numero >= 1 && numero <= 5) opciones[numero - 1] = activa;
    }
};
