// Where a group of selected characters goes when it is sent to a point: each takes a slot of the
// formation of its group's size around the point, the farthest character choosing first the
// free slot nearest to itself. The move is all or nothing: when the point cannot be reached by
// one of them (its polygon does not suit the character and no suitable place is found near it),
// nobody moves.
//
// Formations hold up to 10 characters; a larger group places its first 10.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Juego/Comun/PosMundo.h"

class Bicho;

constexpr int32_t MAX_FORMACION = 10;
constexpr int32_t NUM_HUECOS_FORMACION = MAX_FORMACION * (MAX_FORMACION + 1) / 2;

struct HuecoFormacion {
    float dx;
    float dy;
};
// The slots of every formation, by group size: the formation of n starts at n(n-1)/2.
extern const HuecoFormacion HuecosFormacion[NUM_HUECOS_FORMACION];

struct DestinoFormacion {
    Bicho* bicho = nullptr;
    PosMundo pos;
    int32_t hueco = -1;  // the slot taken within its formation
};

// The destinations of the group (its first 10 characters) around the point, in the order they
// chose (farthest first). False, and nothing in `destinos`, when the move is refused or there is
// no polygon.
bool CalculaFormacion(const std::vector<Bicho*>& grupo, const PosMundo& destino,
                      std::vector<DestinoFormacion>& destinos);
