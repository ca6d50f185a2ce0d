// A named zone of a scene: a slot of the scene geometry's zone table. Zone i of a scene is bit i
// of every polygon's zone set. A free slot has an empty name and is not valid.
#pragma once

#include <cstdint>

constexpr int32_t TAM_NOMBRE_ZONA = 32;

struct ZonaNombrada {
    // A free slot: no name, not valid.
    ZonaNombrada() = default;

    // Names the slot (at most 31 characters kept), zeroes both words and makes it valid; 0.
    int32_t InicializaConNombre(const char* texto);
    // Names the slot from a 32-byte field of a file: the bytes up to the first zero or the end of
    // the field, all 32 kept. Zeroes both words and makes the slot valid.
    void InicializaConCampo(const uint8_t* campo);
    // Clears the valid byte; the old value.
    uint8_t Invalida();

    int32_t contador = 0;
    // Bits 1 and 2 mirror the zone's bit in the scene's two occupied-zone sets.
    int32_t estado = 0;
    char nombre[TAM_NOMBRE_ZONA + 1] = {};
    uint8_t valida = 0;
};
