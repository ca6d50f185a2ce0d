// What the behaviours of fences, ladders and hooks publish through their bicho's kind data
// (`Bicho::SetTipoCompor`): the records the selection zones bound to those bichos read at every
// test, so that a zone follows a moving ladder without being set again. A ladder or a hook
// publishes `DatosTramosAcceso`, whose `zona` is the part its zone reads.
#pragma once

#include <cstdint>

#include "Juego/Geometria/DatosTramosAcceso.h"
#include "Juego/Mapa/DatosValla.h"

class Bicho;

// Behaviour kind codes of the bichos the bound zones accept. A fence publishes the record its
// behaviour keeps (`DatosValla`).
constexpr int32_t COMPOR_VALLA = TIPO_VALLA;
constexpr int32_t COMPOR_ESCALA = 3;
constexpr int32_t COMPOR_ESCALA_B = 70;
constexpr int32_t COMPOR_ESCALA_C = 122;
constexpr int32_t COMPOR_GANCHO = 105;

// The published record of a fence bicho, or null when the bicho is null or is no fence.
const DatosValla* GetDatosValla(const Bicho* bicho);
// What the selection zone of a ladder (`gancho` false) or a hook bicho reads of its published
// record (`DatosTramosAcceso::zona`), or null.
const DatosEscala* GetDatosEscala(const Bicho* bicho, bool gancho);
