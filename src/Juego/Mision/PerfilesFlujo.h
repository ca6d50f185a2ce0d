// The fields of the profiles file on a stream: signed 32-bit integers, little-endian, and texts
// stored as a 32-bit length followed by that many bytes. A read never takes more than the
// stream holds: a length or a count is checked against the bytes left before anything is made.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class Fichero;

namespace flujo_perfiles {

// The bytes between the stream's position and its end.
int64_t Restantes(Fichero* flujo);
bool LeeEntero(Fichero* flujo, int32_t& valor);
bool EscribeEntero(Fichero* flujo, int32_t valor);
// A count of items of at least `bytesPorElemento` bytes each: false when it is negative or the
// stream cannot hold that many.
bool LeeCuenta(Fichero* flujo, int32_t& cuenta, int64_t bytesPorElemento);
// A text; a length of 0 reads as absent.
bool LeeTexto(Fichero* flujo, std::optional<std::string>& texto);
// An absent text is written with length 0.
bool EscribeTexto(Fichero* flujo, const std::optional<std::string>& texto);

}  // namespace flujo_perfiles
