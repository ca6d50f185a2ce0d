// Which user action an order starts: the player-character behaviour maps each order type to an
// action number through a constant table of 348 entries (0: the behaviour handles the order
// itself), and names the 101 actions by number; the names are the class names of the user-action
// registry.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/TablaTiposOrden.h"

// Action numbers 0 to 100.
constexpr int32_t NUM_ACCIONES_USUARIO = 101;

// The action number of an order type; 0 outside 0-347 and for the types the behaviour handles.
int32_t GetAccionDeOrden(int32_t tipo);
// The name of an action number (the empty text for 0); null outside 0-100.
const char* GetNombreAccion(int32_t accion);
// The first action number, in table order, whose name matches without regard to case; 0 when
// none does (and for a null name).
int32_t GetAccionPorNombre(const char* nombre);
