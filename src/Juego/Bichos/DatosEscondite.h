// The record a hiding place publishes as its kind data (behaviour kinds 51, a hiding place such as
// a cupboard or a bush, and 65, a hiding pit), read by the characters' hiding action: whether only
// small characters may use it and whether it is entered crouched. The hiding place's behaviour
// owns the record; a bicho whose behaviour published none is no usable hiding place.
//
// Also here: the request a character's action hands with the events that give it back.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"

class Bicho;

constexpr int32_t TIPO_COMPOR_ESCONDITE = 51;
constexpr int32_t TIPO_COMPOR_ESCONDITE_FOSA = 65;

// The events a hiding place takes from a character: hide it, bring it out toward a point, at a
// free spot searching from an angle, or at a given position and facing.
constexpr int32_t EVENTO_ESCONDE = 137;
constexpr int32_t EVENTO_SACA_HACIA_PUNTO = 138;
constexpr int32_t EVENTO_SACA_CON_ANGULO = 139;
constexpr int32_t EVENTO_SACA_EN_POSICION = 140;

// The leading fields of the record, in their order.
struct DatosEscondite {
    int32_t capacidad = 1;  // "CUANTOS_CABEN"
    int32_t ocupantes = 0;
    uint8_t soloCanijos = 0;  // "SOLO_CANIJOS": only characters with the small bit
    uint8_t cuadricula = 0;  // "CUADRICULA"
    uint8_t agacharse = 0;  // "AGACHARSE": entered crouched
};

// The parameter of events 138 to 140.
struct PeticionEscondite {
    Bicho* bicho = nullptr;
    uint32_t angulo = 0;  // 139: where the search starts; 140: the facing
    PosMundo posicion;  // 138: the requested point; 140: where it comes out
};

// The record of a bicho that is a hiding place of either kind; null for any other bicho and for
// one whose behaviour published no record.
const DatosEscondite* GetDatosEscondite(const Bicho* bicho);
