// What the behaviours of fences, ladders and hooks publish through their bicho's kind data
// (`Bicho::SetTipoCompor`): the records the selection zones bound to those bichos read at every
// test, so that a zone follows a moving ladder without being set again.
#pragma once

#include <cstdint>

#include "Juego/Mapa/DatosValla.h"

class Bicho;

// Behaviour kind codes of the bichos the bound zones accept. A fence publishes the record its
// behaviour keeps (`DatosValla`).
constexpr int32_t COMPOR_VALLA = TIPO_VALLA;
constexpr int32_t COMPOR_ESCALA = 3;
constexpr int32_t COMPOR_ESCALA_B = 70;
constexpr int32_t COMPOR_ESCALA_C = 122;
constexpr int32_t COMPOR_GANCHO = 105;

// A ladder or a hook.
struct DatosEscala {
    float longitud = 0.0f;
    float alturaInferior = 0.0f;
    float alturaSuperior = 0.0f;
    float direccion[2] = {0.0f, 0.0f};  // (dx, dy)
    uint8_t anguloPropio = 0;  // use the bicho's heading instead of the direction
    uint8_t estados[5] = {0, 0, 0, 0, 0};  // the ladder's state flags, in order
    uint8_t desplegado = 0;  // the hook's deployed flag

    // Stowed, lying and raised, for a ladder; a hook is stowed when not deployed and never lies
    // or stands raised.
    bool IsRecogida(bool gancho) const { return gancho ? desplegado == 0 : (estados[0] && !estados[1]); }
    bool IsTumbada(bool gancho) const { return !gancho && estados[2] && estados[3]; }
    bool IsLevantada(bool gancho) const { return !gancho && estados[4] && !estados[1]; }
};

// The published record of a fence bicho, or null when the bicho is null or is no fence.
const DatosValla* GetDatosValla(const Bicho* bicho);
// The published record of a ladder (`gancho` false) or a hook bicho, or null.
const DatosEscala* GetDatosEscala(const Bicho* bicho, bool gancho);
