// The traps a player character sets: the foot trap, the shovel that digs pit traps, and the
// trip-wire trap, with the events the characters' actions send them. The trip-wire trap's
// behaviour owns and publishes its record as kind data; a trap whose behaviour published none
// cannot be loaded with an explosive.
#pragma once

#include <cstdint>

class Bicho;
class PoligonoMapa;

constexpr int32_t TIPO_COMPOR_CEPO = 71;
constexpr int32_t TIPO_COMPOR_PALA = 72;  // kind data word 0: the digs left
constexpr int32_t TIPO_COMPOR_TRAMPA_CABLE = 77;

// Events the traps take from a character.
constexpr int32_t EVENTO_CEPO_ARMADO = 185;  // a foot trap put down and set (datum: the character)
constexpr int32_t EVENTO_TRAMPA_EXPLOSIVO = 187;  // an explosive attached (datum: the explosive)
constexpr int32_t EVENTO_TRAMPA_SUELTA_EXPLOSIVO = 188;  // the explosive detached
constexpr int32_t EVENTO_TRAMPA_CARGANDO = 193;  // the character becomes its loader
constexpr int32_t EVENTO_TRAMPA_NO_CARGANDO = 194;  // the character stops loading it
constexpr int32_t EVENTO_TRAMPA_TENDIENDO = 267;  // the wire follows the character (datum: TramoCableTrampa)
constexpr int32_t EVENTO_TRAMPA_TENDIDA = 268;  // the second stake (datum: the end point, a PosMundo)
// Messages a trap sends to a character: it was picked up; it no longer accepts this loader.
constexpr int32_t MENSAJE_TRAMPA_RECOGIDA = 269;
constexpr int32_t MENSAJE_TRAMPA_RECHAZA_CARGADOR = 195;

// The trip-wire trap's kind data.
struct DatosTrampaCable {
    uint8_t tendida = 0;  // the wire is laid
    Bicho* explosivo = nullptr;  // the attached explosive
    Bicho* cargador = nullptr;  // the character loading it
    Bicho* tendedor = nullptr;  // the character that laid it, told when the wire is taken down
};

// The stretch of wire while it is being laid: from the first stake to the character, both 15 units
// above their floors.
struct TramoCableTrampa {
    float x0 = 0.0f, y0 = 0.0f, z0 = 0.0f;
    PoligonoMapa* poligono0 = nullptr;
    float x1 = 0.0f, y1 = 0.0f, z1 = 0.0f;
    PoligonoMapa* poligono1 = nullptr;
};
