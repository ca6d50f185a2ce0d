// Small helpers shared by the readers of representations, definitions and sequence libraries.
#pragma once

#include <cstddef>
#include <cstdint>

class NodoDatos;

// What `LeeTextoAcotado` found.
enum class TextoLeido { FALTA, BIEN, LARGO };

// The text of member `tag` into a buffer of `capacidad` bytes (at most capacidad - 1 characters).
// A text that does not fit is refused, not cut into another name: the buffer is left empty and
// LARGO answered. A missing member leaves the buffer empty (FALTA).
TextoLeido LeeTextoAcotado(const NodoDatos* padre, const char* tag, char* buffer, size_t capacidad);
// The same for a node's own value.
TextoLeido ValorTextoAcotado(const NodoDatos* nodo, char* buffer, size_t capacidad);
// ASCII letters compared without regard to case over whole texts; null equals only null.
bool IgualesSinCaso(const char* a, const char* b);
// Hands a line to the developer output.
void AvisoAnimacion(const char* formato, ...) __attribute__((format(printf, 1, 2)));
