// The rows of the item buttons, as the in-game interface fills them into the tables of the
// orders' folder (`Juego/Ordenes/TablaItems.h`) at start-up: the single-character set (names
// ending in "_S") and the multiple-selection set (names ending in "_M"), each in three tables of
// order buttons, cursor buttons and order-and-cursor buttons. A row names the element its button
// shows on; the element's number comes from the element name table.
#pragma once

#include <cstdint>

// Each empties its set and adds its rows table by table, in table order: 0, or 1 when a table
// refused a row (full). Called once at start-up, before any mission; calling again gives the same
// tables.
int32_t CreaTablaItemsIndividuales();
int32_t CreaTablaItemsMultiples();
