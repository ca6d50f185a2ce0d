// What a field of a cursor action may hold when it is read back from a saved game: an order type
// (0 to 347, 0 none), a cursor number (0 to 201) or a byte flag (0 or 1). A load that finds any
// other value fails, and the action is left uninitialised.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/GestorCursores.h"
#include "Juego/Ordenes/TablaTiposOrden.h"

inline bool IsTipoOrdenCargable(int32_t tipo) { return tipo >= 0 && tipo < NUM_TIPOS_ORDEN; }
inline bool IsCursorCargable(int32_t cursor) { return cursor >= 0 && cursor < NUM_CURSORES; }
inline bool IsFlagCargable(uint8_t flag) { return flag <= 1; }
