// Which queued order a new order replaces, and which orders stop a character's motor.
//
// Before a new order is appended to a queue of pending orders, the order queued last is taken
// out when `IsOrdenSustituible` (last, new) holds: the two orders have the same type, and the
// predicate of that type in `TablaSustitucionOrdenes` says the new one repeats the last (the same
// target, the same place, the same data, or, for some types, any repetition at all). Orders of
// different types never replace each other: a queue keeps "knife this soldier" when "pick up this
// soldier" follows it.
#pragma once

#include <array>
#include <cstdint>

#include "Juego/Ordenes/Orden.h"

using PredicadoSustitucion = bool (*)(const Orden& ultima, const Orden& nueva);

bool SustituyeSiempre(const Orden& ultima, const Orden& nueva);
bool SustituyeNunca(const Orden& ultima, const Orden& nueva);
// The first parameter (the target of the order) is the same.
bool SustituyeMismoObjetivo(const Orden& ultima, const Orden& nueva);
// The positions are the same (`MismaPosicion`): the point of a point order, the place of a trap
// order. An order that carries no position never replaces.
bool SustituyeMismaPosicion(const Orden& ultima, const Orden& nueva);
// Both points of a two-point order are identical, polygons included.
bool SustituyeMismosDatos(const Orden& ultima, const Orden& nueva);
// A wall order on the same wall edge at the same position.
bool SustituyeMismoObjetivoYPosicion(const Orden& ultima, const Orden& nueva);

// One predicate per order type.
extern const std::array<PredicadoSustitucion, NUM_TIPOS_ORDEN> TablaSustitucionOrdenes;

// True when the new order has a type 0-347, the last order has the same type, and that type's
// predicate holds.
bool IsOrdenSustituible(const Orden& ultima, const Orden& nueva);

// Writes 1 into *salida for the order types before whose handling the player character stops
// its motor, 0 for every other value; returns `salida`.
int32_t* IsOrdenDetieneMotor(int32_t* salida, int32_t tipo);
