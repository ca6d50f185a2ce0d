// Saving and loading an order record of any type, with one routine for both directions: the
// type, the fields of its parameter kind in their fixed order, then the run flag. References go
// through the field routines (names, keys, polygon indices), never addresses; the player word is
// not saved. Holders of orders (the interface's queues, the characters' current orders) look the
// routine up by type before they save or load one.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/Orden.h"

class FlujoGrabaCarga;

using GrabadorOrden = int32_t (*)(int32_t direccion, FlujoGrabaCarga* flujo, Orden* orden);

// Stores `GrabaCargaOrden` into *salida for a type 0-347, null otherwise.
void GetGrabadorOrden(int32_t tipo, GrabadorOrden* salida);

// Direction 1 saves, 0 loads; 0 on success, 1 on failure.
// Saving refuses (writing nothing) a type outside 0-347 and a record whose block is not of its
// type's kind. Loading reads the type first, refuses one outside 0-347 (the record untouched),
// and then fills the record with a block of that type's kind. A reference that fails stops the
// routine at once, the stream standing after the failed field; a bicho name that is not found
// loads as null and is no failure.
int32_t GrabaCargaOrden(int32_t direccion, FlujoGrabaCarga* flujo, Orden* orden);
